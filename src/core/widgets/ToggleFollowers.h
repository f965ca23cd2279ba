#pragma once

#include "core/Prelude.h"

namespace engine {
class Graphic;
class Text;
class Toggle;
} // namespace engine

namespace ZemCore {

// These restyle things as a toggle changes. Each begins with the off look, whatever state its toggle is in.

/// Resizes, recolours and underlines a label.
class ToggleFont : public engine::Component {
public:
    Ref<engine::Toggle> toggle;
    Ref<engine::Text> text;
    Color onColor, offColor;
    int onSize = 36, offSize = 32;
    /// The underline.
    Ref<engine::Graphic> image;

    static void Describe(engine::Type<ToggleFont>& type);

protected:
    void OnCreated() override;

private:
    void Follow(bool on);
    void ResizeBar();
};

/// Swaps two pictures.
class ToggleImage : public engine::Component {
public:
    Ref<engine::Toggle> toggle;
    Ref<SceneObject> Background, Checkmark;

    static void Describe(engine::Type<ToggleImage>& type);

protected:
    void OnCreated() override;

private:
    void Follow(bool on);
};

/// Recolours a label.
class UIToggleFont : public engine::Component {
public:
    Ref<engine::Toggle> Toggle;
    Ref<engine::Text> Text;
    Color onColor, offColor;

    static void Describe(engine::Type<UIToggleFont>& type);

protected:
    void OnCreated() override;

private:
    void Follow(bool on);
};

} // namespace ZemCore
