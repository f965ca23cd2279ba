#include "screens/tutorial/TutorialPanel.h"

#include "engine/ui/Button.h"
#include "screens/tutorial/TutorialModule.h"

namespace Script {

void TutorialPanel::Describe(engine::Type<TutorialPanel>& type) {
    type.Base<CommonPanel>()
        .Field("AttackImage", &TutorialPanel::AttackImage)
        .Field("JumpImage", &TutorialPanel::JumpImage)
        .Field("HotArea", &TutorialPanel::HotArea);
}

void TutorialPanel::OnInited() {
    CommonPanel::OnInited();
    HotArea->onClick += {this, &TutorialPanel::OnTap};
    RequireModule<TutorialModule>().TutorialEvent += {this, &TutorialPanel::OnTutorial};
}

bool TutorialPanel::OnKeyDown(const std::string& /*key*/) {
    OnTap();
    return false;
}

void TutorialPanel::OnTutorial(int step) {
    if (step == TutorialModule::kNoLesson) return;
    _currentStep = step;
    JumpImage->SetActive(step == TutorialModule::kJumpLesson);
    AttackImage->SetActive(step == TutorialModule::kAttackLesson);
    Show();
}

void TutorialPanel::OnTap() {
    TutorialModule& tutorial = RequireModule<TutorialModule>();
    tutorial.TutorialThis(_currentStep);
    if (!tutorial.NeedTutorialAttack()) Hide();
}

} // namespace Script
