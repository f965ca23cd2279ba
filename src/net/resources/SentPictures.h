#pragma once

#include "core/Prelude.h"
#include "engine/scene/Task.h"

#include <functional>
#include <span>

namespace engine {
class Graphic;
class Image;
class Sprite;
class Texture;
} // namespace engine

namespace Script {

/// The pictures that other players send: a level's cover, the icons of goods, the pictures that a level
/// shows on its blocks. Each file is read once, on a worker, at most at the size at which it is drawn, and
/// kept so while it is among the latest few; one that the game would not take as a level's picture is never
/// decoded.
class SentPictures {
public:
    /// The most held at once, each at the size that it is drawn at.
    static constexpr int kHeld = 64;

    /// Puts the placeholder on the image, and the picture of the file at `path` once it is read, which it is
    /// when any of the image first comes into view: a page of many is read only as it is seen. For a file
    /// that is missing, damaged or past a level's picture's bounds, the placeholder stays. Stopping the
    /// handle, or the image going, leaves the image as it is.
    static TaskHandle Show(Ref<engine::Image> image, std::string path, Ptr<engine::Sprite> placeholder);
    /// The same for a graphic that draws the file's picture at `scale` of its own size on the screen, as a
    /// raw image that repeats it does, measured as it is laid out: once any of the graphic comes into view,
    /// `show` is given the picture and the file's own size, or no picture for a file that is refused. It is
    /// told nothing once the graphic has gone.
    static TaskHandle Show(Ref<engine::Graphic> graphic, std::string path, std::function<float()> scale,
                           std::function<void(const Ptr<engine::Texture>&, engine::Vec2i own)> show);
    /// The same for the renderers of a level, which stretch the picture over `pixels` on the screen: a sprite
    /// at once, the same one for each renderer of the file, that shows nothing until the file is read and
    /// then its picture. Empty when there is no file at the path.
    static Ptr<engine::Sprite> SpriteOf(const std::string& path, engine::Vec2i pixels);
    /// Lets go of what is held of a file that has changed.
    static void Forget(const std::string& path);
    /// Lets go of every picture that a level's renderers were given, as the level closes.
    static void ForgetLevelPictures();
    /// Whether a file is one that these take: a PNG or a JPEG within a level's picture's bounds, by its head.
    static bool Takes(std::span<const std::uint8_t> file);
    /// How often the file has been read since the start, for a check that each is read once.
    static int Reads(const std::string& path);
};

} // namespace Script
