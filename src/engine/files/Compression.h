#pragma once

#include "engine/base/Error.h"
#include "engine/base/List.h"

#include <functional>

namespace engine {

/// Thrown for compressed data that unpacks to more than its limit.
class UnpackedTooLarge : public Error {
public:
    using Error::Error;
};

class Compression {
public:
    enum class Format { Gzip, RawDeflate };

    static Bytes Compress(std::span<const std::uint8_t> bytes, Format format);
    /// Throws for data that is damaged, cut short or larger than the limit.
    static Bytes Decompress(std::span<const std::uint8_t> bytes, Format format, std::size_t limit = 64 << 20);
    /// Hands what the data unpacks to to `read` a block at a time, holding no more than a block, and throws
    /// as `Decompress` does.
    static void Scan(std::span<const std::uint8_t> bytes, Format format, std::size_t limit,
                     const std::function<void(std::span<const std::uint8_t>)>& read);
};

} // namespace engine
