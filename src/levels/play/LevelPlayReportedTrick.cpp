/*
 * Reports a finished run to the server and turns the answer into rewards and an ending. Report
 * keeps the message it sends as the awaited one. The answer arrives in OnReply, while OnDropped
 * handles a command that is done with its message still awaited; both lead to Conclude, which
 * announces the pass or calls OnFailRewarded.
 */
#include "levels/play/LevelPlayReportedTrick.h"

#include "account/AccountModule.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/text/Unicode.h"
#include "levels/LevelManager.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetResponseHandler.h"
#include "objects/logic/player/Player.h"
#include "screens/revive/ReviveModule.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {

using Self = LevelPlayReportedTrick;

void LevelPlayReportedTrick::Start() {
    LevelPlayNormalTrick::Start();
    Make<NetResponseHandler<Reply>>(_report)->OnSuccessEvent += {this, &Self::OnReply};
    NetManager::GetInstance()->CommandDoneEvent += {this, &Self::OnDropped};
}

void LevelPlayReportedTrick::Destroy() {
    // _levelHandler stays null in a trick that was never started, which has no reply handler to
    // remove.
    if (_levelHandler) NetManager::GetInstance()->RemoveHandler(_report);
    NetManager::GetInstance()->CommandDoneEvent -= {this, &Self::OnDropped};
    LevelPlayNormalTrick::Destroy();
}

// An id that does not parse as a number counts as 0.
int LevelPlayReportedTrick::GetGameId() const { return engine::unicode::ParseInt(_levelId).value_or(0); }

bool LevelPlayReportedTrick::HasReachedCheckPoint() {
    return RequireModule<ReviveModule>().GetTriggeredCheckPointCount() > 0;
}

void LevelPlayReportedTrick::OnLevelReplay() {
    LevelPlayNormalTrick::OnLevelReplay();
    _isReplayWanted = false;
    // A late answer to the forgotten report still pays its rewards, but no longer ends the new
    // run.
    _awaited = nullptr;
    if (NetManager::IsNetWorkAvailable())
        NetManager::GetInstance()->SendGetRequest("/game/playGame", {{"gameId", _levelId}});
}

void LevelPlayReportedTrick::OnPlayerDieComplete() {
    LevelPlayNormalTrick::OnPlayerDieComplete();
    if (_isReplayWanted) _levelManager->ReplayLevel();
}

// The wish and the end of the death can come in either order; whichever comes second starts the
// replay.
void LevelPlayReportedTrick::WantReplay() {
    _isReplayWanted = true;
    if (_isDieComplete) _levelManager->ReplayLevel();
}

void LevelPlayReportedTrick::Report(Ptr<RequestMessage> message) {
    _awaited = message;
    NetManager::GetInstance()->SendCmdRequest(std::move(message));
}

int LevelPlayReportedTrick::GetPercent() const {
    // Rounds down, so a progress of 0.998 gives 99. Conclude takes 100 as the sign of a pass.
    return std::min(engine::FloorToInt(_progress * 100), _player->IsDead() ? 99 : 100);
}

void LevelPlayReportedTrick::OnReply(Ptr<Reply> reply) {
    // The test of _awaited keeps two null messages from counting as a match.
    const bool isLatest = _awaited && NetManager::GetInstance()->CurrentMessage() == _awaited;
    const bool isLevelUp = TakeRewards(*reply, isLatest && GetPercent() == 100);
    if (isLatest) Conclude(reply, isLevelUp);
}

void LevelPlayReportedTrick::OnDropped(const Ptr<RequestMessage>& message) {
    // The run goes unrewarded, but the player must not be left with no screen.
    if (message == _awaited) Conclude(Make<Reply>(), false);
}

void LevelPlayReportedTrick::Conclude(const Ptr<Reply>& reply, bool isLevelUp) {
    // Cleared first, so that a report started from OnFailRewarded is not wiped out.
    _awaited = nullptr;
    GetPercent() == 100 ? UiEvents().DispatchEvent(ProcessCompleteEvent(isLevelUp, reply))
                        : OnFailRewarded(reply, isLevelUp);
}

bool LevelPlayReportedTrick::TakeRewards(const Reply& reply, bool isPass) const {
    bool isLevelUp = false;
    if (const Ptr<Net::RoleData> role = RequireModule<AccountModule>().CurrentAccount->roleData;
        role && reply.addExp >= 1) {
        // exp and level are new totals that replace the old ones, while coin is an amount to add.
        role->exp = reply.exp;
        isLevelUp = role->level < reply.level;
        const LevelUpType waiting = isPass ? LevelUpType::Checkpoint : LevelUpType::NewProcess;
        if (isLevelUp)
            UiEvents().DispatchEvent(LevelUpEvent(
                LevelUpEvent::Show, {waiting, std::exchange(role->level, reply.level), reply.level}));
    }
    if (reply.coin > 0) RequireModule<CurrencyModule>().AddCurrency(CurrencyType::Coin, reply.coin);
    return isLevelUp;
}

} // namespace Script
