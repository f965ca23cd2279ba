/*
 * Copies a clip's samples into an AudioInfo and measures the loudness of a run of samples.
 */
#include "core/audio/IAudioPlay.h"

#include "engine/audio/AudioClip.h"

#include <numeric>

namespace ZemCore {

Ptr<AudioInfo> AudioInfo::Of(const engine::AudioClip& clip, int firstFrame) {
    const auto info = Make<AudioInfo>();
    info->Channels = clip.Channels();
    info->Frequency = clip.Frequency();
    // Read fills the list it is given, so the size is set first: 100 frames of 2 channels need 200
    // floats.
    info->Data.resize(static_cast<std::size_t>(clip.FrameCount() * clip.Channels()));
    clip.Read(info->Data, firstFrame);
    return info;
}

Ptr<AudioInfo> IAudioPlay::GetAudioInfo(int offset) {
    const Ptr<engine::AudioClip> clip = GetLoadedClip();
    return clip ? AudioInfo::Of(*clip, offset) : nullptr;
}

// Samples 3 and 4 give the root of 25 / 2, about 3.54. The early return avoids dividing by zero.
float RootMeanSquare(std::span<const float> samples) {
    if (samples.empty()) return 0;
    const float squares = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
    return std::sqrt(squares / static_cast<float>(samples.size()));
}

} // namespace ZemCore
