#include "core/utils/SystemUtil.h"

#include "engine/base/Base64.h"
#include "engine/files/Compression.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"
#include "engine/text/Encoding.h"
#include "engine/text/Unicode.h"

namespace ZemCore {

namespace fs = std::filesystem;
using engine::AsBytes, engine::AsText, engine::Base64, engine::Compression;

namespace {
void CopyTree(const fs::path& from, const fs::path& to, const List<std::string>& excluded) {
    // Listed first, so that a copy into one of the source's own folders ends.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(from), {});
    fs::create_directories(to);
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory())
            CopyTree(entry, target, excluded);
        else if (!excluded.Contains(entry.path().extension().string()))
            fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
    }
}
} // namespace

std::string SystemUtil::GetMD5HashFromFile(const fs::path& filePath) {
    const std::optional<Bytes> bytes = engine::Files::Read(filePath);
    if (!bytes) engine::Fail("get md5 from path {} fail,error:the file cannot be read", filePath.string());
    return GetMD5(*bytes);
}

std::string SystemUtil::GetMD5(std::span<const std::uint8_t> data) {
    try {
        return engine::Digest::Md5(data);
    } catch (const std::exception& error) {
        engine::Fail("get md5 fail,error:{}", error.what());
    }
}

std::string SystemUtil::EncodeBase64(const std::string& code, const std::string& codeType) {
    const std::optional<std::string> encoded = engine::Transcode(code, "utf-8", codeType);
    return encoded ? Base64::Encode(AsBytes(*encoded)) : code;
}

std::string SystemUtil::DecodeBase64(const std::string& code, const std::string& codeType) {
    return engine::Transcode(AsText(Base64::Decode(code)), codeType, "utf-8").value_or(code);
}

bool SystemUtil::CopyDirectory(const fs::path& sourcePath, const fs::path& destPath,
                               std::string_view excludeExtensions) {
    try {
        CopyTree(sourcePath, destPath,
                 engine::unicode::Split(excludeExtensions, ";", engine::unicode::Empties::Drop));
        return true;
    } catch (const fs::filesystem_error& error) {
        engine::Log::Warning("{}", error.what());
        return false;
    }
}

std::int64_t SystemUtil::GetDirectorySize(const fs::path& dirPath) {
    std::int64_t total = 0;
    for (const fs::path& file : engine::Files::Below(dirPath)) {
        std::error_code gone;
        const auto size = fs::file_size(dirPath / file, gone);
        if (!gone) total += static_cast<std::int64_t>(size);
    }
    return total;
}

Bytes ZipUtil::Compress(std::span<const std::uint8_t> data) {
    return Compression::Compress(data, Compression::Format::Gzip);
}

Bytes ZipUtil::Decompress(std::span<const std::uint8_t> data) {
    return Compression::Decompress(data, Compression::Format::Gzip);
}

std::string ZipUtil::CompressString(std::string_view text) { return Base64::Encode(Compress(AsBytes(text))); }

std::string ZipUtil::DecompressString(std::string_view text) {
    return std::string(AsText(Decompress(Base64::Decode(text))));
}

} // namespace ZemCore
