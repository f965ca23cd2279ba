/*
 * Hashes with OpenSSL's MD5 and draws its random bytes, and fails loudly rather than hand back a
 * zeroed buffer.
 */
#include "engine/files/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace engine {

std::string Digest::Md5(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 16> sum{};
    if (!EVP_Digest(bytes.data(), bytes.size(), sum.data(), nullptr, EVP_md5(), nullptr))
        Fail("MD5 is not available");
    // Two digits for each byte, leading zeros kept: 0x0a gives "0a", and the 16 bytes give 32
    // characters.
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

std::string Digest::RandomHex(int byteCount) {
    return fmt::format("{:02x}", fmt::join(RandomBytes(byteCount), ""));
}

Bytes Digest::RandomBytes(int count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), count) != 1) Fail("the system gives no random numbers");
    return bytes;
}

} // namespace engine
