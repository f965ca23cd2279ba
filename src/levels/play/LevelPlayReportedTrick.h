#pragma once

#include "levels/play/LevelPlayNormalTrick.h"
#include "net/messages/CmdId.h"

namespace Script {

class RequestMessage;
struct AdventureLevelCallbackMessage;

/// A play that the game server hears of, and rewards with experience and coins.
class LevelPlayReportedTrick : public LevelPlayNormalTrick {
public:
    void Start() override;
    void Destroy() override;

protected:
    using Reply = AdventureLevelCallbackMessage;

    /// `report` is the command with which progress is reported.
    LevelPlayReportedTrick(LevelType levelType, CmdId report)
        : LevelPlayNormalTrick(levelType), _report(report) {}

    void OnLevelReplay() override;
    void OnPlayerDieComplete() override;

    /// For a run that ended in a death, once its rewards have been taken. A report that got no usable answer
    /// has none.
    virtual void OnFailRewarded(const Ptr<Reply>& /*reply*/, bool /*isLevelUp*/) {}

    /// Sends the report for the run that has just ended.
    void Report(Ptr<RequestMessage> message);
    /// Runs the level again as soon as the death has played out.
    void WantReplay();
    /// Only a pass makes 100.
    int GetPercent() const;
    int GetGameId() const;
    static bool HasReachedCheckPoint();

private:
    void OnReply(Ptr<Reply> reply);
    void OnDropped(const Ptr<RequestMessage>& message);
    void Conclude(const Ptr<Reply>& reply, bool isLevelUp);
    bool TakeRewards(const Reply& reply, bool isPass) const;

    const CmdId _report;
    bool _isReplayWanted = false;
    /// The report of the latest run while it is unanswered. A replay forgets it.
    Ptr<RequestMessage> _awaited;
};

} // namespace Script
