#pragma once

#include "core/Prelude.h"
#include "levels/LevelType.h"

namespace Script {

/// The recordings and pictures in one level's folder. A name that would lead outside it counts as missing;
/// saving under such a name, like any save that fails, throws.
class LevelSourceHandler {
public:
    /// An empty id stands for the open level's. Without a type, the level is of the open level's.
    explicit LevelSourceHandler(const std::string& levelId = {});
    LevelSourceHandler(LevelType type, const std::string& levelId);

    /// The large thumbnail of each of the player's own levels that has one, by level id.
    static Map<std::string, Bytes> GetAllImages();

    std::string GetAudioDirectoryPath() const { return PathOf("audio", {}); }
    /// These two are empty for a name that leads outside.
    std::string GetImageDirectoryPath(std::string_view relativePath = {}) const {
        return PathOf("image", relativePath);
    }
    std::string GetImagePath(std::string_view name) const { return PathOf("image", name); }

    /// Returns the new file's name.
    std::string SaveAudio(std::span<const float> samples) const;
    std::optional<std::vector<float>> GetAudio(std::string_view name) const;
    void DeleteAudio(std::string_view name) const;

    /// Returns the name, which is a new one if none was given.
    std::string SaveImage(std::span<const std::uint8_t> bytes, std::string name = {}) const;
    std::optional<Bytes> GetImage(std::string_view name) const;
    void DeleteImage(std::string_view name) const;

private:
    std::string PathOf(std::string_view folder, std::string_view name) const;

    std::string _folder;
};

} // namespace Script
