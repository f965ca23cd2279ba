#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace engine {
class Sprite;
}

namespace ZemCore {

/// A button over which the mouse has a cursor of its own.
class UIButton : public engine::Button {
public:
    Ptr<engine::Sprite> m_CursorTexture;
    /// From the picture's upper left corner.
    Vec2 m_HotSpot{};

    static void Describe(engine::Type<UIButton>& type);

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;

protected:
    void OnDisabled() override;
};

} // namespace ZemCore
