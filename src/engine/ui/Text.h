#pragma once

#include "engine/text/Localize.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A label. It takes no pointers unless its layout says so.
class Text : public Graphic, public ITextDisplay {
public:
    /// Its text or its font size has changed.
    Event<> onLayoutChanged;

    Text() { takesPointers = false; }
    static void Describe(Type<Text>& type);

    const std::string& GetText() const override { return _text; }
    void SetText(std::string text) override;
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    void SetBold(bool bold);
    void SetWraps(bool wraps);
    TextStyle Style() const;

    /// Without wrapping.
    float PreferredWidth() const { return PreferredSize(Axis::X); }
    float PreferredSize(Axis axis) const override;
    /// The glyph boxes of what is drawn, in local coordinates.
    const TextLayout& Glyphs();

    /// Runs whenever the text changes.
    void MarkMeshStale() override;
    bool SnapsToPixels() const override { return true; }

protected:
    /// What is measured and drawn; a subclass may dress the text up.
    virtual const std::string& DrawnText() const { return _text; }
    void OnBuildMesh(UiMesh& mesh) override;

private:
    template <class T>
    void Change(T& member, T value);

    std::string _text;
    int _fontSize = 28;
    /// A text that does not fit shrinks, down to this size. 0 turns that off.
    int _minFontSize = 0;
    bool _bold = false;
    Align _align = Align::Left;
    bool _wrap = false;
    bool _colorTags = false;
    bool _ellipsis = false;
    float _lineSpacing = 1;
    /// Of a drop shadow, for text that stands on pictures.
    Color _shadow;

    std::optional<TextLayout> _layout;
    float _drawnSize = 0;
};

} // namespace engine
