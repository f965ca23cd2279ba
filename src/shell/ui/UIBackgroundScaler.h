#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
}

namespace Script {

/// Once, when it is created, enlarges a backdrop to the height of a screen that is narrower than it.
class UIBackgroundScaler : public engine::Component {
public:
    /// The one on its own object, if left empty.
    Ref<engine::Image> BackgroundImage;

    static void Describe(engine::Type<UIBackgroundScaler>& type);

    void ScaleByWidth() { Enlarge(0); }
    void ScaleByHeight() { Enlarge(1); }

protected:
    void OnCreated() override;

private:
    void Enlarge(int axis);

    Vec2 _canvasSize{};
};

} // namespace Script
