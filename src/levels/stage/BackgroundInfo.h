#pragma once

#include "core/Prelude.h"

namespace Script {

/// A background made from the player's own picture.
struct BackgroundInfo : Counted {
    float Scale = 1;
    /// Twice the picture's parallax factor.
    float HSpeed = 0;
    /// Files in the image folder "background". Only the first is drawn.
    List<std::string> ImageName;

    static void Describe(engine::Type<BackgroundInfo>& type);

    /// By value; blanks around a name do not count.
    bool Equals(const Ptr<BackgroundInfo>& other) const;
};

} // namespace Script
