#pragma once

#include "engine/base/List.h"

#include <string>

namespace engine {

/// Sums and random names, as lower-case hexadecimal text.
class Digest {
public:
    static std::string Md5(std::span<const std::uint8_t> bytes);
    static std::string Md5(std::string_view text) { return Md5(AsBytes(text)); }
    /// From the system's secure source, so fit for secrets.
    static std::string RandomHex(int byteCount);
    static Bytes RandomBytes(int count);
};

} // namespace engine
