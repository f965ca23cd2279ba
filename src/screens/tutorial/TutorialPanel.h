#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
}

namespace Script {

/// Shows a lesson until it is tapped away.
class TutorialPanel : public CommonPanel {
public:
    Ref<SceneObject> AttackImage, JumpImage;
    Ref<engine::Button> HotArea;

    static void Describe(engine::Type<TutorialPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kTop; }
    /// Any key counts as the tap: the level waits for the lesson's end, so it must not merely be hidden.
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;

private:
    void OnTutorial(int step);
    void OnTap();

    int _currentStep = 0;
};

} // namespace Script
