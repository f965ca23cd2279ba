#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Something that a camera can follow. Speeds are world units a second.
class IMove {
public:
    virtual ~IMove() = default;

    virtual void Move(Vec2 delta) = 0;
    virtual void MoveTo(Vec2 point) = 0;
    virtual float GetVerticalSpeed() const = 0;
    /// The speed at which it means to run, whatever is in its way.
    virtual float GetHorizontalSpeed() const = 0;
    virtual float GetCurrentHorizontalSpeed() const = 0;
    virtual Vec3 GetSize() const = 0;
    virtual Vec3 GetPosition() const = 0;
};

} // namespace ZemCore
