#pragma once

#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/scene/Task.h"

#include <functional>
#include <memory>

namespace Script::player_shop {

/// The pictures of goods by name, the goods' own first, as their icon bundle holds them.
using IconBundle = std::shared_ptr<const List<IconPair>>;

/// The icon bundles that the shop keeps of goods in the picture cache, each read on a worker, and once while
/// it is among the latest few: a page of rows shown again reads none of them again.
class IconBundles {
public:
    static constexpr int kHeld = 16;

    /// Whether the cache holds the goods' bundle and their own picture, as a row that has fetched them leaves
    /// them.
    static bool AreCached(const std::string& goods);
    /// Hands the goods' cached bundle to `done` once it is read, on the main thread: the goods' own picture
    /// alone where the file is no bundle, and nothing where it is gone. Stopping the handle tells it nothing.
    static TaskHandle Read(const std::string& goods, std::function<void(const IconBundle&)> done);
    /// Keeps a bundle just fetched in the cache, with the goods' own picture apart, on a worker, and hands it
    /// to `done` on the main thread as `Read` would; the pictures of the goods' groups that the cache held
    /// apart are let go of, to be kept again from it as they are shown. It is stored whatever happens to the
    /// caller meanwhile.
    static void Store(const std::string& goods, Bytes bundle, std::function<void(const IconBundle&)> done);
    /// Lets go of what is held of the goods' bundle.
    static void Forget(const std::string& goods);
    /// How often the goods' bundle has been read since the start, for a check that each is read once.
    static int Reads(const std::string& goods);
};

} // namespace Script::player_shop
