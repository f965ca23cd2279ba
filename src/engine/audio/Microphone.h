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

    /// Puts a microphone that hears these samples, over and over, in the place of the device.
    static void Simulate(std::vector<float> samples);

private:
    friend class Mixer;
    struct State;

    static void Update(double realSeconds);
};

} // namespace engine
