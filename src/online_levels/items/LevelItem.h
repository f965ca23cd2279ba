#pragma once

#include "online_levels/items/RemoteLevelListItemBase.h"

namespace Script {

/// One row of a list of online levels.
class LevelItem : public RemoteLevelListItemBase {
public:
    Ref<SceneObject> ProcessGo;
    Ref<engine::Text> ProcessText, playerName;
    /// The creator's plate, which fits the name.
    Ref<SceneObject> icon;
    Ref<engine::Button> ItemBtn, DeleteBtn;

    static void Describe(engine::Type<LevelItem>& type);

protected:
    void OnCreated() override;
    void UpdateView() override;
    void OnTagClick(LevelTagType /*type*/, std::string /*text*/) override { OnOpen(); }

private:
    void OnOpen();
    void OnDelete();
};

} // namespace Script
