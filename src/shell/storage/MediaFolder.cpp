/*
 * Stores and reads pictures and raw recordings by name inside one folder. Each access resolves its
 * name through PathOf, which gives nothing for a name that leads outside; reads and deletes take
 * that as missing, while Write throws. Samples are kept as plain floats without a header, so a
 * file tells nothing about sample rate or channels.
 */
#include "shell/storage/MediaFolder.h"

#include "core/utils/IDGenerator.h"
#include "engine/files/Files.h"
#include "shell/storage/FileExtension.h"

#include <bit>

namespace Script {

using engine::Files;

static_assert(std::endian::native == std::endian::little, "recordings are stored as they lie in memory");

namespace {
std::string NewName(const char* extension) { return fmt::format("{}{}", IDGenerator::GetId(), extension); }
} // namespace

std::optional<engine::Path> MediaFolder::PathOf(std::string_view name) const {
    // An empty folder path matches no name, so it is not taken for the working directory.
    return _path.empty() ? std::nullopt : Files::Confine(_path, name);
}

void MediaFolder::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    const std::optional<engine::Path> file = PathOf(name);
    if (!file) engine::Fail("the name \"{}\" leads outside its folder", name);
    Files::Replace(*file, bytes);
}

std::string MediaFolder::SaveImage(std::span<const std::uint8_t> bytes, std::string name) const {
    if (name.empty()) name = NewName(FileExtension::IMAGE);
    Write(name, bytes);
    return name;
}

std::string MediaFolder::SaveSamples(std::span<const float> samples, std::string name) const {
    if (name.empty()) name = NewName(FileExtension::AUDIO);
    // Write replaces an existing file, so this check is what protects an earlier recording. A name
    // that leads outside passes here as missing and is then refused by Write.
    if (Contains(name)) engine::Fail("the recording \"{}\" exists already", name);
    Write(name, {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()});
    return name;
}

bool MediaFolder::Contains(std::string_view name) const {
    const std::optional<engine::Path> file = PathOf(name);
    return file && Files::Exists(*file);
}

std::optional<Bytes> MediaFolder::Read(std::string_view name) const {
    // Contains has already resolved the name, so the second PathOf can be dereferenced.
    return Contains(name) ? Files::Read(*PathOf(name)) : std::nullopt;
}

std::optional<std::vector<float>> MediaFolder::ReadSamples(std::string_view name) const {
    const std::optional<Bytes> bytes = Read(name);
    if (!bytes) return std::nullopt;
    // The division drops an incomplete sample at the end: 10 bytes give 2 samples, and 8 bytes are
    // copied. An empty file gives an empty list, not a missing one.
    std::vector<float> samples(bytes->size() / sizeof(float));
    std::copy_n(bytes->data(), samples.size() * sizeof(float),
                reinterpret_cast<std::uint8_t*>(samples.data()));
    return samples;
}

void MediaFolder::Delete(std::string_view name) const {
    if (Contains(name)) std::filesystem::remove(*PathOf(name));
}

} // namespace Script
