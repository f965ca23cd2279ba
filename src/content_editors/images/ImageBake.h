#pragma once

#include "engine/render/Picture.h"

/// The steps that turn a framed picture into a custom image.
namespace Script::ImageBake {

/// What stands where there is nothing. White, so that scaling gives no dark fringe.
constexpr engine::Rgba kClear{255, 255, 255, 0};

struct Framed {
    engine::Picture picture;
    /// The source did not reach everywhere.
    bool hasGaps = false;
};

/// None for a file that is missing, no picture, or too small or too large to be of use.
std::optional<engine::Picture> Read(const std::string& path);
/// A pixel for each unit of an area of the frame's space. `toSource` leads from there to that of the source,
/// whose origin is its middle.
Framed Sample(const engine::Picture& source, engine::Vec2 corner, engine::Vec2i size,
              const engine::Mat4& toSource);
/// Clears what the matte, centred on the picture, covers.
engine::Picture Cut(engine::Picture picture, const engine::Picture& matte);
/// The picture with its lower left corner at that place of a clear one of that size.
engine::Picture Placed(const engine::Picture& picture, engine::Vec2i size, engine::Vec2i corner);

} // namespace Script::ImageBake
