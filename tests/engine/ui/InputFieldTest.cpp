/*
 * Types, pastes, composes and moves about in the gallery's input fields, and checks the text that
 * each field holds against what its label shows. Input arrives as events, keys apart from text,
 * just as a window would send it. Chord wraps a key press in a modifier held down. The tests share
 * the field "Name", and the fixture brings up a new gallery for each of them, so nothing entered
 * carries over.
 */
#include "GalleryTest.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class InputFields : public test::GalleryTest {
protected:
    void Chord(Key modifier, Key key) {
        Post(KeyEvent{modifier, true});
        Press(key);
        Post(KeyEvent{modifier, false});
    }

    // The base class has built the gallery by the time this member is set, so the field can be
    // found here.
    const Ref<InputField> name = Get<InputField>("Name");
};

TEST_F(InputFields, KeysEditByCodePoint) {
    TypeInto("Name", "a沼泽😀");
    Press(Key::Backspace);
    Press(Key::LeftArrow);
    // Backspace has removed the emoji whole and the caret stands between the two ideographs. This
    // selects the first of them, which is then cut and pasted at the start.
    Chord(Key::LeftShift, Key::LeftArrow);
    Chord(Key::LeftControl, Key::X);
    Press(Key::Home);
    Chord(Key::LeftControl, Key::V);
    EXPECT_EQ(name->GetText(), "沼a泽");
    Press(Key::Escape);
    EXPECT_EQ(name->GetText(), "沼a泽") << "leaving the field keeps its words";
    EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(InputFields, EscapeThatCancelsWhatHoldsTheFieldPutsItsTextBackAndGoesOn) {
    name->SetText("reeds");
    const Ref<EventSystem> events = EventSystem::Current();
    // The handler says that Escape is also meant for what holds the field, and the field then
    // drops the typed text instead of keeping it.
    events->escapeGoesOn = [](const InputField&) { return true; };
    Click("Name");
    Post(TextEvent{"moth"});
    Press(Key::Escape);
    EXPECT_EQ(name->GetText(), "reeds");
    EXPECT_FALSE(Input::IsEnteringText());
    events->escapeGoesOn = nullptr;
}

TEST_F(InputFields, AHugePasteIsCutAndTheCaretStaysInView) {
    Clipboard::SetText(std::string(5'000'000, 'w'));
    for (const char* field : {"Name", "Search"}) {
        Click(field);
        Chord(Key::LeftControl, Key::V);
    }
    EXPECT_EQ(name->GetText(), std::string(12, 'w'));
    const Ref<Text> label = Get<InputField>("Search")->label;
    // The label may hold just a part of the five million letters. The check below asks that the
    // end of that part, where the caret stands, lies within the field.
    EXPECT_LT(label->GetText().size(), 10'000u);
    EXPECT_TRUE(Get<RectTransform>("Search")->ContainsScreenPoint(
        label->Owner()->TransformPoint({label->Glyphs().end.Center(), 0})));
}

TEST_F(InputFields, FiltersAndHandlersDecideWhatIsEntered) {
    name->SetContent(InputField::Content::Decimal);
    TypeInto("Name", "-1-a.2.3");
    // The second minus, the letter and the second point are dropped, and the digits around them
    // close up.
    EXPECT_EQ(name->GetText(), "-1.23");

    // A validator that returns 0 drops the character.
    name->validator = [](const std::string&, int, char32_t added) { return added == U'x' ? 0 : added; };
    // The handler sets the text from within its own change event. The "!" typed later has to land
    // behind the replaced text, not where the caret stood before.
    name->onValueChanged +=
        [&](const std::string& text) { name->SetText(unicode::Replace(text, "bad", "*")); };
    TypeInto("Name", "xbad");
    Post(TextEvent{"!"});
    EXPECT_EQ(name->GetText(), "*!");
}

TEST_F(InputFields, ACompositionIsShownButOnlyItsResultIsEntered) {
    TypeInto("Name", "a");
    Post(CompositionEvent{"zhao"});
    // While a composition is open the key belongs to it, so the "a" before it stays.
    Press(Key::Backspace);
    EXPECT_EQ(name->label->GetText(), "azhao");
    Post(CompositionEvent{""});
    Post(TextEvent{"沼"});
    EXPECT_EQ(name->label->GetText(), "a沼");
}

TEST_F(InputFields, EditingEndsBeforeTheClickThatTookTheFocus) {
    std::string log;
    name->onEndEdit += [&](const std::string& text) { log += text; };
    Get<Button>("Play")->onClick += [&] { log += " click"; };
    TypeInto("Name", "end");
    Click("Play");
    EXPECT_EQ(log, "end click");
}

TEST_F(InputFields, TabLeadsOnToAPasswordThatIsNeitherShownNorCopied) {
    Click("Name");
    Press(Key::Tab);
    // Tab selects the whole text of the field that it reaches.
    EXPECT_EQ(Get<InputField>("Password")->SelectedText(), "lantern");
    Chord(Key::LeftControl, Key::C);
    EXPECT_EQ(Clipboard::Text(), "");

    EXPECT_EQ(Get<InputField>("Password")->label->GetText(), "•••••••");
}

TEST_F(InputFields, EnterBreaksTheLineOfAMultilineField) {
    TypeInto("Notes", "one");
    Press(Key::Return);
    Post(TextEvent{"two"});
    // From the end of "two" this leads up into the first line, and End then stops before its line
    // break.
    Press(Key::UpArrow);
    Press(Key::End);
    Post(TextEvent{"!"});
    EXPECT_EQ(Get<InputField>("Notes")->GetText(), "one!\ntwo");
}

} // namespace
} // namespace engine
