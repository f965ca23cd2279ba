#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

#include <memory>

namespace engine {

/// A renderer's text: its own, or one that a counted holder keeps, such as a field of a record, so that a
/// level's texts are held once. A copy of the renderer shares the holder's.
struct ShownText {
    std::string own;
    const std::string* held = nullptr;
    Hold holder;

    const std::string& Get() const { return held ? *held : own; }
};

template <>
struct Codec<ShownText> {
    static void Read(ShownText& value, const Json& json, ReadContext& context) {
        value = {};
        Codec<std::string>::Read(value.own, json, context);
    }
    static Json Write(const ShownText& value) { return Codec<std::string>::Write(value.Get()); }
};

/// Draws a text in the world, aligned on its object's origin.
class TextRenderer : public Renderer {
public:
    static void Describe(Type<TextRenderer>& type);

    const std::string& GetText() const { return _text.Get(); }
    void SetText(std::string text);
    /// Shows a text that the holder keeps, and keeps the holder. It is set again whenever the text changes.
    void SetText(const std::string& text, Ptr<Counted> holder);
    /// The height of an em, in the object's units.
    float Size() const { return _size; }
    void SetSize(float size);
    void SetBold(bool bold);
    /// Which point of the text sits on the object's origin.
    void SetAlign(Align align);

    /// How many glyphs the layouts of texts drawn of late may hold together, beside those in view.
    static constexpr std::size_t kRecentGlyphs = 1 << 15;
    /// Of the layouts that are kept, for those in view and those drawn of late.
    static std::size_t GlyphsLaidOut();

    /// In the object's own coordinates. Renderers that show the same text in the same way share it. A
    /// renderer keeps it only while it is in view, and a text that comes back may be laid out again.
    std::shared_ptr<const TextLayout> GetLayout() const;
    /// Measured once, and kept without the layout.
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

protected:
    void OnDisabled() override;
    void OnBecameInvisible() override;

private:
    void Invalidate();
    /// From the shared layouts, laid out if they have none.
    std::shared_ptr<const TextLayout> Shared(std::shared_ptr<const TextLayout> held) const;
    /// Hands the layout back to those drawn of late.
    void LetGo();

    ShownText _text;
    float _size = 0.5f;
    float _wrapWidth = 0;
    Align _align = Align::Center;
    bool _bold = false;
    bool _colorTags = false;
    mutable std::optional<Vec2> _measured;
    std::shared_ptr<const TextLayout> _layout;
};

} // namespace engine
