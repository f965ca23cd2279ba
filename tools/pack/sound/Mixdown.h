#pragma once

#include "pack/sound/Score.h"

namespace pack {

/// Left and right, at `kSampleRate`.
using Stereo = std::vector<engine::Vec2>;

/// Plays the score and mixes it, with echo and reverberation, to its peak level.
Stereo Mixdown(const Score& score);

enum class SoundFormat { Wav, Ogg, Mp3 };
engine::Bytes Encode(const Stereo& sound, SoundFormat format);

} // namespace pack
