#include "levels/files/RemoteLevelHandler.h"

#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/PromptRotation.h"

#include <future>

namespace Script {

namespace {

constexpr float kLongestSpin = 10;

/// The reason for the player if the server refused, or its reply cannot be read.
std::optional<std::string> RefusalIn(const Bytes& reply) {
    try {
        const int code = engine::FromJson<int>(engine::Json::Parse(engine::AsText(reply))["errCode"]);
        return code == 0 ? std::nullopt : std::optional(NetError::GetTranslateErrorMessage(code, ""));
    } catch (const engine::Error& error) {
        return engine::Localization::Translate("解析数据出错:") + error.what();
    }
}

} // namespace

void RemoteLevelHandler::OnLoginSuccess() {
    LevelFileHandler::OnLoginSuccess();
    EnterSubFolder("remote");
}

bool RemoteLevelHandler::Unpack(const LevelPackage& package, const std::string& folder) const {
    try {
        for (const engine::Archive::Entry& entry : package.entries)
            engine::Files::Replace(engine::Files::Confine(folder, entry.name).value(), entry.bytes);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("Cannot unpack a level: {}", error.what());
        return false;
    }
}

bool RemoteLevelHandler::SaveRemoteLevel(const std::string& id, std::span<const std::uint8_t> data,
                                         bool isOverrideExisting) {
    if (!isOverrideExisting && IsLevelDirectoryExist(id)) return true;
    return Keep(id, ReadLevelPackage(data, LevelLimits::OfTheGame()));
}

engine::Task RemoteLevelHandler::SaveDownloadedLevel(std::string id, Bytes data, Action<bool> done) {
    // The reader asks nothing of the game but its limits, so it runs on a thread of its own, as the server's
    // check of an upload does.
    const auto reading = std::make_shared<std::future<std::variant<LevelPackage, LevelRefusal>>>(
        std::async(std::launch::async, [data = std::move(data), limits = LevelLimits::OfTheGame()] {
            return ReadLevelPackage(data, limits);
        }));
    // Never within the frame that asked, however soon the worker is done.
    co_await engine::NextFrame();
    co_await engine::Until(
        [reading] { return reading->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    done(Keep(id, reading->get()));
}

bool RemoteLevelHandler::Keep(const std::string& id, std::variant<LevelPackage, LevelRefusal> read) {
    _refusals.Remove(id);
    const std::string folder = GetLevelDirectoryPath(id);
    if (auto* refusal = std::get_if<LevelRefusal>(&read)) {
        engine::Log::Warning("Refused the package of level {}: {}", id, refusal->detail);
        _refusals.Add(id, std::move(*refusal));
    }
    if (folder.empty() || _refusals.Contains(id) || !Unpack(std::get<LevelPackage>(read), folder)) {
        DeleteLevel(id);
        return false;
    }
    if (IsFileIntact<LevelInfo>(id, LevelFileName::kInfo)) {
        const Ptr<LevelInfo> info = GetLevelInfo(id);
        info->RemoteId = id;
        SaveLevelFile(LevelFileName::kInfo, id, info);
    }
    _readId = id;
    _read = std::get<LevelPackage>(read).stage;
    _isReadChecked = true;
    return true;
}

void RemoteLevelHandler::DeleteLevel(const std::string& id) {
    if (id == _readId) _read = nullptr;
    LevelHandlerBase::DeleteLevel(id);
}

Ptr<LevelStageData> RemoteLevelHandler::ReadIntactStage(const std::string& id) const {
    if (id != _readId || !_read) return LevelHandlerBase::ReadIntactStage(id);
    _checked = _isReadChecked ? _read : nullptr;
    return std::exchange(_read, nullptr);
}

bool RemoteLevelHandler::IsStageIntact(const std::string& id) const {
    if (id != _readId || !_read) {
        _readId = id;
        _read = LevelHandlerBase::ReadIntactStage(id);
        _isReadChecked = false;
    }
    return static_cast<bool>(_read);
}

bool RemoteLevelHandler::IsCheckedAlready(const Ptr<LevelStageData>& stage) const {
    return stage && std::exchange(_checked, nullptr) == stage;
}

void RemoteLevelHandler::ModifyRemoteInfo(const std::string& id, const std::string& desc,
                                          std::optional<Bytes> thumb,
                                          Action<bool, const std::string&> result) const {
    const Ptr<Uploader> uploader = NetManager::GetInstance()->SendUploadRequest(
        "game/editGame", {{"file_game_image_l", {LevelFileName::kLargeThumb, std::move(thumb)}}},
        {{"gameId", id}, {"description", desc}});
    if (!uploader) return result(false, engine::Localization::Translate("网络连接不可用"));

    PromptRotation::Show(kLongestSpin);
    uploader->UploadErrorEvent += [result](const std::string& error) {
        PromptRotation::Hide();
        result(false, error);
    };
    uploader->UploadCompleteEvent += [result](const Bytes& reply) {
        PromptRotation::Hide();
        const std::optional<std::string> refusal = RefusalIn(reply);
        result(!refusal, refusal.value_or(""));
    };
}

} // namespace Script
