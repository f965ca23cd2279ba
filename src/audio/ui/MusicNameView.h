#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace Script {

/// Asks for the name of a track that is being imported, and for the player's agreement.
class MusicNameView : public engine::Component {
public:
    /// The reminder to agree.
    Ref<SceneObject> tips;
    Ref<engine::Toggle> toggle;
    Ref<engine::InputField> input;
    Ref<engine::Button> linkBtn, okBtn, cancelBtn, closeBtn;

    static void Describe(engine::Type<MusicNameView>& type);

    /// The callback gets the name as it was typed, unless the player cancels.
    void Show(const std::string& name, Action<const std::string&> callback);
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;

private:
    void OnOkBtn();

    Action<const std::string&> OkEvent;
};

} // namespace Script
