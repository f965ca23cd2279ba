#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Text;
enum class Key;

/// A text that the player edits. Positions count code points. Its handlers may rewrite it.
class InputField : public Selectable, public IDragHandler, public IPointerClickHandler {
public:
    /// Which characters it takes, unless it has a `validator`. A password is shown as dots and is never
    /// copied.
    enum class Content { Standard, Integer, Decimal, Alphanumeric, Email, Password };
    friend constexpr auto EnumNames(Content) {
        return std::array{"Standard", "Integer", "Decimal", "Alphanumeric", "Email", "Password"};
    }

    /// It fills its parent, which should mask it.
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Graphic> placeholder;
    /// Active while the field has the focus.
    Ref<SceneObject> focusLook;
    Color selectionColor{1, 1, 1, 0.3f};
    /// 0 for none.
    int characterLimit = 0;
    bool multiline = false;
    /// In a multi-line field, Enter submits as in a single-line one instead of starting a line.
    bool enterSubmits = false;
    bool readOnly = false;
    /// It waits for one key, which its `validator` is given; Escape stops the waiting and nothing more.
    bool waitsForKey = false;
    /// Is given the text, the position and each typed or pasted character; answers what to insert, or 0.
    std::function<char32_t(const std::string& text, int index, char32_t added)> validator;

    Event<const std::string&> onValueChanged;
    /// The focus was lost, or Enter or Escape was pressed.
    Event<const std::string&> onEndEdit;
    /// Enter was pressed; follows `onEndEdit`.
    Event<const std::string&> onSubmit;

    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    /// Cut to the limit, but not filtered.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextSilently(std::string text) { Set(std::move(text), false); }
    Content GetContent() const { return _content; }
    void SetContent(Content content);

    bool IsFocused() const { return _focused; }
    /// Starts editing, with everything selected.
    void Focus();
    void Unfocus();
    int Caret() const { return _caret; }
    void SetCaret(int position) { SetSelection(position, position); }
    void SetSelection(int anchor, int caret);
    std::string SelectedText() const;
    /// Enters text in place of the selection, as typing does.
    void Enter(std::string_view typed);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override { EndEditing(); }
    void OnUpdateSelected() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    class Marks;

    void Set(std::string text, bool report);
    char32_t Filter(const std::u32string& text, int index, char32_t added) const;
    void BeginEditing();
    void EndEditing();

    void HandleKey(Key key, bool shift);
    /// Leaves the field with the text that it had when it was focused.
    void Cancel();
    void HandleShortcut(Key key);
    void Erase(int direction);
    void FocusNeighbour(int direction);

    void ShowText();
    void ShowCaret();
    void ScrollToCaret();
    Rect CaretBox(int position) const;
    int PositionAt(Vec2 labelPoint) const;

    std::string _text;
    Content _content = Content::Standard;
    bool _focused = false;
    int _caret = 0, _anchor = 0;
    std::string _textAtFocus;
    /// What the input method is putting together; shown at the caret, but not yet part of the text.
    std::string _composition;
    float _blinkStart = 0;
    Ref<Marks> _marks;
};

} // namespace engine
