#pragma once

#include "levels/files/LevelHandlerBase.h"
#include "levels/files/LevelPackage.h"

#include "engine/scene/Task.h"

#include <future>

namespace Script {

/// The levels that have been downloaded.
class RemoteLevelHandler : public LevelHandlerBase {
public:
    /// Unpacks a level's package once it has read the whole of it as the game will. One that it refuses, or
    /// that cannot be written, leaves no folder, and the reason stays until the level is next saved. The
    /// level is written beside its folder and put in its place whole, so that a game closed midway leaves
    /// none.
    bool SaveRemoteLevel(const std::string& id, std::span<const std::uint8_t> data, bool isOverrideExisting);
    /// The same for a download, read, checked and written on a worker while the frames go on; in a later
    /// frame it puts the level in place, or keeps its reason, and tells `done` whether it took it.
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
    /// A package on its way in: as it was read, and the folder into which its level was written whole.
    struct Arrival {
        std::variant<LevelPackage, LevelRefusal> read;
        /// Empty if the package was refused or its level could not be written.
        std::string written;
    };
    /// Reads the package and writes the level that it takes into the folder `aside`, if one is given, with
    /// the level's id in its record. Usable on any thread.
    static Arrival Receive(std::span<const std::uint8_t> data, const LevelLimits& limits,
                           const std::string& id, const std::string& aside);
    /// A new folder in which a package of that level may be written on its way in; none for an id that
    /// names no level's folder.
    std::string Aside(const std::string& id);
    /// Puts the level in its place as it arrived, or keeps the reason it was refused.
    bool Keep(const std::string& id, Arrival arrival);
    /// Moves the level written whole into its folder, and the level it replaces out of the way, to be
    /// removed on a worker. False, with a warning, if it cannot.
    bool PutInPlace(const std::string& folder, const std::string& written);
    /// Removes, on a worker, a level that another took the place of: it may hold thousands of files.
    engine::Task LetGo(std::string old);

    /// Beside the root, so that nothing in it is taken for a level.
    std::string _arriving;
    int _arrivals = 0;
    /// The removals under way of levels that others took the place of; their folders are in `_arriving`.
    std::vector<std::future<void>> _leaving;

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
