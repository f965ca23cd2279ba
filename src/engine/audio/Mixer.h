#pragma once

#include "engine/base/Ptr.h"

#include <memory>

namespace engine {

class MusicStream;
class Playhead;
class Voice;

/// Sends every voice to the sound device, and keeps their clocks.
class Mixer {
public:
    /// Without a device, or if none can be opened, the game runs silent and every clock runs all the same.
    static void Open(bool useDevice);
    static bool HasDevice();
    static void Update(double realSeconds);

private:
    friend class MusicStream;
    friend class Voice;
    struct State;

    static void Add(Ptr<Voice> voice);
    static void Add(std::shared_ptr<Playhead> playhead);
    static void Watch(MusicStream& stream);
    static void Unwatch(MusicStream& stream);
};

} // namespace engine
