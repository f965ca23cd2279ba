#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace ZemCore {

/// Safe to use from any thread.
class SystemUtil {
public:
    /// In lower-case hexadecimal. Throws for a file that cannot be read.
    static std::string GetMD5HashFromFile(const std::filesystem::path& filePath);
    static std::string GetMD5(std::span<const std::uint8_t> data);

    /// The Base64 of a text in an encoding such as "utf-8" or "utf-16le". A text that cannot be converted
    /// comes back unchanged; invalid Base64 throws.
    static std::string EncodeBase64(const std::string& code, const std::string& codeType);
    static std::string DecodeBase64(const std::string& code, const std::string& codeType);

    /// Overwrites, and leaves out the extensions in a list such as ".tmp;.bak". At the first failure, at any
    /// depth, it stops and answers false.
    static bool CopyDirectory(const std::filesystem::path& sourcePath, const std::filesystem::path& destPath,
                              std::string_view excludeExtensions = {});
    /// In bytes; 0 for a missing folder.
    static std::int64_t GetDirectorySize(const std::filesystem::path& dirPath);
};

/// Gzip. Unpacking throws for damaged data.
class ZipUtil {
public:
    static Bytes Compress(std::span<const std::uint8_t> data);
    static Bytes Decompress(std::span<const std::uint8_t> data);
    /// To and from Base64.
    static std::string CompressString(std::string_view text);
    static std::string DecompressString(std::string_view text);
};

} // namespace ZemCore
