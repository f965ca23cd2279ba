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
    void CaculateLeftSpeedBlock(float startPosition);
    void CheckSpeed();

    /// The x of each one ahead of the line, nearest first.
    std::deque<float> _leftSpeedBlocks;
};

} // namespace Script
