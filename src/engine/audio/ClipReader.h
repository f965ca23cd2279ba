#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

/// A place in a clip from which samples are read on, decoding them if the clip is held as a file.
class ClipReader {
public:
    /// Throws if the clip's file is no sound. The clip must outlive the reader.
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();

    /// Takes the format, length and tags from the file that the clip holds.
    void Identify(AudioClip& clip) const;
    void Seek(std::int64_t frame);
    /// Returns the number of frames read, which falls short at the end of the sound or where it is damaged.
    std::int64_t Read(std::span<float> interleaved);

private:
    struct Decoder;

    const AudioClip& _clip;
    std::unique_ptr<Decoder> _decoder;
    std::int64_t _frame = 0;
};

} // namespace engine
