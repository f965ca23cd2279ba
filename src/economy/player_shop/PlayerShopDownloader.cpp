#include "economy/player_shop/PlayerShopDownloader.h"

#include "core/ui/UiEvents.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "levels/files/LevelPackage.h"
#include "net/messages/ShopMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

Ptr<PlayerShopUserData> ReadRecord() {
    return LocalStorageManager::GetInstance()->GetUserData<PlayerShopUserData>(
        LocalStorageFileName::PlayerShopFile);
}

void CopyPicture(const std::optional<std::string>& source, const std::string& name) {
    if (!source || !engine::Files::IsPlainName(name)) return;
    const std::string destination = LocalStorageManager::GetInstance()->GetUserImagePath(name);
    if (engine::Files::Exists(destination)) return;
    if (const std::optional<Bytes> bytes = engine::Files::Read(*source))
        engine::Files::TryReplace(destination, *bytes);
}

} // namespace

void PlayerShopDownloader::Download(std::int64_t id, const std::string& thumb, bool isLocked) {
    if (_isLoading) return;
    _userData = ReadRecord();
    if (_userData->HasItem(id)) {
        PromptText::ShowWithKey("player_shop_has_downloaded", PromptTextPosition::Up);
        return;
    }
    _id = id;
    _imageName = thumb;
    locked = isLocked;
    _isLoading = true;
    // The callback holds the downloader for as long as the request runs.
    _isLoading =
        NetManager::GetInstance()->SendGetRequest("/res/download", {{"resourceId", std::to_string(id)}},
                                                  {this, &PlayerShopDownloader::DownloadCallback});
}

void PlayerShopDownloader::Download(const PlayerShopServerData& itemData) {
    Download(itemData.id, itemData.imageLarge, itemData.playerShopLock == 1);
}

std::optional<Bytes> PlayerShopDownloader::GetDecompressBytes(std::span<const std::uint8_t> bytes) {
    try {
        return engine::Compression::Decompress(bytes, engine::Compression::Format::Gzip,
                                               player_shop::kLargestPackage);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PlayerShopDownloader::DownloadCallback(const engine::HttpResponse& request) {
    _isLoading = false;
    if (!request.error.empty()) {
        Alert::ShowWithKey("net_connect_error");
        return;
    }
    if (!request.IsSuccess()) return;
    auto read = player_shop::ReadPackage(request.body, LevelLimits::OfTheGame());
    if (const auto* refusal = std::get_if<LevelRefusal>(&read)) {
        engine::Log::Warning("goods {} are refused: {}", _id, refusal->detail);
        Alert::Show(refusal->Told());
        return;
    }
    auto& groups = std::get<List<Ptr<PlayerShopBlockGroupsData>>>(read);

    const auto item = Make<PlayerShopUserDataItem>();
    item->Id = _id;
    item->Thumb = _imageName + ".qvt";
    item->playerShopLock = locked;
    item->Groups = std::move(groups);
    // The seller chose these names: one that is not a plain file name keeps its group, without a picture.
    for (const Ptr<PlayerShopBlockGroupsData>& group : item->Groups)
        if (!group->Thumb.empty() && !engine::Files::IsPlainName(group->Thumb)) group->Thumb = nullptr;
    StoreThumb(*item);

    // Read again: another download may have saved its item since this one started.
    _userData = ReadRecord();
    _userData->AddItem(item);
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::PlayerShopFile, _userData);
    PromptText::ShowWithKey("player_shop_downloaded", PromptTextPosition::Up);
    DispatchEvent();
}

void PlayerShopDownloader::StoreThumb(const PlayerShopUserDataItem& item) {
    const std::string own = item.Thumb;
    CopyPicture(player_shop::CachePath(item.Groups.empty() ? own : std::string(item.Groups[0]->Thumb)), own);
    for (const Ptr<PlayerShopBlockGroupsData>& group : item.Groups)
        if (!group->Thumb.empty())
            CopyPicture(player_shop::CachePath(group->Thumb + FileExtension::PLAYER_SHOP_THUMB),
                        group->Thumb);
}

void PlayerShopDownloader::DispatchEvent() {
    UiEvents().DispatchEvent(PlayerShopEvent(PlayerShopEvent::PlayerShopDownloadComplete));
}

} // namespace Script
