#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <memory>

namespace desktop {

/// A running camera, which stops when this is destroyed.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    /// The next picture, if one has arrived. Never waits.
    virtual std::optional<engine::Picture> Poll() = 0;
};

struct CameraDevice {
    bool isFrontFacing = false;
    /// Asks for about that size. Empty if the camera cannot be started.
    std::function<std::unique_ptr<FrameSource>(engine::Vec2i size)> open;
};

class Cameras {
public:
    /// The Video4Linux cameras, of which every second counts as facing the user. A headless run has none.
    static engine::List<CameraDevice> Find();
    /// Takes their place for the rest of the run.
    static void Simulate(engine::List<CameraDevice> devices);
};

} // namespace desktop
