#include "audio/AudioManager.h"
#include "core/utils/IDGenerator.h"
#include "core/utils/SystemUtil.h"
#include "engine/files/Files.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/LocalStorageManager.h"

#include <bit>

namespace Script {

namespace {

using engine::Files;
namespace fs = std::filesystem;

static_assert(std::endian::native == std::endian::little, "samples are stored as they lie in memory");

std::optional<fs::path> FindFile(const std::string& folder, std::string_view name) {
    const std::optional<fs::path> file = Files::Confine(folder, name);
    return file && Files::Exists(*file) ? file : std::nullopt;
}

std::optional<Bytes> ReadFile(const std::string& folder, std::string_view name) {
    const std::optional<fs::path> file = FindFile(folder, name);
    return file ? Files::Read(*file) : std::nullopt;
}

void DeleteFile(const std::string& folder, std::string_view name) {
    if (const std::optional<fs::path> file = FindFile(folder, name)) fs::remove(*file);
}

std::string NewName(const char* extension) { return fmt::format("{}{}", IDGenerator::GetId(), extension); }

} // namespace

std::string LocalStorageManager::SaveUserImage(std::span<const std::uint8_t> bytes, std::string name) const {
    if (name.empty()) name = NewName(FileExtension::IMAGE);
    Files::Replace(GetUserImagePath(name), bytes);
    return name;
}

std::optional<Bytes> LocalStorageManager::GetUserImage(std::string_view name) const {
    return ReadFile(GetUserImagePath(), name);
}

void LocalStorageManager::DeleteUserImage(std::string_view name) const {
    DeleteFile(GetUserImagePath(), name);
}

std::string LocalStorageManager::SaveAudio(std::span<const float> samples, std::string name) const {
    if (name.empty()) name = NewName(FileExtension::AUDIO);
    if (IsAudioExist(name)) engine::Fail("the audio file \"{}\" already exists", name);
    Files::Replace(GetUserAudioPath(name),
                   std::span(reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()));
    return name;
}

std::optional<std::vector<float>> LocalStorageManager::GetAudio(std::string_view name) const {
    const std::optional<Bytes> bytes = ReadFile(GetUserAudioPath(), name);
    if (!bytes) return std::nullopt;
    std::vector<float> samples(bytes->size() / sizeof(float));
    std::copy_n(bytes->data(), samples.size() * sizeof(float),
                reinterpret_cast<std::uint8_t*>(samples.data()));
    return samples;
}

bool LocalStorageManager::IsAudioExist(std::string_view name) const {
    return FindFile(GetUserAudioPath(), name).has_value();
}

void LocalStorageManager::DeleteUserAudio(std::string_view name) const {
    DeleteFile(GetUserAudioPath(), name);
}

std::int64_t LocalStorageManager::GetAllUserAudioSize() const {
    return SystemUtil::GetDirectorySize(GetUserAudioPath());
}

void LocalStorageManager::DeleteAllUserAudio() const {
    fs::remove_all(GetUserAudioPath());
    fs::create_directories(GetUserAudioPath());
    AudioManager::GetInstance()->DeleteAllLocalAudio();
    ClearAllUserAudioEvent();
}

} // namespace Script
