/*
 * Reads a clip's frames in order, either from its held samples or through libsndfile from its held
 * file. `Decoder` presents the bytes in memory to the library as a file, with callbacks for
 * length, seeking, reading and position. `Seek` and `Read` keep `_frame` in step with the place
 * reached, in both cases.
 */
#include "engine/audio/ClipReader.h"

#include "engine/base/Math.h"

#include <sndfile.h>

#include <cstring>
#include <mutex>

namespace engine {

namespace {
constexpr int kMaxChannels = 8;
constexpr int kLowestFrequency = 1000;
constexpr int kHighestFrequency = 384000;
/// Bounds what a header that lies can make us allocate: about an hour and a half of stereo.
constexpr sf_count_t kMaxSamples = 500'000'000;
} // namespace

// Refers to the clip's bytes without copying them. The library keeps this object's address for its
// callbacks, so it must stay where it was made, which the reader's `unique_ptr` sees to.
struct ClipReader::Decoder {
    const Bytes& bytes;
    sf_count_t offset = 0;
    // Must be zeroed, as the library looks at the format field before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = nullptr;

    explicit Decoder(const Bytes& source) : bytes(source) {
        SF_VIRTUAL_IO io{.get_filelen = [](void* self) -> sf_count_t { return std::ssize(Of(self).bytes); },
                         .seek = SeekBytes,
                         .read = ReadBytes,
                         .tell = [](void* self) { return Of(self).offset; }};
        // Opening keeps its errors in a global of the library.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        file = sf_open_virtual(&io, SFM_READ, &info, this);
        if (!file) Fail("the file is not an MP3, Ogg or WAV sound, or it is damaged");
    }
    ~Decoder() { sf_close(file); }

    static Decoder& Of(void* self) { return *static_cast<Decoder*>(self); }

    static sf_count_t SeekBytes(sf_count_t distance, int from, void* context) {
        Decoder& self = Of(context);
        const sf_count_t base =
            from == SEEK_SET ? 0 : (from == SEEK_CUR ? self.offset : std::ssize(self.bytes));
        // Held within the bytes: from offset 90 of 100, a step of 20 lands on 100. `ReadBytes`
        // relies on this range.
        return self.offset = Clamp<sf_count_t>(base + distance, 0, std::ssize(self.bytes));
    }

    static sf_count_t ReadBytes(void* to, sf_count_t count, void* context) {
        Decoder& self = Of(context);
        count = Clamp<sf_count_t>(count, 0, std::ssize(self.bytes) - self.offset);
        std::memcpy(to, self.bytes.data() + self.offset, count);
        self.offset += count;
        return count;
    }
};

ClipReader::ClipReader(const AudioClip& clip) : _clip(clip) {
    if (!clip._file.empty()) _decoder = std::make_unique<Decoder>(clip._file);
}

ClipReader::~ClipReader() = default;

// Must come before the first `Read` of a new clip, whose frame count is still 0 and would allow no
// frames.
void ClipReader::Identify(AudioClip& clip) const {
    const SF_INFO& info = Required(_decoder.get()).info;
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kLowestFrequency ||
        info.samplerate > kHighestFrequency)
        Fail("a sound of {} channels at {} Hz cannot be played", info.channels, info.samplerate);
    // Dividing the limit avoids a product that could overflow. In stereo it allows 250,000,000
    // frames.
    if (info.frames <= 0 || info.frames > kMaxSamples / info.channels)
        Fail("the sound is empty, too long or damaged");
    clip._channels = info.channels;
    clip._frequency = info.samplerate;
    clip._frameCount = info.frames;
    if (const char* artist = sf_get_string(_decoder->file, SF_STR_ARTIST)) clip._artist = artist;
}

void ClipReader::Seek(std::int64_t frame) {
    frame = Clamp(frame, 0, _clip._frameCount);
    if (frame == _frame) return;
    // A failed seek counts as the end of the sound, so the next `Read` returns no frames instead
    // of some from the wrong place.
    _frame = _decoder && sf_seek(_decoder->file, frame, SEEK_SET) < 0 ? _clip._frameCount : frame;
}

std::int64_t ClipReader::Read(std::span<float> interleaved) {
    const int channels = _clip._channels;
    std::int64_t frames =
        std::min<std::int64_t>(std::ssize(interleaved) / channels, _clip._frameCount - _frame);
    if (_decoder) {
        // An error gives 0 frames, and only frames really decoded move the position on.
        frames = std::max<std::int64_t>(sf_readf_float(_decoder->file, interleaved.data(), frames), 0);
        // A file of floats can hold any value.
        for (float& sample : interleaved.first(frames * channels))
            sample = std::isnan(sample) ? 0 : Clamp(sample, -1, 1);
    } else {
        std::copy_n(_clip._samples.begin() + _frame * channels, frames * channels, interleaved.begin());
    }
    _frame += frames;
    return frames;
}

} // namespace engine
