#pragma once

#include "engine/scene/Task.h"
#include "shell/game/GameModuleBase.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Script {

enum class CurrencyType;
enum class RewardType;

enum class ImageCacheType {
    Other,
    AdventureInterface,
    Level,
    /// The online lists' thumbnails, which other players send: held by `SentPictures`, not by a cache here.
    RemoteInterface,
    Shop,
    SourceMaterial,
    PlayerIcon,
    CustomModule,
    Background
};

/// Turns image files into sprites and keeps them, and minds the cache folders for downloaded images and
/// music.
class ResourceModule : public GameModuleBase {
public:
    using SpritePtr = Ptr<engine::Sprite>;

    static constexpr const char* THUMB_ROOT = "thumbs";
    static constexpr const char* CURRECY_ROOT = "thumbs/currency";
    static constexpr const char* REWARD_ROOT = "thumbs/reward";

    /// All of these are empty when there is no file at the path. The rectangle sizes the sprite of a damaged
    /// one.
    static SpritePtr CreateSprite(ImageCacheType type, const std::string& path, Rect rect);
    static SpritePtr CreateUISprite(const std::string& path, Rect rect = {0, 0, 1, 1});
    static SpritePtr CreateAdventureUISprite(const std::string& path, Rect rect);
    static SpritePtr CreateLevelSprite(const std::string& path, Rect rect);
    /// An online list's thumbnail, another player's picture: the placeholder on the image at once, and the
    /// picture of the file once it is read aside at the size at which the image draws it (`SentPictures`).
    /// Stopping the handle leaves the image as it is.
    static TaskHandle CreateRemoteLevelSprite(const std::string& path, Ref<engine::Image> thumb,
                                              SpritePtr placeholder);
    static void RemoveRemoteLevelSpriteCache(const std::string& path);
    /// Keeps only the latest, outside the caches.
    static SpritePtr CreatePlayerIcon(const std::string& path, Rect rect);

    /// Does nothing for a type that has a cache.
    static void CreateCache(ImageCacheType type, int capacity);
    /// Whether the path was in that cache.
    static bool RemoveSprite(ImageCacheType type, const std::string& path);
    static void ClearUIPath(const std::string& path) { RemoveSprite(ImageCacheType::Other, path); }
    static void ClearCache(ImageCacheType type);
    static void ClearUIImageCache() { ClearCache(ImageCacheType::Other); }
    static void ClearLevelImageCache();

    /// Built-in sprites; empty for one that does not exist.
    static SpritePtr GetInternallySprite(const std::string& path);
    static SpritePtr GetCurrencyIcon(CurrencyType currencyType);
    static SpritePtr GetRewardIcon(RewardType rewardType);
    /// Leaves the image as it is for a level that the table lacks.
    static void SetProducerHeadIconByLevel(int level, Ref<engine::Image> image);
    /// The first portrait stands in for an unknown one.
    static void SetPortrait(std::string_view icon, engine::Image& image);

    /// A name that would leave its cache folder is never written, and counts as absent.
    static bool SaveImageToCache(const std::optional<Bytes>& data, const std::string& fileName,
                                 const std::string& extension = {});
    /// Keeps only the first 99 characters of the name and its extension.
    static bool SaveAudioToCache(const std::optional<Bytes>& data, const std::string& fileName,
                                 const std::string& extension = {});
    static std::optional<Bytes> GetImageFromCache(const std::string& name);
    static std::optional<Bytes> GetAudioFromCache(const std::string& name);
    static bool IsImageInCache(const std::string& name);
    static bool IsAudioInCache(const std::string& name);
    /// Empty for a name that would leave the folder.
    static std::string GetImagePathFromCache(const std::string& name);
    static void CheckAndCreate(const std::string& folder);

protected:
    void OnInited() override;
};

} // namespace Script
