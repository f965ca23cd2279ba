/*
 * Puts one widget at a time in the middle of the screen, drives it with mouse events or by running
 * time, and checks what its events report and how it looks. Add builds the object from JSON and
 * switches it on only once it hangs in the canvas, so a widget that starts on activation begins in
 * its final place. Hold presses, runs and releases at that same place. Counts and lists gathered
 * by the listeners show not just that an event came but how often.
 */
#include "core/ui/UICanvas.h"
#include "core/widgets/ItemDrag.h"
#include "core/widgets/LongPressToggle.h"
#include "core/widgets/PageToggle.h"
#include "core/widgets/RollHandler.h"
#include "core/widgets/UButton.h"
#include "core/widgets/UITweeners.h"
#include "core/widgets/UToggle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Framework.h"

namespace ZemCore::test {
namespace {

using namespace engine;
using testing::ElementsAre;

// Half of 1280 by 720, the canvas size that Add sets.
constexpr Vec2 kMiddle{640, 360};

class WidgetsTest : public FrameworkTest {
public:
    /// An image in the middle of the screen, on a canvas whose units are pixels.
    Ref<SceneObject> Add(std::string_view components, std::string_view children = "") {
        application->AppUiCanvas()->SetCanvasSize({1280, 720});
        // The doubled braces become single ones in the formatted text. The components are spliced
        // in after a comma, so the argument must hold at least one entry.
        const auto object = Spawn(fmt::format(
            R"({{"active": false, "components": {{"RectTransform": {{}}, "Image": {{}}, {}}}, "children": [{}]}})",
            components, children));
        // Keep::Local takes the local placement over as it is, so the object ends up in the middle
        // of its new parent. Activation has to come after this, or an entrance would begin outside
        // the canvas.
        object->SetParent(Find("Front"), Keep::Local);
        object->SetActive(true);
        return object;
    }

