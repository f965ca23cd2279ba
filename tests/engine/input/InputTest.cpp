/*
 * Drives input the way a platform layer would: a test posts events, runs frames and reads what
 * became of them, either from Input's state or from the gestures raised. Key names and the opening
 * of addresses and folders are checked by direct calls. For gestures, the fixture listens to each
 * event of a recognizer and writes it down as a short string, so a test compares whole sequences,
 * order included.
 */
#include "engine/input/Input.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/OpenUrl.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fstream>

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Keys, HaveTheNamesThatBindingsStore) {
    const std::pair<Key, std::string> names[] = {{Key{'a'}, "A"},
                                                 {Key{'1'}, "Alpha1"},
                                                 {Key{'@'}, "At"},
                                                 {Key{'`'}, "BackQuote"},
                                                 {Key{'~'}, "Tilde"},
                                                 {Key{127}, "Delete"},
                                                 {Key::LeftArrow, "LeftArrow"},
                                                 {Key::F12, "F12"},
                                                 {Key{'='}, "Equals"},
                                                 {Key::RightCommand, "RightCommand"}};
    // Checked both ways, since a name that is stored must lead back to the same key.
    for (const auto& [key, name] : names) {
        EXPECT_EQ(KeyName(key), name);
        EXPECT_EQ(KeyNamed(name), key);
    }
    // Reading is laxer than writing: a lower-case letter is understood too.
    EXPECT_EQ(KeyNamed("q"), Key::Q);
    // A key without a name is written as its decimal number.
    EXPECT_EQ(KeyName(Key{233}), "233");
}

using Inputs = EngineTest;

TEST_F(Inputs, KeysRepeatAndAreReleasedWithTheFocus) {
    // All three are posted before one frame, so each event must carry the state as of its place in
    // the queue: the first A already has shift, and only the second A is a repeat.
    for (const Key key : {Key::LeftShift, Key::A, Key::A}) Input::Post(KeyEvent{key});
    Input::Post(MouseButtonEvent{});
    Frames();
    ASSERT_EQ(Input::KeyEvents().size(), 3u);
    EXPECT_TRUE(Input::KeyEvents()[1].modifiers.shift && !Input::KeyEvents()[1].repeat);
    EXPECT_TRUE(Input::KeyEvents()[2].repeat);

    // No release was posted for the keys or the button. Losing the focus has to release them, or
    // they would stay held while another window gets the real release.
    Input::Post(FocusEvent{false});
    Frames();
    EXPECT_TRUE(Input::WasReleased(Key::A) && !Input::IsHeld(Key::LeftShift));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(Inputs, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(OpenUrl("https://example.com/terms"));
    for (const char* address : {"file:///bin/sh", "--help", ""}) EXPECT_FALSE(OpenUrl(address));
    // A refused address leaves no trace: the last one opened is still the first.
    EXPECT_EQ(LastOpenedUrl(), "https://example.com/terms");
}

TEST_F(Inputs, OnlyAnExistingFolderIsOpenedAndItsPathCannotReadAsAnythingElse) {
    const test::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "shared #1?";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(OpenFolder(folder));
    // Space, # and ? become %20, %23 and %3F. Left as they are, the # would begin a fragment and
    // the ? a query, and the path would end early.
    EXPECT_EQ(LastOpenedUrl(), "file://" + temp.Path().generic_string() + "/shared%20%231%3F");
    std::ofstream(temp.Path() / "picture.png") << "png";
    // One exists but is a file, the other does not exist.
    for (const auto& refused : {temp.Path() / "picture.png", temp.Path() / "gone"})
        EXPECT_FALSE(OpenFolder(refused)) << refused;
}

class Gestures : public EngineTest {
protected:
    // The block stands at the origin and the camera 10 units in front of it, so a pointer at (640,
    // 360) is over the block, which the tests rely on for their selections.
    Gestures() {
        Spawn(R"({"name": "block", "components": {"BoxCollider": {}}})");
        recognizer = SceneObject::Create("input")->AddComponent<GestureRecognizer>();
        recognizer->camera =
            Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})")->GetComponent<Camera>();
        Note(recognizer->fingerDown, "down");
        Note(recognizer->fingerUp, "up");
        Note(recognizer->tap, "tap");
        Note(recognizer->longPress, "hold");
        for (const auto& [event, name] : {std::pair(&recognizer->drag, "drag"),
                                          {&recognizer->twoFingerDrag, "pan"},
                                          {&recognizer->hover, "hover"}})
            Note(*event, name, true);
    }

    void Note(Event<const Gesture&>& event, const char* name, bool withStage = false) {
        event += [=, this](const Gesture& gesture) {
            // Indexed by the stage's value, so the order must match the enum. "drag<0 block" reads
            // as a drag beginning with finger 0 on the block. Events noted without a stage leave
            // the mark out.
            constexpr const char* kStages[] = {"<", "-", ">"};
            seen.push_back(fmt::format("{}{}{}{}", name,
                                       withStage ? kStages[static_cast<int>(gesture.stage)] : "",
                                       gesture.finger, gesture.selection ? " block" : ""));
        };
    }

    /// Posts everything at once, as a fast hand on a slow machine would.
    std::vector<std::string> Perform(std::initializer_list<InputEvent> events, int frames = 5) {
        for (const InputEvent& event : events) Input::Post(event);
        Frames(frames);
        // Hands over the list and empties it, so each call reports only what its own events
        // caused.
        return std::exchange(seen, {});
    }

    Ref<GestureRecognizer> recognizer;
    std::vector<std::string> seen;
};

