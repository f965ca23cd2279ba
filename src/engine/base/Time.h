#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The clocks of the run, in seconds. They move only when the engine runs a frame, so tests can outrun real
/// time.
class Time {
public:
    /// Scaled game time. Inside a fixed step these two tell the step's time and length.
    static float Now();
    static float Delta();
    static float UnscaledNow();
    static float UnscaledDelta();
    /// `UnscaledNow` in full precision, for clocks that must not drift.
    static double Realtime();
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    /// The longest frame that game time catches up with.
    static void SetMaximumDelta(float seconds);
    static bool InStep();
    /// How far the frame lies between the last step and the next, from 0 to 1.
    static float StepFraction();

    /// The calendar: the moment at which the run began, plus `Realtime`.
    static std::chrono::system_clock::time_point UtcNow();
    static std::int64_t UnixMilliseconds();
    static void SetUtcNow(std::chrono::system_clock::time_point now);

    /// For the frame loop: begins a frame, after which `BeginStep` answers true once for each step that is
    /// due.
    static void BeginFrame(double realSeconds);
    static bool BeginStep();
    /// `Now` in full precision.
    static double Precise();
};

} // namespace engine
