#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// The default recording device.
class Microphone {
public:
    static bool IsAvailable();
    /// Begins a recording of one channel. The clip starts out silent and fills frame by frame; the recording
    /// ends by itself when it is full. Empty if the device cannot be opened.
    static Ptr<AudioClip> Start(float seconds, int frequency);
    static void Stop();
    static bool IsRecording();
    /// How many samples the latest recording has.
    static int Position();

    /// Whether the player lets the game record. A desktop has nobody to ask and lets it.
    static bool HasPermission();
    /// Asks the player. The answer comes in a later frame, and `HasPermission` then tells it.
    static void RequestPermission();
    static bool IsAskingPermission();

    /// Puts a microphone that hears these samples, over and over, in the place of the device.
    static void Simulate(std::vector<float> samples);
    /// Stands for a player who has refused, or who grants again, the recording.
    static void SimulatePermission(bool permitted);

private:
    friend class Mixer;
    struct State;

    static void Update(double realSeconds);
};

} // namespace engine
