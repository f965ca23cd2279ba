#pragma once

#include "levels/play/LevelPlayNormalTrick.h"

namespace Script {

class HeldRunnerWords;
enum class UploadLevelTestType;

/// The author's proof that a level can be passed: once from the start, with every special reward and
/// checkpoint, and then from each checkpoint in turn. After that the level may be uploaded.
class LevelPlayUploadTrick : public LevelPlayNormalTrick {
public:
    LevelPlayUploadTrick() : LevelPlayNormalTrick(LevelType::Local) {}

    /// Both are known once the level has loaded.
    bool HasReward = false;
    bool HasRevivePoint = false;

    /// How many checkpoints have been taken up.
    int GetCurrentPointIndex() const { return _totalReviveCount - _reviveList.Count(); }
    bool IsProcessCompletePanel() const override;
    void Destroy() override;

protected:
    void OnMade() override;
    void OnLevelInited() override;
    void OnLevelReplay() override;
    void OnLevelPass(const LevelPassInfo& levelPassInfo) override;
    void OnLevelRevive(int frame) override;
    void OnPlayerDie() override;
    void OnPlayerDieComplete() override;
    float GetReviveDelay() const override { return 4; }

private:
    void ListCheckPoints();
    void TestNextCheckPoint();
    void Announce(UploadLevelTestType phase);
    void OnPause();
    void OnResume();

    /// Those still to be tested, from left to right.
    List<Ptr<ReviveCheckPoint>> _reviveList;
    int _totalReviveCount = 0;
    bool _isCheckingRevivePoint = false;
    /// A wall can hold the runner for good, and only the player can end such a run.
    Ptr<HeldRunnerWords> _heldWords;
};

} // namespace Script
