#pragma once

#include "levels/play/LevelPlayReportedTrick.h"

namespace Script {

struct AdventureLevelData;

/// Plays a level of the adventure, and keeps its row's best progress up to date.
class LevelPlayAdventureTrick : public LevelPlayReportedTrick {
public:
    explicit LevelPlayAdventureTrick(Ptr<AdventureLevelData> adventureLevelData)
        : LevelPlayReportedTrick(LevelType::Internal, CmdId::AdventureData),
          _row(std::move(adventureLevelData)) {}

protected:
    void OnLevelPass(const LevelPassInfo& levelPassInfo) override;
    void OnLevelFail() override;
    void OnFailRewarded(const Ptr<Reply>& reply, bool isLevelUp) override;

private:
    void SendProgress();

    const Ptr<AdventureLevelData> _row;
};

} // namespace Script
