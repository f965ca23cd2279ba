#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Cuts its object and all below it to its rectangle, for drawing and for pointers.
class Mask : public UiComponent {
public:
    std::optional<Rect> Clip() const override { return Rectangle().ScreenRect(); }
};

} // namespace engine
