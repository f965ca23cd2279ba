#pragma once

#include "editor/state/OperationStateBase.h"

#include <deque>

namespace Script {

/// Plays the level's music from the left edge of the view, with a line that runs along as the player would.
class OperationStateMusic : public OperationStateBase {
public:
    void EnterState(const StateParams& stateParams) override;
    void LeaveState() override;

protected:
    void OnKeyDelete() override {}

private:
    struct SpeedChange {
        float x;
        float speed;
    };

    void CaculateLeftSpeedBlock(float startPosition);
    void CheckSpeed();

    /// Those ahead of the line, nearest first.
    std::deque<SpeedChange> _leftSpeedBlocks;
};

} // namespace Script
