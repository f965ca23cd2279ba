/*
 * Announces a new player level together with the growth of the stamina limit. A LevelUpEvent of
 * the Show kind fills the texts and opens the panel; the portrait is set each time it is shown.
 * Confirming hides the panel and raises the Hide kind with the same level data, which is why the
 * data is kept in between.
 */
#include "economy/adventure/LevelUpPanel.h"

#include "account/AccountModule.h"
#include "core/ui/UiEvents.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/PlayerLevelConfigData.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

// A level outside the table takes the nearest end: below 1 the first row, otherwise the last. The
// table must hold at least one row.
int MaxStaminaAt(int level) {
    const auto levels = DataConfigManager::GetInstance()->GetConfigData<PlayerLevelConfigData>(
        ConfigDataName::PlayerLevelData);
    const Ptr<PlayerLevelData> row = levels->GetPlayerLevel(level);
    return (row ? row : level < 1 ? levels->datas.front() : levels->datas.back())->MaxStamina;
}

} // namespace

void LevelUpPanel::Describe(engine::Type<LevelUpPanel>& type) {
    type.Base<CommonPanel>()
        .Field("RoleIconImage", &LevelUpPanel::RoleIconImage)
        .Field("LevelText", &LevelUpPanel::LevelText)
        .Field("RewardItemNum", &LevelUpPanel::RewardItemNum)
        .Field("ConfirmBtn", &LevelUpPanel::ConfirmBtn);
}

void LevelUpPanel::OnInited() {
    CommonPanel::OnInited();
    ConfirmBtn->onClick += {this, &LevelUpPanel::OnConfirm};
    UiEvents().AddEventListener(LevelUpEvent::Show, {this, &LevelUpPanel::OnAdventureLevel});
}

// An event of another class is ignored.
void LevelUpPanel::OnAdventureLevel(const CoreEvent& event) {
    const auto* levelUp = dynamic_cast<const LevelUpEvent*>(&event);
    if (!levelUp) return;
    _levelUpData = levelUp->Data;
    // The growth is the difference between two limits, so a rise from 60 to 62 is shown as +2. A
    // jump over several levels is shown as one sum, and two levels beyond the end of the table
    // give 0.
    const int growth = MaxStaminaAt(_levelUpData.NewLevel) - MaxStaminaAt(_levelUpData.OldLevel);
    ShowTerm(*RewardItemNum, "精力上限+{0}",
             engine::Localization::ValuesOf({"0", engine::Localization::Number(growth)}));
    LevelText->SetText(engine::Localization::Number(_levelUpData.NewLevel));
    UiEvents().DispatchEvent(RewardEvent());
    Show();
}

void LevelUpPanel::OnShow() {
    // There may be no account, or one without role data; the image then keeps what it had.
    const Ptr<AccountInfo> account = RequireModule<AccountModule>().CurrentAccount;
    if (account && account->roleData) ResourceModule::SetPortrait(account->roleData->icon, *RoleIconImage);
}

void LevelUpPanel::OnConfirm() {
    // The panel is hidden before the event goes out, so listeners that open a screen in answer
    // find this one already closed.
    Hide();
    UiEvents().DispatchEvent(LevelUpEvent(LevelUpEvent::Hide, _levelUpData));
}

} // namespace Script
