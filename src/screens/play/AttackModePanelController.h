#pragma once

#include "shell/game/IPlayerController.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace Script {

/// Lets the player choose between touches anywhere (the first of each pair of fields) and buttons.
class AttackModePanelController : public CommonPanel {
public:
    /// The pictures of the two schemes.
    Ref<SceneObject> layout1, layout2;
    Ref<engine::Button> closeBtn;
    Ref<engine::Toggle> model0, model1;
    Ref<engine::Text> model0Text, model1Text;

    static void Describe(engine::Type<AttackModePanelController>& type);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnModel0(bool on);
    void OnModel1(bool on);
    void OnChangeMode(ControlMode mode);
    void SetLayout(ControlMode mode);
};

} // namespace Script
