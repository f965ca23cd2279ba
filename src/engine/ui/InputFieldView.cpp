/*
 * Shows the text, selection and caret of the field and translates between positions and points in
 * the label. ShowText runs when the content or selection changes; OnLateFrame then scrolls the
 * label and rebuilds the marks in each focused frame. CaretBox gives the place of a position, and
 * PositionAt searches those boxes for the reverse.
 */
#include "engine/base/Time.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1.1f;

} // namespace

/// The caret, the selection and the line under a composition, in the label's coordinates.
class InputField::Marks : public Graphic {
public:
    Marks() { takesPointers = false; }

    // Called in each focused frame, so equal marks return early and the mesh is rebuilt only when
    // something moved or blinked.
    void Show(std::vector<std::pair<Rect, Color>> marks) {
        if (marks == _marks) return;
        _marks = std::move(marks);
        MarkMeshStale();
    }

protected:
    void OnBuildMesh(UiMesh& mesh) override {
        for (const auto& [rect, color] : _marks) mesh.AddQuad(rect, WhiteUvRect(), color);
    }

private:
    std::vector<std::pair<Rect, Color>> _marks;
};

void InputField::ShowText() {
    // The composition goes into the shown copy alone. The caret must lie within _text, or the
    // insertion throws.
    std::u32string shown = unicode::Decode(_text).insert(_caret, unicode::Decode(_composition));
    // One dot for each code point, so positions in the label still match those in the text.
    if (_content == Content::Password) shown.assign(shown.size(), U'•');
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (focusLook) focusLook->SetActive(_focused);
    if (!label) return;
    label->SetWraps(multiline);
    label->SetText(unicode::Encode(shown));
    // A focused field is scrolled and marked by OnLateFrame; an idle one returns to the start of
    // its text and loses its marks here.
    if (_focused) return;
    label->Rectangle().SetAnchoredPosition({});
    if (_marks) _marks->Show({});
}

void InputField::OnLateFrame() {
    if (!_focused || !label) return;
    ScrollToCaret();
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!_marks) _marks = label->Owner()->GetComponentInChildren<Marks>();
    if (!_marks) {
        // Made on first use, as a child of the label, so the marks scroll with the text.
        _marks = SceneObject::Create("Marks", label->Owner())->AddComponent<Marks>();
        _marks->Rectangle().SetPivot(label->Rectangle().Pivot());
        _marks->Rectangle().Stretch();
    }

    // The composed characters follow the caret in the label: with the caret at 4 and two composed,
    // glyphs 4 and 5 are underlined and the caret is drawn at 6. The selection is not highlighted
    // meanwhile.
    const int composed = unicode::Length(_composition);
    std::vector<std::pair<Rect, Color>> marks;
    for (const TextLayout::Glyph& glyph : label->Glyphs().glyphs) {
        if (composed > 0 && glyph.index >= _caret && glyph.index < _caret + composed)
            marks.emplace_back(Rect{glyph.box.x, glyph.box.y, glyph.box.width, 2}, label->GetColor());
        if (composed == 0 && glyph.index >= std::min(_anchor, _caret) &&
            glyph.index < std::max(_anchor, _caret))
            marks.emplace_back(glyph.box, selectionColor);
    }
    // Lit for the first 0.66 of each 1.1 seconds, counted from the last change of the selection.
    if (Repeat(Time::UnscaledNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds * 0.6f)
        marks.emplace_back(CaretBox(_caret + composed), label->GetColor());
    _marks->Show(std::move(marks));
}

void InputField::ScrollToCaret() {
    const Rect view = label->Rectangle().LocalRect();
    const Rect caret = CaretBox(_caret + unicode::Length(_composition));
    // No glyph has this index, so CaretBox answers with the end of the layout.
    const Rect end = CaretBox(std::numeric_limits<int>::max());
    Vec2 shift = label->Rectangle().AnchoredPosition();
    // No farther than the end of the text needs, and far enough for the caret.
    shift = {std::max(shift.x, std::min(view.Max().x - end.Max().x, 0.0f)),
             std::min(shift.y, std::max(view.y - end.y, 0.0f))};
    // In a view from 0 to 100 with text ending at 160, a shift of -90 has just become -60; a caret
    // at 20 now raises it to -20. The lower bound is applied last, so it wins if both cannot hold.
    shift = glm::max(glm::min(shift, view.Max() - caret.Max()), view.Min() - caret.Min());
    label->Rectangle().SetAnchoredPosition(multiline ? Vec2(0, shift.y) : Vec2(shift.x, 0));
}

// The gap before a glyph is at its left edge. A position past the last glyph takes the end of the
// layout, which also serves an empty text.
Rect InputField::CaretBox(int position) const {
    const TextLayout& layout = label->Glyphs();
    Rect box = layout.glyphs.HasIndex(position) ? layout.glyphs[position].box : layout.end;
    box.width = kCaretWidth;
    return box;
}

int InputField::PositionAt(Vec2 labelPoint) const {
    int best = 0;
    std::pair nearest(kInfinity, kInfinity);
    // Runs one past the last glyph, for the gap at the end of the text.
    for (int position = 0, last = label->Glyphs().glyphs.Count(); position <= last; ++position) {
        const Rect box = CaretBox(position);
        // The nearest line first, and in it the nearest gap.
        const std::pair distance(std::abs(box.Center().y - labelPoint.y), std::abs(box.x - labelPoint.x));
        if (distance >= nearest) continue;
        nearest = distance;
        best = position;
    }
    return best;
}

} // namespace engine
