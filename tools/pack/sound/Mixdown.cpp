/*
 * Turns a score into finished stereo sound, and sound into the bytes of an audio file. Mixdown
 * plays each note into its own buffer, then adds that to three buffers of equal length: the dry
 * mix and the sends for echo and reverb. Both effects add their output to the mix, a loop's tail
 * is folded onto its start, and only then is the level set, as it is measured on the sum of all
 * the rest.
 */
#include "pack/sound/Mixdown.h"

#include <sndfile.h>
#include <unistd.h>

namespace pack {
namespace {

using engine::Vec2;

constexpr double kTailSeconds = 3;
constexpr float kSilence = 0.001f;

std::size_t SamplesIn(double seconds) { return std::llround(seconds * kSampleRate); }
float Loudest(Vec2 sample) { return std::max(std::abs(sample.x), std::abs(sample.y)); }

/// Dotted eighths that bounce from side to side, duller each time.
void AddEcho(Stereo& mix, Stereo send, double beat) {
    // At tempo 120 a beat is 0.5 s, so the delay is 0.375 s, or 16538 samples.
    const std::size_t delay = SamplesIn(beat * 0.75);
    Vec2 dulled;
    for (std::size_t i = delay; i < send.size(); ++i) {
        dulled += (send[i - delay] - dulled) * 0.4f;
        const Vec2 repeat(dulled.y, dulled.x * 0.6f);
        // Half of each repeat goes back into the send, to be read one delay later as the source of
        // the next. That is why the send is taken by value.
        send[i] += repeat * 0.5f;
        mix[i] += repeat;
    }
}

/// Eight delay lines that feed one another through a reflection, which spreads each echo over all of them.
void AddReverb(Stereo& mix, const Stereo& send) {
    constexpr std::array kLengths{1117, 1409, 1693, 2011, 2351, 2687, 3067, 3529};
    constexpr float kRingSeconds = 2.2f;
    struct Line {
        std::vector<float> samples;
        float feedback = 0;
        float dulled = 0;
    };
    std::vector<Line> lines;
    // The feedback makes every line fall to a thousandth in 2.2 s, whatever its length: 1117
    // samples give 0.001^(1117 / 97020), about 0.92 for each pass.
    for (const int length : kLengths)
        lines.push_back(
            {std::vector<float>(length), std::pow(kSilence, length / (kRingSeconds * kSampleRate))});

    for (std::size_t i = 0; i < mix.size(); ++i) {
        float sum = 0;
        // All lines are read before one is written, because each new input needs the whole sum.
        for (Line& line : lines)
            sum += line.dulled += (line.samples[i % line.samples.size()] - line.dulled) * 0.55f;
        for (int index = 0; Line & line : lines) {
            const int side = index++ % 2;
            mix[i][side] += line.dulled * (index & 2 ? 0.3f : -0.3f);
            // Taking off a quarter of the sum of eight lines is a reflection and keeps their
            // energy; another number of lines needs 2 divided by that number.
            line.samples[i % line.samples.size()] = send[i][side] + (line.dulled - sum / 4) * line.feedback;
        }
    }
}

/// Rounds off the highest peaks, so that the rest can be louder.
void Master(Stereo& mix, float peak) {
    constexpr float kDrive = 1.3f;
    // Not zero, so that a silent mix causes no division by zero.
    float loudest = kSilence;
    for (const Vec2& sample : mix) loudest = std::max(loudest, Loudest(sample));
    // The loudest sample lands on `peak`. With a peak of 0.4, one half as loud comes out at about
    // 0.265 instead of 0.2.
    for (Vec2& sample : mix) sample = glm::tanh(sample * (kDrive / loudest)) * (peak / std::tanh(kDrive));
}

} // namespace

Stereo Mixdown(const Score& score) {
    const engine::List<Score::Note> notes = score.Notes();
    const double beat = 60.0 / score.tempo;
    const std::size_t body = SamplesIn(score.Length());
    Stereo mix(body + SamplesIn(kTailSeconds)), reverb(mix.size()), echo(mix.size());

    for (const Score::Note& note : notes) {
        const Instrument& instrument = score.instruments.At(note.instrument);
        const std::size_t first = SamplesIn(note.start);
        Stereo voice(std::min(SamplesIn(note.length + instrument.release), mix.size() - first));
        instrument.Play(note.key, static_cast<float>(note.length), note.loudness, voice);
        for (std::size_t i = first; Vec2 sample : voice) {
            if (instrument.duck > 0) {
                // Counted from the start of the mix, not of the note, so that the dips fall on the
                // beat. A duck of 0.6 gives a gain of 0.4 on the beat, 0.7 a quarter of a beat
                // later and 1 from the half; the last 3% leads back down without a jump.
                const auto phase = static_cast<float>(glm::fract(i / (beat * kSampleRate)));
                sample *= 1 - instrument.duck * (1 - glm::smoothstep(0.0f, 0.5f, phase) +
                                                 glm::smoothstep(0.97f, 1.0f, phase));
            }
            reverb[i] += sample * instrument.reverb;
            echo[i] += sample * instrument.echo;
            mix[i++] += sample;
        }
    }
    AddEcho(mix, std::move(echo), beat);
    AddReverb(mix, reverb);

    if (score.loop) {
        // The remainder lets a tail wrap more than once: a body of 1 s takes the 3 s tail in three
        // layers.
        for (std::size_t i = body; i < mix.size(); ++i) mix[i % body] += mix[i];
        mix.resize(body);
    }
    Master(mix, score.peak);
    while (!score.loop && mix.size() > 1 && Loudest(mix.back()) < kSilence) mix.pop_back();
    return mix;
}

engine::Bytes Encode(const Stereo& sound, SoundFormat format) {
    // Indexed by SoundFormat, so the order must match its enumerators.
    constexpr std::array<int, 3> kFormats{SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                                          SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    constexpr std::size_t kFramesPerWrite = 4096;
    const std::unique_ptr<FILE, decltype(&std::fclose)> scratch(std::tmpfile(), &std::fclose);
    const int descriptor = fileno(&engine::Required(scratch.get()));

    SF_INFO info{.samplerate = kSampleRate, .channels = 2, .format = kFormats[static_cast<int>(format)]};
    // SF_FALSE leaves the descriptor open after sf_close, so the result can still be read;
    // `scratch` closes it.
    SNDFILE* file = sf_open_fd(descriptor, SFM_WRITE, &info, SF_FALSE);
    if (!file) engine::Fail("cannot encode: {}", sf_strerror(nullptr));
    std::size_t written = 0;
    for (std::size_t first = 0; first < sound.size(); first += kFramesPerWrite)
        written += sf_writef_float(file, &sound[first].x, std::min(kFramesPerWrite, sound.size() - first));
    if (sf_close(file) != 0 || written != sound.size()) engine::Fail("cannot encode");

    // Measured after sf_close, which writes out what the encoder still holds.
    engine::Bytes bytes(lseek(descriptor, 0, SEEK_END));
    if (pread(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) engine::Fail("cannot encode");
    return bytes;
}

} // namespace pack
