#pragma once

#include "levels/files/LevelHandlerBase.h"

namespace Script {

/// The levels that have been downloaded.
class RemoteLevelHandler : public LevelHandlerBase {
public:
    static bool Decompress(std::span<const std::uint8_t> fileData, const std::string& targetPath);
    /// Unpacks a level's package. One that cannot be unpacked leaves no folder.
    bool SaveRemoteLevel(const std::string& id, std::span<const std::uint8_t> data, bool isOverrideExisting);
    /// Changes an uploaded level on the server. A failure comes with a text for the player.
    void ModifyRemoteInfo(const std::string& id, const std::string& desc, std::optional<Bytes> thumb,
                          Action<bool, const std::string&> result) const;

protected:
    void OnLoginSuccess() override;
};

} // namespace Script
