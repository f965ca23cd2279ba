#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
}

namespace Script {

/// Answers a `QuitEditEvent` by asking the player, and runs the event's action after a yes.
class QuitEditPanel : public CommonPanel {
public:
    Ref<engine::Button> ConfirmQuit, CancelQuit;

    static void Describe(engine::Type<QuitEditPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }

protected:
    void OnInited() override;

private:
    void OnQuitLevel(const CoreEvent& event);
    void OnConfirm();

    Action<> _quitAction;
};

} // namespace Script
