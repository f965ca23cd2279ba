#pragma once

#include "core/Prelude.h"

namespace engine {
class Sprite;
}

namespace Script {

/// Sprites of image files, by path. The oldest goes first, however recently it was used.
class ImageCacheHandle {
public:
    /// A capacity of 0 or less is unbounded.
    explicit ImageCacheHandle(int capacity = 0) : _capacity(capacity) {}

    /// Empty if there is no such file, even when its sprite is cached. Room is made before the new sprite is
    /// added, so the cache can hold one more than its capacity.
    Ptr<engine::Sprite> CreatSprite(const std::string& path, Rect rect);
    bool Remove(const std::string& path) { return _sprites.Remove(path); }
    void ClearAll() { _sprites.clear(); }
    void SetCapacity(int capacity) { _capacity = capacity; }
    void CheckCapacity();

private:
    Map<std::string, Ptr<engine::Sprite>> _sprites;
    int _capacity;
};

} // namespace Script
