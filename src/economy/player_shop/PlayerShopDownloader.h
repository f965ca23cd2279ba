#pragma once

#include "core/Prelude.h"

namespace engine {
struct HttpResponse;
}

namespace Script {

class PlayerShopUserData;
struct PlayerShopServerData;
struct PlayerShopUserDataItem;

/// Fetches one bought goods item, records it in "player_shop_data" for the editor's palette and raises
/// "player_shop_download_complete". A fresh one serves each download.
class PlayerShopDownloader : public Counted {
public:
    void Download(std::int64_t id, const std::string& thumb, bool locked);
    void Download(const PlayerShopServerData& itemData);
    void DownloadCallback(const engine::HttpResponse& request);
    /// Copies the pictures of a recorded item from the thumbnail cache into the buyer's image folder.
    static void StoreThumb(const PlayerShopUserDataItem& item);
    static void DispatchEvent();
    /// Nothing for bytes that are not a gzip stream, or that unpack to too much.
    static std::optional<Bytes> GetDecompressBytes(std::span<const std::uint8_t> bytes);

private:
    std::int64_t _id = 0;
    std::string _imageName;
    Ptr<PlayerShopUserData> _userData;
    bool _isLoading = false;
    bool locked = false;
};

} // namespace Script
