#include "economy/player_shop/PlayerShopDownloader.h"

#include "core/ui/UiEvents.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "levels/files/LevelPackage.h"
#include "net/messages/ShopMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/SentPictures.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

/// What follows the goods' picture name in the name of the goods' own picture in the buyer's folder.
constexpr std::string_view kOwnExtension = ".qvt";

Ptr<PlayerShopUserData> ReadRecord() {
    return LocalStorageManager::GetInstance()->GetUserData<PlayerShopUserData>(
        LocalStorageFileName::PlayerShopFile);
}

/// Copies another player's picture into the buyer's image folder, unless a picture of that name is there or
/// the game would not show it.
void CopyPicture(const std::optional<Bytes>& picture, const std::string& name) {
    if (!picture || !engine::Files::IsPlainName(name)) return;
    const std::string destination = LocalStorageManager::GetInstance()->GetUserImagePath(name);
    if (engine::Files::Exists(destination)) return;
    if (!SentPictures::Takes(*picture)) {
        engine::Log::Warning("the bought picture {} is not kept: it is no picture within a level's bounds",
                             name);
        return;
    }
    engine::Files::TryReplace(destination, *picture);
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
    item->Thumb = _imageName + std::string(kOwnExtension);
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
    const auto cached = [](const std::string& name) {
        const std::optional<std::string> path = player_shop::CachePath(name);
        return path ? engine::Files::Read(*path) : std::nullopt;
    };
    CopyPicture(cached(item.Groups.empty() ? own : std::string(item.Groups[0]->Thumb)), own);
    // The shop keeps apart only the pictures that it has shown; the others are in the goods' bundle.
    std::optional<List<player_shop::IconPair>> bundle;
    const auto inTheBundle = [&](const std::string& name) -> std::optional<Bytes> {
        if (!bundle) {
            const std::string goods =
                own.ends_with(kOwnExtension) ? own.substr(0, own.size() - kOwnExtension.size()) : own;
            const std::optional<Bytes> file = cached(goods + FileExtension::PLAYER_SHOP_LIB_THUMB);
            bundle = file ? player_shop::ParseIconBundle(*file) : std::nullopt;
            if (!bundle) bundle.emplace();
        }
        const auto found = std::ranges::find(*bundle, name, &player_shop::IconPair::first);
        return found != bundle->end() && !found->second.empty() ? std::optional(found->second) : std::nullopt;
    };
    for (const Ptr<PlayerShopBlockGroupsData>& group : item.Groups) {
        if (group->Thumb.empty()) continue;
        const std::string name = group->Thumb;
        std::optional<Bytes> picture = cached(name + FileExtension::PLAYER_SHOP_THUMB);
        CopyPicture(picture ? picture : inTheBundle(name), name);
    }
}

void PlayerShopDownloader::DispatchEvent() {
    UiEvents().DispatchEvent(PlayerShopEvent(PlayerShopEvent::PlayerShopDownloadComplete));
}

} // namespace Script