TEST_F(Gestures, AShakyClickWithinOneFrameIsATap) {
    // The pointer moves by (2, 1) between press and release, which is too little for a drag.
    EXPECT_THAT(Perform({MouseMoveEvent{{640, 360}}, MouseButtonEvent{}, MouseMoveEvent{{642, 361}},
                         MouseButtonEvent{.down = false}}),
                ElementsAre("down0 block", "hover<0 block", "tap0 block", "hover>0 block", "up0 block"));
}

TEST_F(Gestures, ARestingPressIsHeldOnceAndThenDragsWhatItBeganOn) {
    // Thirty frames at rest raise a single hold, which is not repeated.
    EXPECT_THAT(Perform({MouseMoveEvent{{640, 360}}, MouseButtonEvent{}}, 30),
                ElementsAre("down0 block", "hover<0 block", "hold0 block"));
    // At x 900 the pointer has left the block, yet the drag keeps the selection it was pressed on.
    // The hover ends, and the later "up0" names no block, because those go by where the pointer is
    // now.
    EXPECT_THAT(Perform({MouseMoveEvent{{900, 360}}}),
                ElementsAre("drag<0 block", "drag-0 block", "hover>0 block"));
    EXPECT_THAT(Perform({MouseButtonEvent{.down = false}}), ElementsAre("drag>0 block", "up0"));
}

TEST_F(Gestures, TheRightButtonDragsAsTheSecondFinger) {
    // Press, move and release arrive together and still give a complete drag with all its stages.
    EXPECT_THAT(Perform({MouseButtonEvent{MouseButton::Right}, MouseMoveEvent{{50, 0}},
                         MouseButtonEvent{MouseButton::Right, false}}),
                ElementsAre("down1", "drag<1", "drag-1", "drag>1", "up1"));
}

TEST_F(Gestures, TwoFingersMovingTogetherAreOneGesture) {
    // The platform's ids 7 and 9 become fingers 0 and 1 in order of arrival. What this first call
    // saw is dropped.
    Perform({FingerEvent{7, {10, 10}}, FingerEvent{9, {99, 10}}}, 1);
    EXPECT_THAT(Perform({FingerEvent{7, {10, 60}}, FingerEvent{9, {99, 60}}}), ElementsAre("pan<0"));
    // Lifting one finger ends the pan. The other then moves about 200 to the right as it lifts,
    // and that must count as neither a drag nor a tap.
    EXPECT_THAT(Perform({FingerEvent{7, {10, 60}, false}}), ElementsAre("pan>0", "up0"));
    EXPECT_THAT(Perform({FingerEvent{9, {300, 60}, false}}), ElementsAre("up1"));
}

TEST_F(Gestures, ARefusedTouchStaysUnseen) {
    // The filter judges where a touch begins. Moving on to x 640, which it would accept, must not
    // bring the refused press back.
    recognizer->touchFilter = [](int, Vec2 position) { return position.x > 100; };
    EXPECT_THAT(Perform({MouseButtonEvent{}, MouseMoveEvent{{640, 360}}, MouseButtonEvent{.down = false}}),
                IsEmpty());
}

} // namespace
} // namespace engine::test
