#pragma once

#include "levels/play/LevelPlayTrickBase.h"
#include "levels/play/LevelResults.h"

namespace ZemCore {
class TimerDelay;
}

namespace Script {

class LevelPassCheckerBase;
class ReviveCheckPoint;

/// A play that can be passed, failed, replayed and revived. It keeps the play's numbers.
class LevelPlayNormalTrick : public LevelPlayTrickBase {
public:
    void Start() override;
    void Clear() override;
    void Destroy() override;

    /// Real seconds since the last start or revive.
    float GetUseTime();
    const std::string& GetAuthor() const { return _author; }
    /// The number of the attempt.
    int GetPlayTime() const { return _playTime; }
    LevelType GetPlayLevelType() const { return _levelType; }
    virtual bool IsProcessCompletePanel() const { return true; }

protected:
    explicit LevelPlayNormalTrick(LevelType levelType) : _levelType(levelType) {}

    void OnMade() override;
    void OnPlayerDie() override;
    void OnPlayerDieComplete() override;

    virtual void OnLevelInited();
    virtual void OnLevelReplay();
    virtual void OnLevelPass(const LevelPassInfo& levelPassInfo);
    virtual void OnLevelFail();
    virtual void OnRealPlay();
    virtual void OnLevelRevive(int frame);
    virtual float GetReviveDelay() const { return 2; }
    virtual void ReviveFromReviveCheckPoint(Ptr<ReviveCheckPoint> reviveBlock, int frame);
    virtual void ClearWhenQuit();
    void StopReviveDelay();

    const LevelType _levelType;
    std::string _author;
    int _playTime = 1;
    /// How far the runner got, from 0 to 1.
    float _progress = 0;
    float _useTime = 0;
    bool _isDieComplete = false;
    Ptr<ReviveCheckPoint> _currentCheckPoint;

private:
    void OnLevelBeforePlay(const std::string& id);
    void OnLevelLoaded();
    void OnLevelQuit() { ClearWhenQuit(); }
    void OnPlayerAction() { _recordDieCount = 0; }
    void TakeStartPosition();
    void StartCheckLevel();
    void StopCheckLevel();
    void DelayRevive();

    float _lastTime = 0;
    /// Deaths since the player last did anything.
    int _recordDieCount = 0;
    Ptr<LevelPassCheckerBase> _levelPassChecker;
    Ptr<TimerDelay> _delayStart;
};

} // namespace Script
