/*
 * Feeds synthetic mouse, wheel, keyboard and focus events to the running application and checks
 * which callbacks come out, and in what order. The fixture registers itself as gesture and
 * keyboard handler, and its callbacks turn what they receive into short lines of text in one
 * shared list. Heard returns that list and empties it, so an expectation covers just the events
 * posted since the previous call. The tests for controls and text fields use the same recorder to
 * show that input meant for the interface leaves no line.
 */
#include "core/ui/UICanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "support/Framework.h"

#include <fmt/ranges.h>

namespace ZemCore::test {
namespace {

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;

class GestureTest : public FrameworkTest, public IGestureHandler, public IkeyboardHandler {
public:
    // The base class is built first, so application already exists here. Handlers and switches are
    // separate: a later test turns gestures off with SetGestureEnabled while this handler stays
    // registered.
    GestureTest() {
        application->UpdateGestureHandler(this);
        application->UpdateKeyboardHandler(this);
        application->SetGestureEnabled(true);
        application->SetKeyboardEnabled(true);
    }

    void OnDown(Vec2, int finger, Ref<SceneObject> selection) override {
        Note("down {}{}", finger, selection ? " on " + selection->Name() : "");
    }
    void OnUp(Vec2, int finger, Ref<SceneObject>) override { Note("up {}", finger); }
    void OnTap(Vec2 point, int, Ref<SceneObject>) override { Note("tap {},{}", point.x, point.y); }
    void OnDrag(GesturePhase phase, int, Ref<SceneObject>, Vec2, Vec2, Vec2 delta) override {
        NoteDrag("drag", phase, delta);
    }
    void OnTwoFingers(GesturePhase phase, Vec2, Vec2, Vec2 delta) override { NoteDrag("pan", phase, delta); }
    void OnSwipe(Vec2, SwipeDirection) override { Note("swipe"); }
    void OnPinch(GesturePhase, PinchDirection) override { Note("pinch"); }
    void OnHover(HoverPhase phase, Ref<SceneObject>, Vec2) override {
        Note("hover {}", phase == HoverPhase::Enter);
    }
    void OnLongPress(Vec2, Ref<SceneObject>, float elapsed) override { Note("long {:.1f}", elapsed); }
    void OnWheelScroll(float delta) override { Note("wheel {}", delta); }
    void OnKeyDown(const KeyboardInfo& info) override {
        Note("down {}{}", info.DownKey, info.GetIsModifier() ? "+" : "");
    }
    void OnKeyUp(const KeyboardInfo& info) override {
        Note("up {} [{}]", info.UpKey, fmt::join(info.DownList, ","));
    }
    void OnKeyHeld(const KeyboardInfo&) override { Note("held"); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        _heard.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // Phases between start and end leave no line, so expectations do not depend on how many move
    // events a drag is made of.
    void NoteDrag(const char* name, GesturePhase phase, Vec2 delta) {
        if (phase == GesturePhase::GesturePhaseStart) Note("{} start", name);
        if (phase == GesturePhase::GesturePhaseEnd) Note("{} end {},{}", name, delta.x, delta.y);
    }
    List<std::string> Heard() { return std::exchange(_heard, {}); }

    /// In the middle of the screen.
    Ref<SceneObject> AddControl(std::string_view json) {
        const Ref<SceneObject> control = Spawn(json);
        control->SetParent(application->AppUiCanvas()->GetCanvas()->Owner(), Keep::Local);
        Frames();
        return control;
    }

private:
    List<std::string> _heard;
};

TEST_F(GestureTest, TheMouseTapsDragsPressesAndScrolls) {
    ClickAt({100, 200});
    EXPECT_THAT(Heard(), ElementsAre("down 0", "tap 100,200", "up 0"));
    Drag({100, 200}, {300, 250});
    EXPECT_THAT(Heard(), ElementsAre("down 0", "drag start", "drag end 200,50", "up 0"));
    Post(WheelEvent{{0, -1}});
    EXPECT_THAT(Heard(), ElementsAre("wheel -1"));

    // With 72 pixels to a cell, as the stage tests show, the point (100, 200) lies at about (1.39,
    // 2.78). That is inside cell (1, 2), which the small object centred at (1.5, 2.5) fills, hence
    // "on Body".
    Place(kSmall, {1.5f, 2.5f});
    Post(MouseMoveEvent{{100, 200}});
    // The button is not released, so neither a tap nor an "up" follows.
    Post(MouseButtonEvent{MouseButton::Left, true});
    Run(0.5);
    EXPECT_THAT(Heard(), ElementsAre("down 0 on Body", "hover true", "long 0.1"));
}

TEST_F(GestureTest, TheRightButtonIsTheSecondFinger) {
    Drag({100, 200}, {300, 250}, MouseButton::Right);
    EXPECT_THAT(Heard(), testing::Contains(testing::EndsWith("end 200,50")));
}

TEST_F(GestureTest, WhatLandsOnAControlIsNoGesture) {
    AddControl(R"({"components": {"RectTransform": {}, "Image": {}}})");
    ClickAt({640, 360});
    Post(WheelEvent{{0, 1}});
    // The drag ends on free ground but begins on the control, and it still yields nothing: the
    // starting point decides.
    Drag({640, 360}, {100, 100});
    EXPECT_THAT(Heard(), IsEmpty());

    // Down, tap and up, on free ground. This shows the recorder still works, so the silence above
    // is due to the control.
    ClickAt({100, 200});
    EXPECT_EQ(Heard().Count(), 3);
    application->SetGestureEnabled(false);
    ClickAt({100, 200});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GestureTest, KeysArriveByNameAndRepeatsAreOnlyHeld) {
    // All four presses give "held", but the repeated A gives no second "down". The plus sign also
    // follows LeftArrow, pressed while LeftShift is down.
    for (const Key key : {Key::A, Key::A, Key::LeftShift, Key::LeftArrow}) Post(KeyEvent{key, true});
    Post(KeyEvent{Key::A, false});
    EXPECT_THAT(Heard(), ElementsAre("held", "down A", "held", "held", "down LeftShift+", "held",
                                     "down LeftArrow+", "up A [LeftShift,LeftArrow]"));
    // Losing the focus releases the two keys still down. Their order is left open; what counts is
    // that the list is empty after the last one.
    Post(FocusEvent{false});
    EXPECT_THAT(Heard(), ElementsAre(testing::_, testing::EndsWith("[]")));
}

TEST_F(GestureTest, KeysTypedIntoAFieldAreNotReported) {
    const auto field = AddControl(R"({"components": {"RectTransform": {}, "InputField": {"label": "Label"}},
        "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]})");
    field->GetComponent<InputField>()->Focus();
    Frames();
    Press(Key::E);
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace ZemCore::test
