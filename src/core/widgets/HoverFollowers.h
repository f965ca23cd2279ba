#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Text;
}

namespace ZemCore {

/// Restyles something while the pointer is over its object.
class HoverFollower : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEvent& /*event*/) override { Follow(true); }
    void OnPointerExit(engine::PointerEvent& /*event*/) override { Follow(false); }

protected:
    virtual void Follow(bool hovered) = 0;
};

/// Shows an icon.
class XButton : public HoverFollower {
public:
    Ref<SceneObject> icon;

    static void Describe(engine::Type<XButton>& type) { type.Field("icon", &XButton::icon); }

protected:
    void Follow(bool hovered) override;
    void OnDisabled() override { Follow(false); }
};

/// Recolours a label.
class TextPointEnter : public HoverFollower {
public:
    Color exit, enter;
    /// The one on its own object, if left empty.
    Ref<engine::Text> text;

    static void Describe(engine::Type<TextPointEnter>& type);

protected:
    void Follow(bool hovered) override;
    void OnEnabled() override;
};

/// Swaps two objects.
class MouseEvent : public HoverFollower {
public:
    Ref<SceneObject> orgin, enter;

    static void Describe(engine::Type<MouseEvent>& type);

    void Close() { Follow(false); }

protected:
    void Follow(bool hovered) override;
    void OnEnabled() override { Close(); }
};

} // namespace ZemCore
