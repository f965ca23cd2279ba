/*
 * Reports the passes and failures of an adventure level to the server and raises the best progress
 * in its row. The base handling comes first in both cases, as it settles _progress before the
 * message is filled in. OnFailRewarded then handles the reply to a failed run.
 */
#include "levels/play/LevelPlayAdventureTrick.h"

#include "levels/RewardModule.h"
#include "net/messages/StageMessages.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {

void LevelPlayAdventureTrick::OnLevelPass(const LevelPassInfo& levelPassInfo) {
    LevelPlayNormalTrick::OnLevelPass(levelPassInfo);
    _row->Process = 1;
    SendProgress();
}

void LevelPlayAdventureTrick::OnLevelFail() {
    LevelPlayNormalTrick::OnLevelFail();
    SendProgress();
}

void LevelPlayAdventureTrick::SendProgress() {
    const RewardModule& rewards = RequireModule<RewardModule>();
    const auto message = Make<AdventureDataMessage>();
    message->gameLevelId = GetGameId();
    message->rareNum = rewards.GetSpecialRewardCount();
    message->commonNum = rewards.GetRewardCountWithoutSpecial();
    message->schedule = GetPercent();
    Report(message);
}

void LevelPlayAdventureTrick::OnFailRewarded(const Ptr<Reply>& reply, bool isLevelUp) {
    const NewBestData data{.Type = LevelType::Internal,
                           .IsLevelUp = isLevelUp,
                           .Power = _row->Power,
                           .CurrentProcess = GetPercent(),
                           .OldProgress = engine::FloorToInt(_row->Process * 100),
                           .Message = reply};
    // A failed run counts for 0.99 at most, so only a pass stores 1: a death at 0.995 stores 0.99,
    // and a row already at 1 keeps it. The data above has to be built first, since it shows the
    // old value.
    _row->Process = std::max(_row->Process, std::min(_progress, 0.99f));
    reply->coin >= 1 || HasReachedCheckPoint() ? UiEvents().DispatchEvent(LevelNewBestEvent(data))
                                               : WantReplay();
}

} // namespace Script
