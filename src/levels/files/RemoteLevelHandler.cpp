/*
 * Takes downloaded packages in, keeps the reasons for refusals, and sends changes of an uploaded
 * level to the server. A package is read and written into a folder of its own by `Receive`,
 * possibly on a worker, and `Keep` then moves that folder into the level's place and updates the
 * shared members. The stage read on arrival is held for the play, which takes it once through
 * `ReadIntactStage`; `IsCheckedAlready` can then confirm that very record.
 */
#include "levels/files/RemoteLevelHandler.h"

#include "core/application/GameApplication.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/ui/PromptRotation.h"

#include <filesystem>
#include <future>

namespace Script {

namespace {

constexpr float kLongestSpin = 10;

/// The reason for the player if the server refused, or its reply cannot be read.
std::optional<std::string> RefusalIn(const Bytes& reply) {
    try {
        const engine::Json answer = engine::Json::Parse(engine::AsText(reply));
        // Zero means that the server accepted, and gives no text. Any other code gives its
        // translated message, combined with what the reply's `reason` names.
        const int code = engine::FromJson<int>(answer["errCode"]);
        return code == 0 ? std::nullopt
                         : std::optional(WhatIsOver::Because(NetError::GetTranslateErrorMessage(code, ""),
                                                             WhatIsOver::FromNamed(answer["reason"])));
    } catch (const engine::Error& error) {
        return engine::Localization::Translate("解析数据出错:") + error.what();
    }
}

} // namespace

void RemoteLevelHandler::OnLoginSuccess() {
    LevelFileHandler::OnLoginSuccess();
    // What a game closed midway left on its way in or out is no level; what this one is still removing, it
    // finishes first.
    _leaving.clear();
    // Joined before `EnterSubFolder`, which keeps this folder beside the levels and not among
    // them.
    _arriving = JoinPath(_root, "arriving");
    std::error_code ignored;
    std::filesystem::remove_all(_arriving, ignored);
    EnterSubFolder("remote");
}

bool RemoteLevelHandler::PutInPlace(const std::string& folder, const std::string& written) {
    try {
        // `ReplaceFolder` hands back a path only if there was an older level to move away; a first
        // download has nothing to remove.
        if (const std::optional<engine::Path> old = engine::Files::ReplaceFolder(folder, written))
            GameApplication::Current().GetTaskExecutor()->StartTask(LetGo(old->string()));
        return true;
    } catch (const engine::Error& error) {
        engine::Log::Warning("Cannot unpack a level: {}", error.what());
        return false;
    }
}

engine::Task RemoteLevelHandler::LetGo(std::string old) {
    // Not before the frame that put the level in place is over: that frame only renames.
    co_await engine::NextFrame();
    // Destroying a future from `std::async` waits for its task. Only finished removals are dropped
    // here, since dropping a running one would hold up the frame.
    std::erase_if(_leaving, [](const std::future<void>& removal) {
        return removal.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The future has to be stored: as a discarded temporary it would wait for the whole removal on
    // this line.
    _leaving.push_back(std::async(std::launch::async, [old = std::move(old)] {
        std::error_code ignored;
        std::filesystem::remove_all(old, ignored);
    }));
}

RemoteLevelHandler::Arrival RemoteLevelHandler::Receive(std::span<const std::uint8_t> data,
                                                        const LevelLimits& limits, const std::string& id,
                                                        const std::string& aside) {
    Arrival arrival{ReadLevelPackage(data, limits)};
    auto* package = std::get_if<LevelPackage>(&arrival.read);
    // Without a folder to write to, the package is still read, and `written` stays empty.
    if (!package || aside.empty()) return arrival;
    try {
        package->info->RemoteId = id;
        // The info is written out again because it now carries the `RemoteId`. It replaces the
        // package's own entry of that name, while the other entries keep their bytes.
        const std::string info = engine::ToJsonText(package->info);
        for (const engine::Archive::Entry& entry : package->entries) {
            const std::span<const std::uint8_t> bytes =
                entry.name == LevelFileName::kInfo ? engine::AsBytes(info) : entry.bytes;
            // An entry name that leads out of `aside` has no confined path, so `value()` throws
            // and the whole level is given up.
            engine::Files::ReplaceInPieces(
                engine::Files::Confine(aside, entry.name).value(), [&](const auto& write) { write(bytes); },
                engine::Files::Access::Usual, engine::Files::Durability::Later);
        }
        // One sync for all the files, before the folder takes the level's place.
        engine::Files::SyncAll(aside);
        arrival.written = aside;
    } catch (const std::exception& error) {
        // Files already written are removed with the folder. `written` is still empty, by which
        // `Keep` sees the failure although `read` holds a package.
        engine::Log::Warning("Cannot unpack a level: {}", error.what());
        std::error_code ignored;
        std::filesystem::remove_all(aside, ignored);
    }
    // They are on the disk now, and would only be let go of in the frame.
    package->entries = {};
    return arrival;
}

// The counter gives each arrival its own folder, so two downloads of level 42 get, say, `42-1` and
// `42-2` and do not write into each other. It is a plain int: `SaveDownloadedLevel` calls this
// while building the worker's lambda, on the calling thread, and not inside the worker.
std::string RemoteLevelHandler::Aside(const std::string& id) {
    if (_arriving.empty() || GetLevelDirectoryPath(id).empty()) return "";
    return JoinPath(_arriving, fmt::format("{}-{}", id, ++_arrivals));
}

bool RemoteLevelHandler::SaveRemoteLevel(const std::string& id, std::span<const std::uint8_t> data,
                                         bool isOverrideExisting) {
    // A folder that exists counts as success without a look at the package, and an earlier refusal
    // stays as it is.
    if (!isOverrideExisting && IsLevelDirectoryExist(id)) return true;
    return Keep(id, Receive(data, LevelLimits::OfTheGame(), id, Aside(id)));
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first `co_await`.
engine::Task RemoteLevelHandler::SaveDownloadedLevel(std::string id, Bytes data, Action<bool> done) {
    // The reader asks nothing of the game but its limits, so it runs on a thread of its own, as the server's
    // check of an upload does, and so does the writing of what it takes.
    const auto receiving = std::make_shared<std::future<Arrival>>(
        std::async(std::launch::async, [data = std::move(data), limits = LevelLimits::OfTheGame(), id,
                                        aside = Aside(id)] { return Receive(data, limits, id, aside); }));
    // Never within the frame that asked, however soon the worker is done.
    co_await engine::NextFrame();
    // A wait of zero seconds only asks for the state, so no frame blocks on the worker. `Keep`
    // runs after this, back in the frames, as it changes members that have no lock.
    co_await engine::Until(
        [receiving] { return receiving->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    done(Keep(id, receiving->get()));
}

bool RemoteLevelHandler::Keep(const std::string& id, Arrival arrival) {
    // The old reason goes first, so that `Contains` below speaks of this package alone.
    _refusals.Remove(id);
    const std::string folder = GetLevelDirectoryPath(id);
    if (auto* refusal = std::get_if<LevelRefusal>(&arrival.read)) {
        engine::Log::Warning("Refused the package of level {}: {}", id, refusal->detail);
        _refusals.Add(id, std::move(*refusal));
    }
    // `PutInPlace` comes last because it alone changes the disk; it runs only if the id has a
    // folder, the package was accepted and its level was written.
    if (folder.empty() || _refusals.Contains(id) || arrival.written.empty() ||
        !PutInPlace(folder, arrival.written)) {
        std::error_code ignored;
        if (!arrival.written.empty()) std::filesystem::remove_all(arrival.written, ignored);
        // This also removes a copy from an earlier download, so after a failed replacement the
        // level is gone, not old.
        DeleteLevel(id);
        return false;
    }
    _readId = id;
    // `std::get` cannot throw here: a refusal has already returned above.
    _read = std::get<LevelPackage>(arrival.read).stage;
    _isReadChecked = true;
    return true;
}

void RemoteLevelHandler::DeleteLevel(const std::string& id) {
    // Otherwise the stage held in memory could still be played after its folder is gone.
    if (id == _readId) _read = nullptr;
    LevelHandlerBase::DeleteLevel(id);
}

Ptr<LevelStageData> RemoteLevelHandler::ReadIntactStage(const std::string& id) const {
    if (id != _readId || !_read) return LevelHandlerBase::ReadIntactStage(id);
    // Only a stage from a package is remembered as checked; one that `IsStageIntact` read from the
    // file is not.
    _checked = _isReadChecked ? _read : nullptr;
    // The record is given away once, and the next request for the same level reads the file again.
    return std::exchange(_read, nullptr);
}

bool RemoteLevelHandler::IsStageIntact(const std::string& id) const {
    // A failed read leaves `_read` null, so it is tried again on the next call. Asking about
    // another level replaces the stage held so far.
    if (id != _readId || !_read) {
        _readId = id;
        _read = LevelHandlerBase::ReadIntactStage(id);
        _isReadChecked = false;
    }
    return static_cast<bool>(_read);
}

bool RemoteLevelHandler::IsCheckedAlready(const Ptr<LevelStageData>& stage) const {
    // The exchange clears `_checked` whether or not it matches, so one arrival is confirmed at
    // most once. A null stage returns false and leaves it alone.
    return stage && std::exchange(_checked, nullptr) == stage;
}

void RemoteLevelHandler::ModifyRemoteInfo(const std::string& id, const std::string& desc,
                                          std::optional<Bytes> thumb,
                                          Action<bool, const std::string&> result) const {
    const Ptr<Uploader> uploader = NetManager::GetInstance()->SendUploadRequest(
        "game/editGame", {{"file_game_image_l", {LevelFileName::kLargeThumb, std::move(thumb)}}},
        {{"gameId", id}, {"description", desc}});
    // With no uploader, `result` is called before this method returns; otherwise it is called from
    // one of the events below.
    if (!uploader) return result(false, engine::Localization::Translate("网络连接不可用"));

    PromptRotation::Show(kLongestSpin);
    uploader->UploadErrorEvent += [result](const std::string& error) {
        PromptRotation::Hide();
        result(false, error);
    };
    uploader->UploadCompleteEvent += [result](const Bytes& reply) {
        PromptRotation::Hide();
        // A completed upload only means that a reply came. The reply decides the outcome, and
        // success passes an empty text.
        const std::optional<std::string> refusal = RefusalIn(reply);
        result(!refusal, refusal.value_or(""));
    };
}

} // namespace Script
