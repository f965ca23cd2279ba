#pragma once

namespace Script {

/// The clock of the level being played. Objects stamp what happens to them with its count of physics steps,
/// which a revive winds back.
class LevelTime {
public:
    static void Init();
    static void ResetFrame(int frame);

    /// These two stand still in a pause.
    static int GetFixedCountSinceStart();
    static float GetTimeSinceStart();
    /// These two go on.
    static int GetUpdateCountSinceStart();
    static float GetTotalTimeSinceStart();
};

} // namespace Script
