/*
 * Hands out sprites for image files from one cache per image type, and reads and writes the
 * folders for cached images and audio. The caches and the latest player icon live in one shared
 * state that the static methods reach through State. Thumbnails of online lists bypass it and go
 * to SentPictures. Saving and reading build their paths through the same helpers, so a name
 * refused for one is refused for the other.
 */
#include "net/resources/ResourceModule.h"

#include "core/utils/ImageUtil.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"
#include "net/resources/ImageCacheHandle.h"
#include "net/resources/SentPictures.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/PortraitConfigData.h"
#include "shell/config/tables/ProducerLevelConfigData.h"

namespace Script {
namespace {

using engine::Files;
using SpritePtr = ResourceModule::SpritePtr;

constexpr int kLongestAudioName = 99;

struct SharedState {
    Map<ImageCacheType, ImageCacheHandle> imageHandle;
    std::string playerIconPath;
    SpritePtr playerIconSprite;

    SharedState() {
        using enum ImageCacheType;
        // Every type but RemoteInterface gets a cache here, so CreateSprite finds one for each of
        // these without an earlier CreateCache.
        for (const ImageCacheType type :
             {AdventureInterface, Other, Level, PlayerIcon, SourceMaterial, Shop, CustomModule, Background})
            imageHandle.Add(type, ImageCacheHandle());
    }
};

SharedState& State() { return engine::RunState<SharedState>(); }

std::string AudioPath(const std::string& name) {
    return GameConfigData::GetAudioCacheFolderPath(name).value_or("");
}

// An empty path stands for a name that was refused, so it is turned down before anything is
// written. Missing data also gives false and leaves an existing file as it is.
bool Save(const std::optional<Bytes>& data, const std::string& path) {
    return data && !path.empty() && Files::TryReplace(path, *data);
}

/// The icons of an enumeration whose values count from 1.
SpritePtr NumberedIcon(const char* folder, const List<const char*>& names, auto value) {
    // A scoped enumeration has no arithmetic, hence the cast. For currencies, value 1 becomes
    // index 0 and gives "diamond", and value 2 gives "coin"; a value without a name gives a null
    // sprite.
    const long long index = static_cast<long long>(value) - 1;
    return names.HasIndex(index) ? ResourceModule::GetInternallySprite(JoinPath(folder, names[index]))
                                 : nullptr;
}

} // namespace

// Makes both cache folders before anything is saved there, and ties the level pictures to the
// level: leaving the editor or a played level drops them.
void ResourceModule::OnInited() {
    CheckAndCreate(AudioPath(""));
    CheckAndCreate(GetImagePathFromCache(""));
    LevelManager::GetInstance()->LevelEditQuitEvent += &ClearLevelImageCache;
    LevelManager::GetInstance()->LevelPlayQuitEvent += &ClearLevelImageCache;
}

// Looks the cache up with At, so the type must already have one. RemoveSprite and ClearCache use
// Find instead and accept a type without a cache.
SpritePtr ResourceModule::CreateSprite(ImageCacheType type, const std::string& path, Rect rect) {
    return State().imageHandle.At(type).CreatSprite(path, rect);
}

SpritePtr ResourceModule::CreateUISprite(const std::string& path, Rect rect) {
    return CreateSprite(ImageCacheType::Other, path, rect);
}

SpritePtr ResourceModule::CreateAdventureUISprite(const std::string& path, Rect rect) {
    return CreateSprite(ImageCacheType::AdventureInterface, path, rect);
}

SpritePtr ResourceModule::CreateLevelSprite(const std::string& path, Rect rect) {
    return CreateSprite(ImageCacheType::Level, path, rect);
}

TaskHandle ResourceModule::CreateRemoteLevelSprite(const std::string& path, Ref<engine::Image> thumb,
                                                   SpritePtr placeholder) {
    return SentPictures::Show(std::move(thumb), path, std::move(placeholder));
}

void ResourceModule::RemoveRemoteLevelSpriteCache(const std::string& path) { SentPictures::Forget(path); }

SpritePtr ResourceModule::CreatePlayerIcon(const std::string& path, Rect rect) {
    SharedState& state = State();
    // Only the path is compared, so a repeated path returns the kept sprite without touching the
    // file, whatever rectangle is passed.
    if (path == state.playerIconPath) return state.playerIconSprite;
    // Returning before the state changes leaves the previous icon in place when the new file is
    // missing.
    if (!Files::Exists(path)) return {};
    state.playerIconPath = path;
    return state.playerIconSprite = ImageUtil::CreateSprite(engine::Path(path), rect);
}

void ResourceModule::CreateCache(ImageCacheType type, int capacity) {
    // TryAdd keeps an existing cache and its capacity, so the capacity given here counts only for
    // a type that the SharedState constructor left out, or for none.
    State().imageHandle.TryAdd(type, ImageCacheHandle(capacity));
}

bool ResourceModule::RemoveSprite(ImageCacheType type, const std::string& path) {
    ImageCacheHandle* cache = State().imageHandle.Find(type);
    return cache && cache->Remove(path);
}

void ResourceModule::ClearCache(ImageCacheType type) {
    if (ImageCacheHandle* cache = State().imageHandle.Find(type)) cache->ClearAll();
}

// Level pictures are held in two places, the Level cache here and SentPictures, and both have to
// be emptied.
void ResourceModule::ClearLevelImageCache() {
    ClearCache(ImageCacheType::Level);
    SentPictures::ForgetLevelPictures();
}

SpritePtr ResourceModule::GetInternallySprite(const std::string& path) {
    return engine::Resources().Load<engine::Sprite>(path);
}

SpritePtr ResourceModule::GetCurrencyIcon(CurrencyType currencyType) {
    return NumberedIcon(CURRECY_ROOT, {"diamond", "coin"}, currencyType);
}

SpritePtr ResourceModule::GetRewardIcon(RewardType rewardType) {
    return NumberedIcon(REWARD_ROOT, {"rewardEnable", "rewardDisable", "commonReward"}, rewardType);
}

// Goes through CreatePlayerIcon, so the portrait takes the single place kept for the latest icon.
// The fallback to the first entry needs a table with at least one portrait.
void ResourceModule::SetPortrait(std::string_view icon, engine::Image& image) {
    const auto portraits =
        DataConfigManager::GetInstance()->GetConfigData<PortraitConfigData>("portrait_data");
    const Ptr<PortraitData> chosen = portraits->GetPortrait(icon);
    const std::string path =
        GameConfigData::GetPortraitPath((chosen ? chosen : portraits->datas.front())->IconPath);
    image.SetSprite(CreatePlayerIcon(path, image.Rectangle().LocalRect()));
}

void ResourceModule::SetProducerHeadIconByLevel(int level, Ref<engine::Image> image) {
    const auto table =
        DataConfigManager::GetInstance()->GetConfigData<ProducerLevelConfigData>("producerLevel_data");
    // ValueOr yields a null row for a level that is not in the table, which the next line tests.
    const Ptr<ProducerLevelConfigItem> row = table->GetAllProducerLevelData().ValueOr(level);
    if (!row) return;
    const std::string path = GameConfigData::GetImageRootPath(fmt::format("Producer/{}", row->BuilderRank));
    // The sprite lands in the cache of type Other, so ClearUIImageCache drops it along with the
    // other interface images.
    image->SetSprite(CreateUISprite(path, image->Rectangle().LocalRect()));
}

bool ResourceModule::SaveImageToCache(const std::optional<Bytes>& data, const std::string& fileName,
                                      const std::string& extension) {
    return Save(data, GetImagePathFromCache(fileName + extension));
}

bool ResourceModule::SaveAudioToCache(const std::optional<Bytes>& data, const std::string& fileName,
                                      const std::string& extension) {
    // The extension is joined on before the cut and counts towards the limit: a name of 97
    // characters with a 4-character extension makes 101, and the last two are dropped.
    return Save(data, AudioPath(engine::unicode::Substring(fileName + extension, 0, kLongestAudioName)));
}

std::optional<Bytes> ResourceModule::GetImageFromCache(const std::string& name) {
    return Files::Read(GetImagePathFromCache(name));
}

// Uses the name as given, so it has to include the extension and match the name under which the
// file was stored.
std::optional<Bytes> ResourceModule::GetAudioFromCache(const std::string& name) {
    return Files::Read(AudioPath(name));
}

bool ResourceModule::IsImageInCache(const std::string& name) {
    return Files::Exists(GetImagePathFromCache(name));
}

bool ResourceModule::IsAudioInCache(const std::string& name) { return Files::Exists(AudioPath(name)); }

std::string ResourceModule::GetImagePathFromCache(const std::string& name) {
    return GameConfigData::GetImageCacheFolerPath(name).value_or("");
}

// A folder that already exists is no error. With the error code a failure does not throw, so it is
// logged and start-up goes on.
void ResourceModule::CheckAndCreate(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) engine::Log::Warning("cannot make the folder {}: {}", folder, error.message());
}

} // namespace Script
