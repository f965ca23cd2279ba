#pragma once

#include "core/Prelude.h"

namespace engine {
class Graphic;
class Text;
} // namespace engine

namespace ZemCore {

/// Makes the bar a thin line as wide as the label's text.
void FitUnderline(engine::Graphic& bar, const engine::Text& label);

/// Keeps an underline as wide as a label's text.
class ImageToFontLength : public engine::Component {
public:
    Ref<engine::Text> text;
    Ref<engine::Graphic> image;

    static void Describe(engine::Type<ImageToFontLength>& type);

    void OnChanged() { FitUnderline(*image, *text); }

protected:
    void OnFirstFrame() override;
};

/// Makes its rectangle as wide as its label's text and a margin, each time it is enabled or asked to.
class AdaptiveTextBackground : public engine::Component {
public:
    Ref<engine::Text> text;
    int m_LeftRightSpace = 0;

    static void Describe(engine::Type<AdaptiveTextBackground>& type);

    void Rebuild();

protected:
    void OnEnabled() override { Rebuild(); }
};

} // namespace ZemCore
