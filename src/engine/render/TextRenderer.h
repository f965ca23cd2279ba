#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

#include <memory>

namespace engine {

/// Draws a text in the world, aligned on its object's origin.
class TextRenderer : public Renderer {
public:
    static void Describe(Type<TextRenderer>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// The height of an em, in the object's units.
    float Size() const { return _size; }
    void SetSize(float size);
    void SetBold(bool bold);
    /// Which point of the text sits on the object's origin.
    void SetAlign(Align align);

    /// In the object's own coordinates. Renderers that show the same text in the same way share it.
    const TextLayout& GetLayout() const;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    void Invalidate();

    std::string _text;
    float _size = 0.5f;
    float _wrapWidth = 0;
    Align _align = Align::Center;
    bool _bold = false;
    bool _colorTags = false;
    mutable std::shared_ptr<const TextLayout> _layout;
};

} // namespace engine
