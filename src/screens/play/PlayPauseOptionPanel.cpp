/*
 * Shows the pause menu when the level reports a pause and carries out the player's choice.
 * Continuing, replaying and quitting each take the level out of its pause in their own way, while
 * opening the settings leaves it paused. The menu is hidden after each choice, and also when the
 * level is quit from elsewhere.
 */
#include "screens/play/PlayPauseOptionPanel.h"

#include "core/events/UIEventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/Player.h"
#include "screens/settings/OptionPanel.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/ReadyUI.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

/// A built-in level without a translated name keeps its stored one.
std::string NameOfCurrentLevel() {
    const LevelManager& levels = *LevelManager::GetInstance();
    const Ptr<LevelInfo> level = levels.GetCurrentLevelInfo();
    // Only built-in levels are looked up in the table; for others `row` is null.
    const auto row =
        levels.CurrentLevelType == LevelType::Internal
            ? DataConfigManager::GetInstance()->GetAdventureLevelConfigData()->GetDataByLevelId(level->Id)
            : nullptr;
    // Two things lead to the stored name: no row at all, or a row whose title is empty as an
    // optional.
    return (row ? row->GetTitle() : std::nullopt).value_or(level->Name);
}

} // namespace

void PlayPauseOptionPanel::Describe(engine::Type<PlayPauseOptionPanel>& type) {
    type.Base<CommonPanel>()
        .Field("ContinueBtn", &PlayPauseOptionPanel::ContinueBtn)
        .Field("ReplayBtn", &PlayPauseOptionPanel::ReplayBtn)
        .Field("OptionBtn", &PlayPauseOptionPanel::OptionBtn)
        .Field("QuitBtn", &PlayPauseOptionPanel::QuitBtn)
        .Field("txtName", &PlayPauseOptionPanel::txtName);
}

void PlayPauseOptionPanel::OnInited() {
    CommonPanel::OnInited();
    LevelManager::GetInstance()->LevelPauseEvent += {this, &PlayPauseOptionPanel::OnPause};
    LevelManager::GetInstance()->LevelPlayQuitEvent += {this, &PlayPauseOptionPanel::Hide};
    ContinueBtn->onClick += {this, &PlayPauseOptionPanel::OnContinue};
    ReplayBtn->onClick += {this, &PlayPauseOptionPanel::OnReplay};
    QuitBtn->onClick += {this, &PlayPauseOptionPanel::OnQuit};
    OptionBtn->onClick += {this, &PlayPauseOptionPanel::OnOption};
}

bool PlayPauseOptionPanel::OnKeyDown(const std::string& key) {
    // The key takes the same path as the button, sound included. The result is true whether or not
    // the key matched.
    if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::ContinueGame, key)) OnContinue();
    return true;
}

void PlayPauseOptionPanel::OnPause() {
    // Read at each pause, since the panel outlives a single level.
    txtName->SetText(NameOfCurrentLevel());
    Show();
}

void PlayPauseOptionPanel::OnContinue() {
    PlayUISound(UIAudioEvent::CLICK);
    Hide();
    // With a dead player the level resumes at once. With a living one ReadyUI takes over, and the
    // level is not resumed from here.
    if (engine::Required(Player::CurrentPlayer()).IsDead())
        LevelManager::GetInstance()->ResumeLevel(true);
    else
        UIEventDispatcher::GetInstance()->GetMainUI<ReadyUI>()->ResumeShow();
}

void PlayPauseOptionPanel::OnReplay() {
    PlayUISound(UIAudioEvent::CLICK);
    // The pause is lifted first, so that ReplayLevel works on a running level. ReadyUI is not
    // involved, as the old run is given up.
    LevelManager::GetInstance()->ResumeLevel(true);
    LevelManager::GetInstance()->ReplayLevel();
    Hide();
}

void PlayPauseOptionPanel::OnOption() {
    // Nothing resumes the level here, so it stays paused while the settings are open.
    _panelController->ShowPanel<OptionPanel>();
    Hide();
    PlayUISound(UIAudioEvent::CLICK);
}

void PlayPauseOptionPanel::OnQuit() {
    PlayUISound(UIAudioEvent::CLICK);
    // As with a replay, the pause ends before the level is left, so that QuitLevel does not act on
    // a paused level.
    LevelManager::GetInstance()->ResumeLevel(true);
    LevelManager::GetInstance()->QuitLevel();
    Hide();
}

} // namespace Script
