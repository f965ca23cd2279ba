/*
 * Plays a level described by a RemoteLevelInfo and reports how far each run got. A death raises
 * the best percentage kept in that info, then either announces the result or asks for a replay,
 * and sends the progress in both cases. A pass is sent only if the complete panel is to be shown.
 */
#include "levels/play/LevelPlayRemoteTrick.h"

#include "net/messages/LevelMessages.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {

LevelPlayRemoteTrick::LevelPlayRemoteTrick(Ptr<RemoteLevelInfo> remoteLevelInfo, bool daily)
    : LevelPlayReportedTrick(LevelType::Remote, CmdId::LevelProgress),
      _remoteLevelInfo(std::move(remoteLevelInfo)),
      _isDaily(daily) {
    _author = _remoteLevelInfo->creator;
}

void LevelPlayRemoteTrick::OnLevelPass(const LevelPassInfo& levelPassInfo) {
    LevelPlayNormalTrick::OnLevelPass(levelPassInfo);
    if (levelPassInfo.ProcessCompletePanel) SendProgress();
}

void LevelPlayRemoteTrick::OnPlayerDie() {
    LevelPlayNormalTrick::OnPlayerDie();
    // A reference, so raising it changes the level info itself. The data below copies the old
    // value first: going from 40 to 55, OldProgress stays 40 and the comparison sees a new best.
    int& best = _remoteLevelInfo->userSchedule;
    const NewBestData data{.Type = LevelType::Remote, .CurrentProcess = GetPercent(), .OldProgress = best};
    best = std::max(best, data.CurrentProcess);
    best > data.OldProgress || HasReachedCheckPoint() ? UiEvents().DispatchEvent(LevelNewBestEvent(data))
                                                      : WantReplay();
    SendProgress();
}

void LevelPlayRemoteTrick::SendProgress() {
    const auto message = Make<LevelProgress>();
    message->gameId = GetGameId();
    message->schedule = GetPercent();
    message->type = _isDaily ? 2 : 0;
    Report(message);
}

} // namespace Script
