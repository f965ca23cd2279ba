#pragma once

#include "core/Prelude.h"

namespace Script {

class LevelPlayNormalTrick;

/// Watches one run, and tells the level manager once when the level has been passed.
class LevelPassCheckerBase : public Counted {
public:
    /// The trick stops its checker before it goes.
    explicit LevelPassCheckerBase(LevelPlayNormalTrick& trick) : _trick(trick) {}

    virtual void Start();
    virtual void Stop();

protected:
    virtual bool ShowsCompletePanel() const;
    void Pass();

private:
    LevelPlayNormalTrick& _trick;
    /// Passed or stopped.
    bool _isOver = false;
};

/// Passes at the end point, or just past the level's last column.
class LevelParkourModeChecker : public LevelPassCheckerBase {
public:
    using LevelPassCheckerBase::LevelPassCheckerBase;

    void Start() override;
    void Stop() override;

private:
    void CheckColumn();
};

class LevelShooterModeChecker : public LevelParkourModeChecker {
public:
    using LevelParkourModeChecker::LevelParkourModeChecker;
};

/// Passes at the end point only.
class LevelFreeModeChecker : public LevelPassCheckerBase {
public:
    using LevelPassCheckerBase::LevelPassCheckerBase;

protected:
    bool ShowsCompletePanel() const override { return true; }
};

class LevelPassChecker {
public:
    /// The checker for the open level's mode; null for a mode that has none.
    static Ptr<LevelPassCheckerBase> CreateLevelChecker(LevelPlayNormalTrick& trick);
};

} // namespace Script
