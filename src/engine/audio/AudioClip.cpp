#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipReader.h"
#include "engine/files/Files.h"

namespace engine {

namespace {
/// Up to this many seconds are decoded in advance.
constexpr double kLongestHeldAsSamples = 10;
} // namespace

Ptr<AudioClip> AudioClip::Decode(Bytes file) {
    if (file.empty()) Fail("the sound file is empty");
    const Ptr<AudioClip> clip = Make<AudioClip>();
    clip->_file = std::move(file);

    std::vector<float> samples;
    bool isShort = false;
    {
        ClipReader reader(*clip);
        reader.Identify(*clip);
        isShort = clip->Duration() <= kLongestHeldAsSamples;
        // Of a long sound only the beginning, to see that there is more than a header.
        samples.resize((isShort ? clip->_frameCount : 1) * clip->_channels);
        samples.resize(reader.Read(samples) * clip->_channels);
    }
    if (samples.empty()) Fail("the sound file is damaged");
    if (isShort) {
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
