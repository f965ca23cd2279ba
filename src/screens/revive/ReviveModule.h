#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

class ReviveCheckPoint;

/// Keeps track of the checkpoints reached in this run, and of the account's revive points.
class ReviveModule : public GameModuleBase {
public:
    int GetRevivePoint() const;
    /// Never below 0.
    void SetRevivePoint(int revive) const;
    void AddRevivePoint(int revive) const { SetRevivePoint(GetRevivePoint() + revive); }
    bool GetCanRevive() const { return GetRevivePoint() > 0; }
    /// Costs a point. Does nothing unless the runner is dead and a point is left.
    void Revive() const;

    /// Null before the first.
    Ptr<ReviveCheckPoint> GetLastTriggeredPoint() const;
    int GetTriggeredCheckPointCount() const { return _lastTriggeredPoint.Count(); }
    int GetReviveCheckPointCount() const { return _reviveCheckPointCount; }
    /// Counts them anew.
    int GetLocalReviveCheckPointCount();
    bool HasTriggerAll() const { return _reviveCheckPointCount == GetTriggeredCheckPointCount(); }
    /// Arms every checkpoint again.
    void ResetAll();
    /// The background's colour at the checkpoint that was reached last.
    Color GetTriggeredBackgroundColor() const { return _triggeredBackgroundColor; }

protected:
    void OnInited() override;

private:
    void ParseCheckPoints();
    void OnTriggered(Ptr<ReviveCheckPoint> point);
    void OnRevive() const;
    void ForgetTriggered() { _lastTriggeredPoint.clear(); }

    /// The latest last.
    List<Ptr<ReviveCheckPoint>> _lastTriggeredPoint;
    int _reviveCheckPointCount = 0;
    Color _triggeredBackgroundColor = Color::White();
};

} // namespace Script
