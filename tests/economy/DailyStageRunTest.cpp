/*
 * Plays a hand-made level against the daily stage's tries: with none left the run must stop under
 * the refill dialog, and with five it must say that four remain. Both tests show the panel and
 * wait until its items and tries have arrived, so that the run starts from a known count.
 */
#include "economy/daily_stage/DailyStagePanel.h"
#include "engine/text/Localization.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

using DailyRun = LevelGame;

TEST_F(DailyRun, OutOfTriesTheRunStopsUnderTheRefillAloneWithoutThePauseMenu) {
    // A fresh day has five tries, as the other test shows, so five starts use them up.
    for (int k = 0; k < 5; ++k) NetManager::GetInstance()->SendCmdRequest(Make<DailyStageStartMessage>());
    const Ref<DailyStagePanel> panel =
        RequireModule<UIModule>().GetPanelController()->ShowPanel<DailyStagePanel>();
    WaitUntil("a day without tries", [&] { return !panel->Items().empty() && panel->RemainingTries() == 0; });

    Play(HandMadeLevel{});
    WaitFor("Alert");
    // Gives a pause menu the time to appear, without which its absence below would prove little.
    Run(0.5);
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("daily_stage_refill")));
    EXPECT_TRUE(Levels().IsLevelPaused());
    EXPECT_FALSE(IsShown("PlayPauseOptionPanel")) << "one dialog at a time";
}

TEST_F(DailyRun, ARunSaysHowManyTriesAreLeft) {
    const Ref<DailyStagePanel> panel =
        RequireModule<UIModule>().GetPanelController()->ShowPanel<DailyStagePanel>();
    WaitUntil("the day's tries", [&] { return !panel->Items().empty() && panel->RemainingTries() == 5; });

    Play(HandMadeLevel{});
    // Starting the run takes one of the five tries, hence 4.
    WaitForText(engine::Localization::Translate("daily_stage_tries_in_run", {"COUNT", "4"}));
}

} // namespace
} // namespace Script
