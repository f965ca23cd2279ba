/*
 * Describes the fields of the music records by name for reflection, and derives extension, title
 * and time text from a record's Name and Length.
 */
#include "audio/AudioInfoBase.h"

#include "core/utils/TimeUtil.h"
#include "engine/text/Localization.h"

#include <filesystem>

namespace Script {

void AudioInfoBase::Describe(engine::Type<AudioInfoBase>& type) {
    type.Field("AudioResourceId", &AudioInfoBase::AudioResourceId)
        .Field("Name", &AudioInfoBase::Name)
        .Field("Length", &AudioInfoBase::Length)
        .Field("Size", &AudioInfoBase::Size)
        .Field("Md5", &AudioInfoBase::Md5);
}

bool AudioInfoBase::IsMusicFormat(std::string_view extension) {
    // The comparison is exact and includes the dot, so ".MP3" and "mp3" are both refused.
    return extension == ".mp3" || extension == ".ogg" || extension == ".wav";
}

std::string AudioInfoBase::BuiltInTitle(const std::string& title) {
    // The prefix keeps track titles apart from other texts; a title without an entry comes back
    // unchanged.
    return engine::Localization::Find("track:" + title).value_or(title);
}

std::string AudioInfoBase::GetExtension() const {
    const std::string extension = std::filesystem::path(Name).extension();
    // For "notes.txt" this is empty, and GetMd5FullName is then the bare sum.
    return IsMusicFormat(extension) ? extension : "";
}

// Only the last extension goes: "My.Song.mp3" gives "My.Song".
std::string AudioInfoBase::GetNameWithoutExtension() const { return std::filesystem::path(Name).stem(); }

// Whole seconds, rounded down: a Length of 61999 counts as 61.
std::string AudioInfoBase::GetTimeFormatString() const { return TimeUtil::GetTimeFormat(Length / 1000); }

void AudioSavedInfo::Describe(engine::Type<AudioSavedInfo>& type) {
    type.Base<AudioInfoBase>()
        .FieldIfSet("accId", &AudioSavedInfo::accId)
        .FieldIfSet("resourceUrl_1", &AudioSavedInfo::resourceUrl_1)
        .FieldIfSet("creator", &AudioSavedInfo::creator)
        .FieldIfSet("favorite", &AudioSavedInfo::favorite)
        .Field("StartTime", &AudioSavedInfo::StartTime)
        .Field("EndTime", &AudioSavedInfo::EndTime)
        .Field("AudioFileType", &AudioSavedInfo::AudioFileType);
}

void AudioDetailInfo::Describe(engine::Type<AudioDetailInfo>& type) {
    type.Base<AudioInfoBase>()
        .Field("Singer", &AudioDetailInfo::Singer)
        .Field("Path", &AudioDetailInfo::Path);
}

} // namespace Script
