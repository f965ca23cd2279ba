/*
 * Turns a file on the device into a stored custom track. CheckImportable tests presence and size
 * and tells the player what is wrong, while ImportTrack reads, decodes and saves, and reports
 * failure only by an empty result. ImportTrack does not repeat the size check, so callers make it
 * first.
 */
#include "audio/ui/MusicImport.h"

#include "audio/AudioManager.h"
#include "audio/CRC32.h"
#include "core/utils/SystemUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/Files.h"
#include "engine/text/Unicode.h"
#include "levels/files/LevelLimits.h"
#include "shell/ui/Alert.h"

namespace Script {

std::optional<int> MusicLength(const Bytes& bytes) {
    try {
        const Ptr<engine::AudioClip> clip = engine::AudioClip::Decode(bytes);
        // A clip that decodes but ends early counts as no music. Otherwise seconds become
        // milliseconds: 2.5 gives 2500.
        return clip->IsCutShort() ? std::nullopt : std::optional(engine::ToInt(clip->Duration() * 1000));
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

bool CheckImportable(const std::filesystem::path& file) {
    std::error_code missing;
    // With an error code this overload does not throw; a failed lookup sets the code, and the size
    // is then meaningless.
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size <= LevelLimits::kTrackBytes) return true;
    Alert::ShowWithKey(missing ? "music_select_does_not_exist" : "music_select_too_large",
                       AlertShowType::OK_Cancel);
    return false;
}

std::optional<std::string> ImportTrack(const std::filesystem::path& file, std::string_view name) {
    // An unreadable file is treated as an empty one, so it takes the same path as bytes that do
    // not decode.
    const Bytes bytes = engine::Files::Read(file).value_or(Bytes());
    std::string title = engine::unicode::Trim(name), extension = file.extension().string();
    // The title becomes part of a stored name, where a slash would read as a folder: "A/B" turns
    // into "A B".
    std::ranges::replace_if(title, [](char letter) { return letter == '/' || letter == '\\'; }, ' ');
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::optional<int> length =
        AudioInfoBase::IsMusicFormat(extension) ? MusicLength(bytes) : std::nullopt;
    if (!length) return std::nullopt;

    const auto record = Make<AudioSavedInfo>();
    record->AudioFileType = AudioFileInfoType::Custom;
    // A blank title falls back to the file's own: "Song.MP3" is stored as "Song.mp3".
    record->Name = (title.empty() ? file.stem().string() : title) + extension;
    record->Md5 = SystemUtil::GetMD5(bytes);
    record->Length = *length;
    // The braces widen the checksum before the minus is applied, so 5 becomes -5 and large values
    // do not wrap.
    record->AudioResourceId = -std::int64_t{CRC32::GetCRC32(record->GetKey())};
    return AudioManager::GetInstance()->SaveAudio(record, bytes) ? std::optional(record->Name) : std::nullopt;
}

} // namespace Script
