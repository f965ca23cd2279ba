#pragma once

#include "levels/files/LevelHandlerBase.h"
#include "levels/files/LevelPackage.h"

#include "engine/scene/Task.h"

namespace Script {

/// The levels that have been downloaded.
class RemoteLevelHandler : public LevelHandlerBase {
public:
    /// Unpacks a level's package once it has read the whole of it as the game will. One that it refuses, or
    /// that cannot be written, leaves no folder, and the reason stays until the level is next saved.
    bool SaveRemoteLevel(const std::string& id, std::span<const std::uint8_t> data, bool isOverrideExisting);
    /// The same for a download, read and checked on a worker while the frames go on; in a later frame it
    /// keeps the level, or its reason, and tells `done` whether it took it.
    engine::Task SaveDownloadedLevel(std::string id, Bytes data, Action<bool> done);
    /// Why the package of that level was refused, if it was.
    const LevelRefusal* RefusalOf(const std::string& id) const { return _refusals.Find(id); }
    /// Changes an uploaded level on the server. A failure comes with a text for the player.
    void ModifyRemoteInfo(const std::string& id, const std::string& desc, std::optional<Bytes> thumb,
                          Action<bool, const std::string&> result) const;

    void DeleteLevel(const std::string& id) override;
    bool IsCheckedAlready(const Ptr<LevelStageData>& stage) const override;

protected:
    void OnLoginSuccess() override;
    Ptr<LevelStageData> ReadIntactStage(const std::string& id) const override;
    bool IsStageIntact(const std::string& id) const override;

private:
    bool Unpack(const LevelPackage& package, const std::string& folder) const;
    /// Keeps the level as its package was read, or the reason it was refused.
    bool Keep(const std::string& id, std::variant<LevelPackage, LevelRefusal> read);

    Map<std::string, LevelRefusal> _refusals;
    /// The stage's record of the level that is on its way to play, as it was read whole: from its package on
    /// arrival, or from its file at the first check. The play takes it, so that a large level is read once.
    mutable std::string _readId;
    mutable Ptr<LevelStageData> _read;
    /// Whether `_read` is its package's, which was checked as it was read.
    mutable bool _isReadChecked = false;
    /// The package's record once the play has taken it.
    mutable Ptr<LevelStageData> _checked;
};

} // namespace Script
