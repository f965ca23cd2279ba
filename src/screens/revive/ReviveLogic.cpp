/*
 * Prompts for a replay or a revive whenever the revive event arrives through _eventCenter.
 * OnInited wires the buttons and that listener, and OnShow reads the balance from ReviveModule
 * anew each time.
 */
#include "screens/revive/ReviveLogic.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "screens/revive/ReviveModule.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {

void ReviveLogic::Describe(engine::Type<ReviveLogic>& type) {
    type.Base<CommonPanel>()
        .Field("ReplayBtn", &ReviveLogic::ReplayBtn)
        .Field("ReviveBtn", &ReviveLogic::ReviveBtn)
        .Field("GetReviveBtn", &ReviveLogic::GetReviveBtn)
        .Field("ReviveCount", &ReviveLogic::ReviveCount);
}

void ReviveLogic::OnInited() {
    CommonPanel::OnInited();
    ReplayBtn->onClick += {this, [this] {
                               Hide();
                               LevelManager::GetInstance()->ReplayLevel();
                           }};
    ReviveBtn->onClick += {this, [this] {
                               // Revives directly through the module, without the server request
                               // that NewProcessPanel sends first.
                               RequireModule<ReviveModule>().Revive();
                               Hide();
                           }};
    _eventCenter->AddEventListener(LevelReviveEvent::ReviveEvent, {this, &ReviveLogic::Show});
}

void ReviveLogic::OnShow() {
    const ReviveModule& revives = RequireModule<ReviveModule>();
    ReviveCount->SetText(engine::Localization::Number(revives.GetRevivePoint()));
    // Exactly one of the two buttons is active: with 0 points GetReviveBtn takes the place of
    // ReviveBtn.
    ReviveBtn->Owner()->SetActive(revives.GetCanRevive());
    GetReviveBtn->Owner()->SetActive(!revives.GetCanRevive());
}

} // namespace Script
