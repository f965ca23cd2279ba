/*
 * Synthesises single notes. Play mixes the layers of an instrument into a stereo buffer, each with
 * its own oscillator, filter and envelope. Slow values such as pitch, cutoff and gain are worked
 * out once a block, while phases and the filter advance with every sample. Phases are counted in
 * cycles from 0 to 1, and a step is the part of a cycle that one sample covers.
 */
#include "pack/sound/Instrument.h"

#include <random>

namespace pack {
namespace {

using engine::kPi;

constexpr float kTick = 1.0f / kSampleRate;
/// Sweeps and envelopes are worked out once for so many samples.
constexpr std::size_t kBlock = 16;

float At(const Sweep& sweep, float time) { return sweep.amount * std::exp(-time / sweep.time); }

/// Rounds off a jump of the wave at phase 0, which would otherwise alias.
float Smoothing(float phase, float step) {
    // Only the samples within one step of the jump are changed. With a step of 0.1, phase 0.05
    // gives -0.25, which lifts the saw there from -0.9 to -0.65, and phase 0.95 lowers it from 0.9
    // to 0.65.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Sample(Wave wave, float phase, float step, std::minstd_rand& noise) {
    const auto saw = [step](float at) { return 2 * at - 1 - Smoothing(at, step); };
    switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    // The shift by 0.75 makes the wave start at 0 and rise, as the sine does: phase 0.25 gives 1
    // and phase 0.75 gives -1.
    case Wave::Triangle: return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
    case Wave::Saw: return saw(phase);
    // Two saws half a cycle apart differ by -1 in the first half and by 1 in the second, and both
    // jumps come out smoothed.
    case Wave::Square: return saw(phase) - saw(glm::fract(phase + 0.5f));
    // The generator yields up to nearly 2^31, so scaling by 2^-30 and subtracting 1 gives a range
    // from -1 to 1.
    case Wave::Noise: return static_cast<float>(noise()) * 0x1p-30f - 1;
    }
    return 0;
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 0.45 of that rate. The resonance is a divisor below and must not be 0.
        _gain = std::tan(kPi * std::min(cutoff * kTick, 0.45f));
        _damping = 1 / resonance;
    }

    float Pass(FilterKind kind, float input) {
        if (kind == FilterKind::None) return input;
        const float band = (_first + _gain * (input - _second)) / (1 + _gain * (_gain + _damping));
        const float low = _second + _gain * band;
        // The two states carry the filter from one sample to the next. They are updated only after
        // both outputs have been worked out from the old ones.
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        return kind == FilterKind::Low    ? low
               : kind == FilterKind::Band ? band * _damping
                                          : input - _damping * band - low;
    }

private:
    float _gain = 0, _damping = 1, _first = 0, _second = 0;
};

} // namespace

void Sweep::Describe(engine::Type<Sweep>& type) {
    type.Field("amount", &Sweep::amount).Field("time", &Sweep::time);
}

void Layer::Describe(engine::Type<Layer>& type) {
    type.Field("wave", &Layer::wave)
        .Field("level", &Layer::level)
        .Field("ratio", &Layer::ratio)
        .Field("pan", &Layer::pan)
        .Field("decay", &Layer::decay)
        .Field("bend", &Layer::bend)
        .Field("fm", &Layer::fm)
        .Field("fmRatio", &Layer::fmRatio)
        .Field("filter", &Layer::filter)
        .Field("cutoff", &Layer::cutoff)
        .Field("resonance", &Layer::resonance)
        .Field("open", &Layer::open);
}

void Instrument::Describe(engine::Type<Instrument>& type) {
    type.Field("layers", &Instrument::layers)
        .Field("attack", &Instrument::attack)
        .Field("release", &Instrument::release)
        .Field("vibrato", &Instrument::vibrato)
        .Field("level", &Instrument::level)
        .Field("pitch", &Instrument::pitch)
        .Field("reverb", &Instrument::reverb)
        .Field("echo", &Instrument::echo)
        .Field("duck", &Instrument::duck);
}

// Adds the note to what the buffer holds already, up to the end of its release or of the buffer.
// Attack and release are divisors and have to be above 0.
void Instrument::Play(int key, float seconds, float loudness, std::span<engine::Vec2> out) const {
    out = out.first(std::min<std::size_t>(out.size(), (seconds + release) * kSampleRate));
    // Seeded by the key, so that the same note always gets the same noise. The layers draw from it
    // in turn.
    std::minstd_rand noise(key);
    for (const Layer& layer : layers) {
        const auto gainAt = [&](float time) {
            // Stays at 1 until the note ends and falls to 0 over the release. It is squared below,
            // so halfway through the release the gain is 0.25.
            const float fading = engine::Clamp01(1 - (time - seconds) / release);
            return engine::Clamp01(time / attack) * fading * fading *
                   (layer.decay > 0 ? std::exp(-time / layer.decay) : 1);
        };
        // The squares of both sides add up to the same sum at any pan, which keeps the power even.
        // The middle gives 1 and 1, and a pan of 1 gives 0 and about 1.41.
        const engine::Vec2 place =
            glm::sqrt(engine::Vec2(1 - layer.pan, 1 + layer.pan)) * level * layer.level * loudness;
        Filter filter;
        float phase = 0, fmPhase = 0;
        for (std::size_t start = 0; start < out.size(); start += kBlock) {
            const float time = start * kTick;
            // Vibrato sets in after about 0.13 seconds and is full after about 0.47, so short
            // notes stay steady.
            const float wobble = vibrato * engine::Clamp01(time * 3 - 0.4f) * std::sin(2 * kPi * 5.4f * time);
            // Key 69 is 440 Hz and 12 keys more double it. Vibrato and bend are added in semitones
            // before the ratio is applied.
            const float step =
                440 * std::exp2((key - 69 + wobble + At(layer.bend, time)) / 12) * layer.ratio * kTick;
            // The sweep gives the modulation in radians, and phases are counted in cycles.
            const float fm = At(layer.fm, time) / (2 * kPi);
            // The gain is interpolated between both ends of the block, as a step every 16 samples
            // could be heard.
            const float from = gainAt(time), to = gainAt(time + kBlock * kTick);
            filter.Tune(layer.cutoff * std::exp2(At(layer.open, time)), layer.resonance);
            for (std::size_t i = start; i < std::min(start + kBlock, out.size()); ++i) {
                // The modulation shifts only the phase that is read, and wrapping it keeps it in
                // the range that Smoothing expects. The running phase advances on its own, so a
                // change of pitch makes no jump in the wave.
                const float bent = fm == 0 ? phase : glm::fract(phase + fm * std::sin(2 * kPi * fmPhase));
                const float sample = filter.Pass(layer.filter, Sample(layer.wave, bent, step, noise));
                out[i] +=
                    place * sample * engine::LerpUnclamped(from, to, static_cast<float>(i - start) / kBlock);
                phase = glm::fract(phase + step);
                fmPhase = glm::fract(fmPhase + step * layer.fmRatio);
            }
        }
    }
}

} // namespace pack
