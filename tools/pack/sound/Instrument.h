#pragma once

#include "engine/reflect/Type.h"

#include <span>

namespace pack {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
constexpr auto EnumNames(Wave) { return std::array{"Sine", "Triangle", "Saw", "Square", "Noise"}; }

enum class FilterKind { None, Low, Band, High };
constexpr auto EnumNames(FilterKind) { return std::array{"None", "Low", "Band", "High"}; }

/// A value that starts at `amount` and dies away: times are in seconds, to fall to a third.
struct Sweep {
    float amount = 0;
    float time = 0.1f;

    static void Describe(engine::Type<Sweep>& type);
};

/// One oscillator with its filter and its own decay.
struct Layer {
    Wave wave = Wave::Sine;
    float level = 1;
    /// Of the note's frequency.
    float ratio = 1;
    float pan = 0;
    /// 0 for none.
    float decay = 0;
    /// In semitones.
    Sweep bend;
    /// A sine at `fmRatio` of the frequency bends the phase by this many radians.
    Sweep fm;
    float fmRatio = 1;
    FilterKind filter = FilterKind::None;
    float cutoff = 2000;
    float resonance = 0.7f;
    /// In octaves.
    Sweep open;

    static void Describe(engine::Type<Layer>& type);
};

/// A voice of the synthesiser, and its place in the mix.
struct Instrument {
    engine::List<Layer> layers;
    float attack = 0.003f;
    float release = 0.08f;
    /// In semitones; it sets in as a note is held.
    float vibrato = 0;
    float level = 0.5f;
    /// The note of a drum hit, and the lowest that a chord's root is played at.
    std::string pitch = "C4";
    float reverb = 0;
    float echo = 0;
    /// How far it dips on each beat, to leave room for the bass drum.
    float duck = 0;

    static void Describe(engine::Type<Instrument>& type);

    /// Adds one note to the start of `out`, which is stereo. `key` is 69 for A4.
    void Play(int key, float seconds, float loudness, std::span<engine::Vec2> out) const;
};

} // namespace pack
