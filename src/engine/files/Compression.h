#pragma once

#include "engine/base/List.h"

namespace engine {

class Compression {
public:
    enum class Format { Gzip, RawDeflate };

    static Bytes Compress(std::span<const std::uint8_t> bytes, Format format);
    /// Throws for data that is damaged, cut short or larger than the limit.
    static Bytes Decompress(std::span<const std::uint8_t> bytes, Format format, std::size_t limit = 64 << 20);
};

} // namespace engine
