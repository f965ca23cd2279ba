/*
 * Shows the lesson that TutorialModule announces and reports back when it is dismissed.
 * TutorialEvent leads to OnTutorial, which picks the image and shows the panel; a click or a key
 * leads to OnTap, which hands the remembered step to TutorialThis.
 */
#include "screens/tutorial/TutorialPanel.h"

#include "engine/base/Platform.h"
#include "engine/ui/Button.h"
#include "screens/tutorial/TutorialModule.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/UText.h"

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
    // The event is raised for levels without a lesson too; those must neither open the panel nor
    // change the remembered step.
    if (step == TutorialModule::kNoLesson) return;
    _currentStep = step;
    JumpImage->SetActive(step == TutorialModule::kJumpLesson);
    AttackImage->SetActive(step == TutorialModule::kAttackLesson);
    // The lessons name the keys as the player has bound them; on a phone they show a tap, and no key.
    const auto showKeys = [](const Ref<SceneObject>& lesson, const char* term, HotKeyActionDefine action) {
        // The text is optional: a lesson without an "About" child is shown with its image alone.
        if (const Ref<SceneObject> about = lesson->FindDeep("About"))
            about->GetComponent<UText>()->SetTerm(
                term, {"key", HotKeyModule::KeyListToUpString(HotKeyModule::GetGameHotKeyList(action))});
    };
    if (engine::Platform::Form() == engine::Form::Desktop) {
        showKeys(JumpImage, "tutorial_jump_about", HotKeyActionDefine::Jump);
        showKeys(AttackImage, "tutorial_attack_about", HotKeyActionDefine::Attack);
    }
    Show();
}

void TutorialPanel::OnTap() {
    TutorialModule& tutorial = RequireModule<TutorialModule>();
    tutorial.TutorialThis(_currentStep);
    // TutorialThis may already have announced the attack lesson, and hiding now would close it.
    // After a tap on step 0 with an attack lesson due, the step becomes 1 and the panel stays; the
    // next tap hides it.
    if (!tutorial.NeedTutorialAttack()) Hide();
}

} // namespace Script
