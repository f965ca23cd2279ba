/*
 * Loads a sprite at the first request for its path and hands out the same one afterwards, even if
 * a later call passes another rectangle.
 */
#include "net/resources/ImageCacheHandle.h"

#include "core/utils/ImageUtil.h"
#include "engine/files/Files.h"

namespace Script {

Ptr<engine::Sprite> ImageCacheHandle::CreatSprite(const std::string& path, Rect rect) {
    if (!engine::Files::Exists(path)) return {};
    CheckCapacity();
    if (const auto* cached = _sprites.Find(path)) return *cached;
    const Ptr<engine::Sprite> sprite = ImageUtil::CreateSprite(engine::Path(path), rect);
    return sprite ? _sprites.Add(path, sprite) : sprite;
}

// With a capacity of 2, a third sprite may stay until the next check. The key is copied, since
// removal destroys the entry that holds it.
void ImageCacheHandle::CheckCapacity() {
    while (_capacity > 0 && _sprites.Count() > _capacity) Remove(std::string(_sprites.begin()->first));
}

} // namespace Script
