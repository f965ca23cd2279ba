#pragma once

#include "core/Prelude.h"
#include "engine/scene/Task.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Script {

/// The pictures that other players send, shown on images: a level's cover, the icons of goods. Each file is
/// read once, on a worker, at most at the size at which the images draw it, and kept so while it is among
/// the latest few; one that the game would not take as a level's picture is never decoded.
class SentPictures {
public:
    /// The most held at once, each at the size that it is drawn at.
    static constexpr int kHeld = 64;

    /// Puts the placeholder on the image, and the picture of the file at `path` once it is read. For a file
    /// that is missing, damaged or past a level's picture's bounds, the placeholder stays. Stopping the
    /// handle, or the image going, leaves the image as it is.
    static TaskHandle Show(Ref<engine::Image> image, std::string path, Ptr<engine::Sprite> placeholder);
    /// Lets go of what is held of a file that has changed.
    static void Forget(const std::string& path);
    /// How often the file has been read since the start, for a check that each is read once.
    static int Reads(const std::string& path);
};

} // namespace Script
