/*
 * Switches its owner object on to show the sizes and off to hide them. Hide by itself does not
 * raise ReturnEvent; the button's handler does that.
 */
#pragma once

#include "levels/files/LevelUploadValidator.h"
#include "online_levels/Widgets.h"

namespace Script {

/// Explains that a level's package is too large.
class UploadValidatePanel : public engine::Component {
public:
    Ref<engine::Text> LimitSize, CurrentSize, ImageSize;
    Ref<engine::Button> ReturnBtn;
    Action<> ReturnEvent;

    static void Describe(engine::Type<UploadValidatePanel>& type);
    void Show(const LevelValidateResult& result);
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;
};

} // namespace Script
