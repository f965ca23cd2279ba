/*
 * Derives PBKDF2 hashes with HMAC-SHA-512 and writes the rounds and the salt in front of the
 * result, so that a check can repeat the derivation from the stored text alone. Passwords and
 * fingerprints share this derivation and differ in salt and rounds.
 */
#include "local_server/Secrets.h"

#include "engine/base/Base64.h"
#include "engine/files/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>

namespace local_server {
namespace {

constexpr int kRounds = 210'000;

std::string Derive(std::string_view secret, std::string_view salt, int rounds) {
    std::array<std::uint8_t, 32> hash{};
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), engine::AsBytes(salt).data(),
                           static_cast<int>(salt.size()), rounds, EVP_sha512(), hash.size(), hash.data()))
        engine::Fail("cannot hash");
    return fmt::format("{}${}${}", rounds, salt, engine::Base64::Encode(hash));
}

} // namespace

std::string HashPassword(std::string_view password) {
    return Derive(password, engine::Digest::RandomHex(16), kRounds);
}

bool MatchesPassword(std::string_view password, std::string_view stored) {
    int rounds = 0;
    // Reading stops at the first "$", so each hash is checked with its own rounds, even after
    // kRounds changes.
    std::from_chars(stored.data(), stored.data() + stored.size(), rounds);
    if (rounds <= 0) return false;
    const std::size_t saltStart = stored.find('$') + 1;
    const std::string derived =
        Derive(password, stored.substr(saltStart, stored.rfind('$') - saltStart), rounds);
    // The lengths must agree first, because CRYPTO_memcmp reads the same number of bytes from
    // both.
    return derived.size() == stored.size() &&
           CRYPTO_memcmp(derived.data(), stored.data(), stored.size()) == 0;
}

std::string UnmatchableHash() {
    // No hash of the real form has a "*" in it.
    return fmt::format("{}${}${}", kRounds, engine::Digest::RandomHex(16), std::string(44, '*'));
}

// The fixed salt gives equal secrets equal text, so a fingerprint can be looked up.
std::string Fingerprint(std::string_view secret) { return Derive(secret, "fingerprint", 1); }

} // namespace local_server
