#pragma once

#include "core/Prelude.h"

namespace Script {

/// A folder of pictures or recordings whose names may come from outside. One that would lead out of the
/// folder counts as missing; saving under it, like any save that fails, throws.
class MediaFolder {
public:
    explicit MediaFolder(std::string path) : _path(std::move(path)) {}

    /// These two return the name, which is a new one if none was given. A recording never replaces another.
    std::string SaveImage(std::span<const std::uint8_t> bytes, std::string name) const;
    std::string SaveSamples(std::span<const float> samples, std::string name) const;

    bool Contains(std::string_view name) const;
    std::optional<Bytes> Read(std::string_view name) const;
    std::optional<std::vector<float>> ReadSamples(std::string_view name) const;
    void Delete(std::string_view name) const;

private:
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    void Write(std::string_view name, std::span<const std::uint8_t> bytes) const;

    std::string _path;
};

} // namespace Script
