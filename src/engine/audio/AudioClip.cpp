/*
 * Builds clips from file bytes or ready samples, and reads frames back out of them. `Decode` and
 * `Stream` differ only in the limit they give `Open`, which has a `ClipReader` identify the file
 * and then either swaps the bytes for samples or keeps them. Each later `Read` makes its own
 * reader, so the clip holds no playing position.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipReader.h"
#include "engine/files/Files.h"

namespace engine {

namespace {
/// Up to this many seconds are decoded in advance.
constexpr double kLongestHeldAsSamples = 10;

// `byteAt` gives 0 past the end, so a header that is itself cut off needs no checks of its own.
bool EndsEarly(std::string_view file) {
    const auto byteAt = [&](std::size_t at) -> std::size_t { return at < file.size() ? file[at] & 0xFF : 0; };
    if (file.starts_with("RIFF")) {
        // A program that wrote to a pipe could not go back to fill in the size, and left a huge one.
        const std::size_t size = byteAt(4) | byteAt(5) << 8 | byteAt(6) << 16 | byteAt(7) << 24;
        return size > file.size() && size < 0x7FFF'0000;
    }
    constexpr std::size_t kLastPageFlag = 4;
    // The flag byte is the sixth of a page. If the last page found does not carry the flag, the
    // stream stops before its end.
    if (file.starts_with("OggS")) return !(byteAt(file.rfind("OggS") + 5) & kLastPageFlag);

    // An MP3 may count its bytes in its first frame, which follows the tags.
    const std::size_t tags =
        file.starts_with("ID3") ? 10 + (byteAt(6) << 21 | byteAt(7) << 14 | byteAt(8) << 7 | byteAt(9)) : 0;
    // Tag sizes carry seven bits a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, and with the 10 bytes
    // of tag header the frame starts at 267.
    const std::string_view frame = file.substr(std::min(tags, file.size()), 64);
    // `npos` is the largest value, so the minimum is whichever mark was found.
    const std::size_t mark = std::min(frame.find("Xing"), frame.find("Info"));
    constexpr std::size_t kCountsFramesAndBytes = 3;
    // The byte count stands 12 bytes after the mark only if the frame count comes before it, hence
    // both flags are required.
    if (mark == frame.npos || (byteAt(tags + mark + 7) & kCountsFramesAndBytes) != kCountsFramesAndBytes)
        return false;
    const std::size_t at = tags + mark + 12;
    return (byteAt(at) << 24 | byteAt(at + 1) << 16 | byteAt(at + 2) << 8 | byteAt(at + 3)) > file.size();
}

} // namespace

Ptr<AudioClip> AudioClip::Decode(Bytes file) { return Open(std::move(file), kLongestHeldAsSamples); }

Ptr<AudioClip> AudioClip::Stream(Bytes file) { return Open(std::move(file), 0); }

Ptr<AudioClip> AudioClip::Open(Bytes file, double longestHeldAsSamples) {
    if (file.empty()) Fail("the sound file is empty");
    const Ptr<AudioClip> clip = Make<AudioClip>();
    clip->_isCutShort = EndsEarly(AsText(file));
    clip->_file = std::move(file);

    std::vector<float> samples;
    bool isShort = false;
    {
        // The reader's decoder refers to the clip's `_file`, so this scope must close before the
        // bytes are dropped below.
        ClipReader reader(*clip);
        reader.Identify(*clip);
        isShort = clip->Duration() <= longestHeldAsSamples;
        // Of a long sound only the beginning, to see that there is more than a header.
        samples.resize((isShort ? clip->_frameCount : 1) * clip->_channels);
        samples.resize(reader.Read(samples) * clip->_channels);
    }
    if (samples.empty()) Fail("the sound file is damaged");
    if (isShort) {
        // Counts what was really decoded, which can be less than the header promised.
        clip->_frameCount = std::ssize(samples) / clip->_channels;
        clip->_samples = std::move(samples);
        clip->_file = Bytes();
    }
    return clip;
}

Ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::optional<Bytes> bytes = Files::Read(file);
    if (!bytes) Fail("{} cannot be read", file.string());
    const Ptr<AudioClip> clip = Decode(std::move(*bytes));
    clip->SetAssetName(file.filename().string());
    return clip;
}

Ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int frequency) {
    if (channels < 1 || frequency < 1) Fail("a sound cannot have {} channels at {} Hz", channels, frequency);
    const Ptr<AudioClip> clip = Make<AudioClip>();
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_frameCount = std::ssize(interleaved) / channels;
    clip->_samples = std::move(interleaved);
    return clip;
}

void AudioClip::Read(std::span<float> samples, std::int64_t firstFrame) const {
    ClipReader reader(*this);
    reader.Seek(firstFrame);
    std::ranges::fill(samples.subspan(reader.Read(samples) * _channels), 0.0f);
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> samples(_frameCount * _channels);
    Read(samples);
    return samples;
}

} // namespace engine
