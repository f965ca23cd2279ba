/*
 * Turns the keys and typed text of a frame into edits while the field is focused. OnUpdateSelected
 * enters the typed text first and then passes key presses to HandleShortcut or HandleKey, which
 * move the selection, erase, submit, cancel or change fields. Handlers can run in the middle of
 * this and may remove the field or end its editing, so both are checked again along the way.
 */
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    // Turns null if a handler destroys the field, which the tests below rely on.
    const Ref<InputField> self = this;
    // While the input method composes, and as it finishes, the keys are its own.
    const bool composing = !_composition.empty() || !Input::Composition().empty();
    if (!Input::TypedText().empty()) Enter(Input::TypedText());
    for (const KeyEvent& event : Input::KeyEvents()) {
        if (!self || !_focused || composing || !event.down) continue;
        if (event.modifiers.control || event.modifiers.command)
            HandleShortcut(event.key);
        else
            HandleKey(event.key, event.modifiers.shift);
    }
    if (self && _focused && std::exchange(_composition, Input::Composition()) != Input::Composition())
        ShowText();
}

// With Shift the anchor stays and the caret extends the selection; without it both move together.
// Positions out of range are left to SetSelection to clamp.
void InputField::HandleKey(Key key, bool shift) {
    const auto moveTo = [&](int position) { SetSelection(shift ? _anchor : position, position); };
    // A plain arrow key first closes a selection at its edge: with 2 to 5 selected, Left goes to 2
    // and Right to 5.
    const bool collapses = !shift && _anchor != _caret;
    const Rect caret = CaretBox(_caret);
    switch (key) {
    case Key::LeftArrow: return moveTo(collapses ? std::min(_anchor, _caret) : _caret - 1);
    case Key::RightArrow: return moveTo(collapses ? std::max(_anchor, _caret) : _caret + 1);
    // Aims one line above the caret. On the first line the nearest line is still that one, so the
    // caret stays.
    case Key::UpArrow: return moveTo(PositionAt(caret.Center() + Vec2(0, caret.height)));
    case Key::DownArrow: return moveTo(PositionAt(caret.Center() - Vec2(0, caret.height)));
    // A point far to the left at the caret's height finds the start of the line as it is shown,
    // wrapped or not.
    case Key::Home: return moveTo(PositionAt({-1e5f, caret.Center().y}));
    case Key::End: return moveTo(PositionAt({1e5f, caret.Center().y}));
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    case Key::Tab: return FocusNeighbour(shift ? -1 : 1);
    case Key::Escape: return Cancel();
    case Key::Return:
    case Key::KeypadEnter:
        if (multiline && !enterSubmits) return Enter("\n");
        // Unfocusing first is what puts onEndEdit before onSubmit.
        Unfocus();
        return onSubmit(std::string(_text));
    default: return;
    }
}

void InputField::Cancel() {
    const Ref<InputField> self = this;
    const Ref<EventSystem> events = EventSystem::Current();
    // Asked before the focus goes. A field that waits for a key does not ask, so its Escape goes
    // no further.
    const bool goesOn = !waitsForKey && events && events->escapeGoesOn && events->escapeGoesOn(*this);
    // Leaving the field keeps what was typed; only Escape that cancels what holds the field lets it go.
    if (waitsForKey || goesOn) SetText(_textAtFocus);
    if (self) Unfocus();
    if (self && goesOn) events->PassOnKeysOfThisFrame();
}

// A password can be neither copied nor cut, so X leaves it unchanged.
void InputField::HandleShortcut(Key key) {
    const bool copyable = _anchor != _caret && _content != Content::Password;
    if (key == Key::A) SetSelection(0, unicode::Length(_text));
    if (key == Key::V) Enter(Clipboard::Text());
    if ((key == Key::C || key == Key::X) && copyable) Clipboard::SetText(SelectedText());
    // With a selection present the direction is not used, so 0 will do.
    if (key == Key::X && copyable) Erase(0);
}

void InputField::Erase(int direction) {
    if (readOnly) return;
    // Without a selection, one character beside the caret is selected and then erased. At either
    // end of the text the clamp leaves the selection empty, the text stays equal and no change is
    // reported.
    if (_anchor == _caret) SetSelection(_caret + direction, _caret);
    const int start = std::min(_anchor, _caret);
    const std::u32string rest = unicode::Decode(_text).erase(start, std::abs(_caret - _anchor));
    _anchor = _caret = start;
    SetText(unicode::Encode(rest));
}

void InputField::FocusNeighbour(int direction) {
    // A field that something covers belongs to another screen.
    const auto isOutOfReach = [this](const Ref<InputField>& field) {
        const List<RaycastHit> hits = EventSystem::RaycastAll(field->Rectangle().ScreenRect().Center());
        return field != this &&
               (!field->IsUsable() || hits.empty() || !hits.front().object->IsChildOf(*field->Owner()));
    };
    // Searches the fields under the same canvas. This field is kept even if covered, so the list
    // is not empty and IndexOf finds it.
    List<Ref<InputField>> fields =
        Owner()->GetComponentInParent<Canvas>()->Owner()->GetComponentsInChildren<InputField>();
    std::erase_if(fields, isOutOfReach);
    // Adding the count keeps the index from going negative: of three fields, back from 0 gives (0
    // - 1 + 3) % 3 = 2.
    fields[(fields.IndexOf(this) + direction + fields.Count()) % fields.Count()]->Focus();
}

} // namespace engine