    void Hold(double seconds) {
        Post(MouseMoveEvent{kMiddle});
        // The move before it matters: the press carries no position of its own.
        Post(MouseButtonEvent{MouseButton::Left, true});
        Run(seconds);
        Post(MouseButtonEvent{MouseButton::Left, false});
    }
};

TEST_F(WidgetsTest, AUToggleSwapsItsLookAndReportsOnlyRealChanges) {
    // The dot names the object itself as the target graphic, and "On" names the child given below.
    const auto toggle = Add(R"("UToggle": {"targetGraphic": ".", "m_ChangeImage": "On"})",
                            R"({"name": "On", "components": {"RectTransform": {}, "Image": {}}})")
                            ->GetComponent<UToggle>();
    List<bool> heard;
    toggle->onValueChanged += [&](bool on) { heard.push_back(on); };
    toggle->SetIsOn(true);
    toggle->SetIsSelected(true);
    // The look changes by a fade, so it is checked after some time has passed.
    Run(0.2);
    EXPECT_TRUE(toggle->m_ChangeImage->FadedAlpha() == 1 && !toggle->targetGraphic->IsEnabled());

    ClickAt(kMiddle, MouseButton::Right);
    ClickAt(kMiddle);
    toggle->SetInteractable(false);
    ClickAt(kMiddle);
    // One report from six attempts. The two setters, the right button and the click on a toggle
    // that cannot be used leave nothing; just the first left click is heard.
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(WidgetsTest, AnOwnerCanKeepAClickedTabOn) {
    const auto tab = Add(R"("PageToggle": {"id": 4, "isOn": true, "on": "On"})", R"({"name": "On"})")
                         ->GetComponent<PageToggle>();
    // The owner sets the state from inside the click event. The tab must end up on, with the
    // change reported once and not a second time for the correction.
    tab->onClickEvent += [&](int id) { tab->OnlyChangeState(id == 4); };
    int changes = 0;
    tab->onValueChanged += [&] { ++changes; };
    ClickAt(kMiddle);
    EXPECT_TRUE(changes == 1 && tab->isOn() && IsShown("On"));
}

TEST_F(WidgetsTest, ALongPressNeedsMoreThanASecond) {
    const auto toggle = Add(R"("LongPressToggle": {})")->GetComponent<LongPressToggle>();
    std::string heard;
    toggle->longPress += [&] { heard += "press "; };
    toggle->longPressCancel += [&] { heard += "cancel "; };
    // The short hold gives neither a press nor a cancel. The long one gives the press while the
    // button is down and the cancel at its release.
    Hold(0.8);
    Hold(1.5);
    EXPECT_EQ(heard, "press cancel ");
}

TEST_F(WidgetsTest, AHeldButtonActsEveryFrame) {
    int presses = 0;
    Add(R"("UButton": {})")->GetComponent<UButton>()->onPress += [&] { ++presses; };
    // Nine frames at 60 per second, and one more press on top of them makes ten. The five frames
    // after the release must add none.
    Hold(9 / 60.0);
    Frames(5);
    EXPECT_EQ(presses, 10);
}

TEST_F(WidgetsTest, AnItemDragReportsTheWholeWay) {
    List<float> moves;
    Add(R"("ItemDrag": {})")->GetComponent<ItemDrag>()->MoveEvent = [&](float move) {
        moves.push_back(move);
    };
    Post(MouseMoveEvent{kMiddle});
    Post(MouseButtonEvent{MouseButton::Left, true});
    // Distances count from the first move, at 20: 50 - 20 = 30 and 40 - 20 = 20. Counted from the
    // previous move, the last would be -10.
    for (const float y : {20, 50, 40}) Post(MouseMoveEvent{kMiddle + Vec2(0, y)});
    EXPECT_THAT(moves, ElementsAre(0, 30, 20));
}

TEST_F(WidgetsTest, EntrancesPlayWhilePausedAndEndWhenHidden) {
    // Scaled time stands still, so the progress checked below must come from unscaled time.
    Time::SetScale(0);
    const auto object = Add(R"("UITweenerScale": {}, "UITweenerMove": {"from": [100, 0, 0]})");
    int completed = 0;
    object->GetComponent<UITweenerScale>()->OnCompleted += [&] { ++completed; };
    // The starting scale is in place right after activation, before any frame has run.
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0.51f);
    Run(0.25);
    EXPECT_NEAR(object->LocalPosition().x, 50, 4);

    // Hiding in mid-course must put both tweens at their end, scale 1 and position 0, so that no
    // half-finished state remains.
    object->SetActive(false);
    EXPECT_EQ(std::pair(object->LocalScale().x, object->LocalPosition().x), std::pair(1.0f, 0.0f));
    Time::SetScale(1);
    object->SetActive(true);
    Run(1);
    // One completion in total, over an entrance that was cut short and one that ran its full
    // course.
    EXPECT_EQ(completed, 1);
}

TEST_F(WidgetsTest, AMovingBackgroundAlwaysCoversItsPlace) {
    // Both directions are tried, since the copies have to change places at opposite ends.
    for (const int speed : {350, -350}) {
        const auto strip = Add(fmt::format(R"("UIBackgroundMove": {{"speed": {}}})", speed));
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            ASSERT_EQ(strip->ChildCount(), 2);
            // The braces matter: with a list std::minmax returns values, while with two plain
            // arguments it returns references, which could outlive the positions they point into.
            const auto [left, right] =
                std::minmax({strip->Child(0)->LocalPosition().x, strip->Child(1)->LocalPosition().x});
            // One copy starts at or left of 0, the other at or right of it, and less than 100 lies
            // between them. This is checked in every frame, as a gap might show for just one.
            ASSERT_TRUE(left <= 0 && right >= 0 && right - left < 100) << left << " " << right;
        }
    }
}

TEST_F(WidgetsTest, ARollingListSlidesInAndPagesByThree) {
    const auto view =
        Add(R"("ScrollView": {"content": "Content", "horizontal": true, "vertical": false})",
            R"({"name": "Content", "components": {"RectTransform": {}, "GridLayout": {"rows": 1},
                              "SizeToContent": {"width": true}}})")
            ->GetComponent<ScrollView>();
    for (int i = 0; i < 13; ++i) RectTransform::Of(*SceneObject::Create("Item", Find("Content")));
    // The layout needs to run before the roll handler is made, so that the content has its full
    // width.
    Frames();
    const auto roll = Make<RollHandler>(view, view, 0.15f);
    roll->Play();
    // The view is disabled while the list slides in, which keeps the user from scrolling it, and
    // is enabled again at the end.
    EXPECT_FALSE(view->IsEnabled());
    Run(1);
    EXPECT_TRUE(view->IsEnabled());
    roll->OnRight();
    // Thirteen items leave twelve steps beyond the first, and a page is three of them: 3 / 12 =
    // 0.25.
    EXPECT_NEAR(view->HorizontalPosition(), 0.25, 1e-4);
}

} // namespace
} // namespace ZemCore::test
