// The field's text and focus. Its keys are in InputFieldKeys.cpp, and what it shows is in InputFieldView.cpp.

#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// For a field without a limit of its own, so that no paste can stall the game.
constexpr int kLongestText = 8192;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// The range test comes first because std::isalnum is undefined for values that do not fit an
// unsigned char.
bool IsAlphanumeric(char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); }
bool Holds(std::u32string_view text, char32_t c) { return text.find(c) != text.npos; }

} // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::_text)
        .Field("content", &InputField::_content)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("focusLook", &InputField::focusLook)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("multiline", &InputField::multiline)
        .Field("enterSubmits", &InputField::enterSubmits)
        .Field("readOnly", &InputField::readOnly)
        .Field("waitsForKey", &InputField::waitsForKey)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit);
}

// Works on code points, so the limit does not split a character. Line breaks go first and do not
// use up the limit: with a limit of 3, a single-line field turns "12\n34" into "123".
void InputField::Set(std::string text, bool report) {
    std::u32string characters = unicode::Decode(text);
    if (!multiline) std::erase(characters, U'\n');
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    text = unicode::Encode(characters);
    const bool changed = std::exchange(_text, text) != text;
    // The old positions may lie past the end of the new text; this clamps them and refreshes the
    // label, even when nothing is reported.
    SetSelection(_anchor, _caret);
    // Comes last, and with the local string, because a handler may set the text again while others
    // still read the argument.
    if (changed && report) onValueChanged(text);
}

void InputField::SetContent(Content content) {
    _content = content;
    ShowText();
}

// Clamps both ends, so callers may pass a caret of -1 or one past the end. ShowText inserts at the
// caret and relies on this. Restarting the blink keeps the caret visible while it moves.
void InputField::SetSelection(int anchor, int caret) {
    const int length = unicode::Length(_text);
    _anchor = Clamp(anchor, 0, length);
    _caret = Clamp(caret, 0, length);
    _blinkStart = Time::UnscaledNow();
    ShowText();
}

std::string InputField::SelectedText() const {
    return unicode::Substring(_text, std::min(_anchor, _caret), std::abs(_caret - _anchor));
}

// Takes the characters one by one; the first that is accepted replaces the selection and the rest
// follow it. With "bc" selected in "abcd", entering "xy" gives "axd" and then "axyd". The view and
// onValueChanged are updated once, after the last character.
void InputField::Enter(std::string_view typed) {
    if (readOnly) return;
    const int limit = characterLimit > 0 ? characterLimit : kLongestText;
    std::u32string text = unicode::Decode(_text);
    bool changed = false;
    for (const char32_t offered : unicode::Decode(unicode::Substring(typed, 0, kLongestText))) {
        // Drops control characters, tabs and carriage returns among them, before a validator sees
        // them.
        if ((offered < U' ' || offered == 0x7F) && !(multiline && offered == U'\n')) continue;
        // Read anew for each character, since the last one, or the validator, may have moved the
        // selection.
        const int start = std::min(_anchor, _caret), selected = std::abs(_caret - _anchor);
        // The selected characters are about to go, so a full field still takes one that replaces a
        // selection.
        if (std::ssize(text) - selected >= limit) break;

        // Kept to notice a validator that sets the text itself; its answer is then dropped. The
        // validator is given the text with the selection still in it, whereas Filter gets it with
        // the selection taken out.
        const std::string before = _text;
        const char32_t added = validator
                                   ? validator(before, start, offered)
                                   : Filter(std::u32string(text).erase(start, selected), start, offered);
        if (_text != before) {
            // The validator has rewritten the field, and that stands.
            text = unicode::Decode(_text);
        } else if (added != 0) {
            // Changes the decoded copy in place, so that it stays equal to _text for the next
            // character.
            _text = unicode::Encode(text.replace(start, selected, 1, added));
            _anchor = _caret = start + 1;
            changed = true;
        }
    }
    if (!changed) return;
    SetCaret(_caret);
    onValueChanged(std::string(_text));
}

// Answers the character, or 0 to refuse it. It judges one insertion, not the whole number, so a
// lone "-" or "." passes as something half typed.
char32_t InputField::Filter(const std::u32string& text, int index, char32_t added) const {
    // Nothing may go in front of a minus sign: a 3 at the start of "-5" would make "3-5".
    const bool beforeSign = index == 0 && text.starts_with(U'-');
    const bool numeric = !beforeSign && (IsDigit(added) || (added == U'-' && index == 0));
    switch (_content) {
    case Content::Integer: return numeric ? added : 0;
    case Content::Decimal: return numeric || (added == U'.' && !beforeSign && !Holds(text, U'.')) ? added : 0;
    case Content::Alphanumeric: return IsAlphanumeric(added) ? added : 0;
    case Content::Email:
        if (added == U'@') return Holds(text, U'@') ? 0 : added;
        return IsAlphanumeric(added) || Holds(U".!#$%&'*+-/=?^_`{|}~", added) ? added : 0;
    default: return added;
    }
}

// If selecting has already led to BeginEditing through OnSelect, the second call returns at once.
void InputField::Focus() {
    Select();
    BeginEditing();
}

// Clearing the selection may already end the editing through OnDeselect; EndEditing does its work
// once, so the call below covers the other cases.
void InputField::Unfocus() {
    const Ref<EventSystem> system = EventSystem::Current();
    if (system && system->Selected() == Owner()) system->SetSelected({});
    EndEditing();
}

void InputField::OnSelect() { BeginEditing(); }

void InputField::BeginEditing() {
    if (_focused || !IsUsable()) return;
    _focused = true;
    // Cancel can put this text back, so it is taken before any typing.
    _textAtFocus = _text;
    Input::BeginTextEntry(Rectangle().ScreenRect());
    SetSelection(0, unicode::Length(_text));
}

void InputField::EndEditing() {
    // The flag falls before anything else, so a handler that unfocuses again does not report a
    // second end, and ShowText below treats the field as idle.
    if (!std::exchange(_focused, false)) return;
    Input::EndTextEntry();
    _composition.clear();
    SetCaret(_caret);
    onEndEdit(std::string(_text));
}

void InputField::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    // Read before the press gives the field its focus: a first press with Shift places the caret
    // instead of extending the selection of everything that BeginEditing makes.
    const bool extend = _focused && Input::HeldModifiers().shift;
    const int position = PositionAt(label->Rectangle().ScreenToLocal(event.position));
    Selectable::OnPointerDown(event);
    BeginEditing();
    SetSelection(extend ? _anchor : position, position);
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (_focused && event.clickCount > 1) SetSelection(0, unicode::Length(_text));
}

void InputField::OnDrag(PointerEvent& event) {
    if (_focused && Accepts(event))
        SetSelection(_anchor, PositionAt(label->Rectangle().ScreenToLocal(event.position)));
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    ShowText();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    EndEditing();
}

} // namespace engine
