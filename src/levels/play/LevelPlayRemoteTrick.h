#pragma once

#include "levels/RemoteLevelInfo.h"
#include "levels/play/LevelPlayReportedTrick.h"

namespace Script {

/// Plays a downloaded level, which may be one of the daily stages.
class LevelPlayRemoteTrick : public LevelPlayReportedTrick {
public:
    explicit LevelPlayRemoteTrick(Ptr<RemoteLevelInfo> remoteLevelInfo, bool daily = false);

protected:
    void OnLevelPass(const LevelPassInfo& levelPassInfo) override;
    void OnPlayerDie() override;

private:
    void SendProgress();

    const Ptr<RemoteLevelInfo> _remoteLevelInfo;
    const bool _isDaily;
};

} // namespace Script
