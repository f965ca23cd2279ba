/*
 * Tells the player what a test run before an upload demands, while the start of the level is held
 * back. OnTestStart shows the text and sets one delay for both the panel and the level, and
 * OnFrame counts it down and hides the panel. Leaving the level or completing it hides the panel
 * sooner.
 */
#include "online_levels/upload/UploadLevelWaitingPanel.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {
namespace {

using engine::Localization;

// In seconds. The countdown and the level's start delay share this value, so the demand goes away
// about when play begins.
constexpr float kStartDelay = 3.9f;

// A run from a revive point names the point's index. A run from the start adds a clause for
// rewards and one for revive points, each only if the level has them; a level with neither gets
// just the opening and the closing words.
std::string Demand(const UploadLevelTestEvent& test) {
    const LevelPlayUploadTrick& trick = *test.LevelTrick;
    if (test.TestType == UploadLevelTestType::StartFromRevivePoint)
        return Localization::Translate("请您从复活点") + std::to_string(trick.GetCurrentPointIndex()) +
               Localization::Translate("出发并通关");
    return Localization::Translate("请你从起始点出发") +
           (trick.HasReward ? Localization::Translate(",获得所有稀有道具") : "") +
           (trick.HasRevivePoint ? Localization::Translate(",穿过所有复活点") : "") +
           Localization::Translate("并通关");
}

} // namespace

void UploadLevelWaitingPanel::Describe(engine::Type<UploadLevelWaitingPanel>& type) {
    type.Base<CommonPanel>().Field("Info", &UploadLevelWaitingPanel::Info);
}

void UploadLevelWaitingPanel::OnInited() {
    CommonPanel::OnInited();
    _eventCenter->AddEventListener(UploadLevelTestEvent::UploadLevelStart,
                                   {this, &UploadLevelWaitingPanel::OnTestStart});
    LevelManager::GetInstance()->LevelPlayQuitEvent += {this, &UploadLevelWaitingPanel::Hide};
    // The proof is over: its card takes the place of the demand, which would stand undimmed against it.
    _eventCenter->AddEventListener(ProcessCompleteEvent::EventName, {this, [this] { Hide(); }});
}

void UploadLevelWaitingPanel::OnTestStart(const CoreEvent& event) {
    Show();
    Info->SetText(Demand(event.Cast<UploadLevelTestEvent>()));
    // Set anew for each test, so a panel that was hidden early does not shorten the next
    // countdown.
    _secondsLeft = kStartDelay;
    LevelManager::GetInstance()->SetLevelStartDelay(kStartDelay, true);
}

void UploadLevelWaitingPanel::OnFrame() {
    // Counts by frame time, not by frames: at 30 frames a second the 3.9 seconds take about 117
    // frames.
    _secondsLeft -= engine::Time::Delta();
    if (_secondsLeft <= 0) Hide();
}

} // namespace Script
