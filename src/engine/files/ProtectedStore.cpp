/*
 * Seals each secret in a file of its own under one random key, which lies in the same folder. Set
 * makes the key when there is none and stores the encrypted secret; Get reads both back and lets
 * Crypt check the tag.
 */
#include "engine/files/ProtectedStore.h"

#include "engine/base/Platform.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

// A secret's file is a nonce, a tag and the AES-256-GCM cipher text. The tag covers the secret's name too.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeadSize = kNonceSize + kTagSize;

Path Folder() { return Platform::DataRoot() / "protected"; }
// The hash gives 32 hex digits whatever characters the name holds, which also cannot clash with
// the file "key".
Path FileOf(std::string_view name) { return Folder() / Digest::Md5(name); }

std::optional<Bytes> ReadKey() {
    std::optional<Bytes> key = Files::Read(Folder() / "key");
    return key && key->size() == kKeySize ? key : std::nullopt;
}

/// Turns the text behind the head from plain to cipher or back, in place.
bool Crypt(Bytes& sealed, const Bytes& key, std::string_view name, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::uint8_t* tag = sealed.data() + kNonceSize;
    std::uint8_t* text = sealed.data() + kHeadSize;
    int length = 0;
    // The order is fixed: the name goes in first, as data that is authenticated only, then the
    // text. Decrypting needs the tag before the final call, which checks it; encrypting has one
    // only after. On false the buffer may hold unverified text and must not be used.
    return EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), sealed.data(), encrypt) &&
           EVP_CipherUpdate(cipher, nullptr, &length, AsBytes(name).data(), static_cast<int>(name.size())) &&
           EVP_CipherUpdate(cipher, text, &length, text, static_cast<int>(sealed.size() - kHeadSize)) &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag)) &&
           EVP_CipherFinal_ex(cipher, text + length, &length) > 0 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag));
}

} // namespace

std::optional<std::string> ProtectedStore::Get(std::string_view name) {
    const std::optional<Bytes> key = ReadKey();
    std::optional<Bytes> sealed = Files::Read(FileOf(name));
    // The head takes 12 + 16 = 28 bytes, so a 5-byte secret makes a file of 33.
    if (!key || !sealed || sealed->size() < kHeadSize || !Crypt(*sealed, *key, name, false)) return {};
    return std::string(AsText(*sealed).substr(kHeadSize));
}

bool ProtectedStore::Set(std::string_view name, std::string_view secret) {
    std::optional<Bytes> key = ReadKey();
    if (!key) {
        key = Digest::RandomBytes(kKeySize);
        // Stored before anything is sealed with it, or the secret could not be opened again.
        if (!Files::TryReplace(Folder() / "key", *key, Files::Access::OwnerOnly)) return false;
    }
    // A fresh nonce for each write, as GCM must not meet one twice under the same key. Crypt
    // overwrites the tag's bytes.
    Bytes sealed = Digest::RandomBytes(kHeadSize);
    sealed.insert(sealed.end(), secret.begin(), secret.end());
    return Crypt(sealed, *key, name, true) &&
           Files::TryReplace(FileOf(name), sealed, Files::Access::OwnerOnly);
}

void ProtectedStore::Remove(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(name), ignored);
}

} // namespace engine
