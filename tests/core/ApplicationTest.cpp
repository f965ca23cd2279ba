/*
 * Checks configuration, focus, timers and event dispatch by registering listeners or widgets,
 * triggering them and comparing what was recorded. The fixture's counter is the listener wherever
 * only the number of calls matters. Registration comes before time advances or an event is sent,
 * because the expected totals include the very first tick or event.
 */
#include "core/events/CoreEvents.h"
#include "core/events/UIEventDispatcher.h"
#include "core/timers/Timer.h"
#include "core/timers/TimerDelay.h"
#include "support/Framework.h"

namespace ZemCore::test {
namespace {

using testing::ElementsAre;

class ApplicationTest : public FrameworkTest {
public:
    // Public because each test body is a derived class, and &ApplicationTest::Count would not
    // compile there if it were protected.
    void Count() { ++calls; }
    int calls = 0;
};

TEST_F(ApplicationTest, OnlyTheFirstConfigurationCounts) {
    // The fixture has already supplied config, so this second configuration must neither replace
    // it nor raise the event.
    application->ConfigInited += {this, &ApplicationTest::Count};
    application->InitConfig(Make<GameApplicationConfig>());
    EXPECT_EQ(application->GameApplicationConfig(), config);
    EXPECT_EQ(calls, 0);
}

TEST_F(ApplicationTest, FocusChangesBecomeEvents) {
    List<bool> heard;
    application->ApplicationFocusEvent += [&](bool focused) { heard.push_back(focused); };
    Post(engine::FocusEvent{false});
    Post(engine::FocusEvent{true});
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ApplicationTest, APauseStopsStepTicksAndNotFrameTicks) {
    float frameTime = 0;
    // Thirty frames add up to 0.5 s, or 1/60 s each, even at scale 0, so frame ticks receive
    // unscaled time.
    Timer::AddUpdateEvent([&](float step) { frameTime += step; });
    Timer::AddFixedUpdateEvent({this, &ApplicationTest::Count});
    engine::Time::SetScale(0);
    Frames(30);
    EXPECT_NEAR(frameTime, 0.5, 1e-4);
    EXPECT_EQ(calls, 0);
}

TEST_F(ApplicationTest, ADelayFiresOnceOnTheTickAfterItsTime) {
    for (const auto& [delay, tick] : {std::pair(0.5f, 26), {0.0f, 1}, {-3.0f, 1}}) {
        int ticks = 0;
        List<int> fired;
        // Kept in a variable so the same handler can be removed below; it refers to this pass's
        // ticks and must not outlive it. Registered before the delay, it has already counted the
        // current tick when the delay fires.
        const Timer::Handler counter = [&] { ++ticks; };
        Timer::AddFixedUpdateEvent(counter);
        // Nobody holds the delay but the tick list.
        Make<TimerDelay>(delay, [&] { fired.push_back(ticks); }, false)->Start();
        Run(1.5);
        EXPECT_THAT(fired, ElementsAre(tick)) << delay;
        Timer::RemoveFixedUpdateEvent(counter);
    }
}

TEST_F(ApplicationTest, StartingARunningDelayNeitherRestartsNorDoublesIt) {
    const auto delay = Make<TimerDelay>(1.0f, Action<>(this, &ApplicationTest::Count), true);
    delay->Start();
    Run(0.6);
    // At 0.9 s nothing has fired; at 1.1 s there is one call. A restart here would postpone it to
    // 1.6 s, and a second registration could count twice.
    delay->Start();
    Run(0.3);
    EXPECT_EQ(calls, 0);
    Run(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(delay->IsStart());
}

TEST_F(ApplicationTest, ANamedListenerJoinsOnceAndMayLeaveDuringDelivery) {
    const EventDispatcher::Listener counter(this, &ApplicationTest::Count);
    EventDispatcher::Listener remover;
    remover = [&](const CoreEvent& event) {
        EXPECT_EQ(event.Cast<ViewRightEdgeChangedEvent>().Value, 7);
        application->RemoveListener(event.GetEventName(), counter);
        application->RemoveListener(event.GetEventName(), remover);
    };
    // The remover runs first, yet the counter still receives 7, so removal takes effect after the
    // current delivery. Event 8 reaches neither, and the duplicate counter adds no call.
    for (const auto& listener : {remover, counter, counter})
        application->AddEventListener("right_edge_changed", listener);
    application->DispatchEvent(ViewRightEdgeChangedEvent(7));
    application->DispatchEvent(ViewRightEdgeChangedEvent(8));
    EXPECT_EQ(calls, 1);
}

struct Widget : UIElementBase {
    int GetLayerIndex() const override { return 0; }
};
struct Bar : Widget {};
struct WideBar : Bar {};
struct Badge : Widget {};

TEST_F(ApplicationTest, ATypedListenerIsCalledOncePerRegistration) {
    UIEventDispatcher& dispatcher = *UIEventDispatcher::GetInstance();
    for (int i = 0; i < 2; ++i) dispatcher.AddListener(typeid(Bar), {this, &ApplicationTest::Count});
    dispatcher.Dispatch(UICoreEvent(UICoreEvent::OPEN, typeid(Bar)));
    dispatcher.Dispatch(UICoreEvent(UICoreEvent::OPEN, typeid(WideBar)));
    // An empty listener clears every registration for the type. The total of 2 comes from the
    // first dispatch alone, since WideBar does not match Bar here.
    dispatcher.RemoveListener(typeid(Bar), {});
    dispatcher.Dispatch(UICoreEvent(UICoreEvent::OPEN, typeid(Bar)));
    EXPECT_EQ(calls, 2);
}

TEST_F(ApplicationTest, OnlyOpenHidesTheOtherWidgetsAndResetShowBringsBackJustThose) {
    UIEventDispatcher& dispatcher = *UIEventDispatcher::GetInstance();
    const auto kept = SceneObject::Create("kept"), other = SceneObject::Create("other"),
               off = SceneObject::Create("off");
    dispatcher.AddMainUI(kept->AddComponent<WideBar>());
    dispatcher.AddMainUI(other->AddComponent<Widget>());
    dispatcher.AddMainUI(off->AddComponent<Badge>());
    off->SetActive(false);
    // Lookup wants the exact type, so the WideBar is not found, whereas OnlyOpen below accepts it
    // as a Bar.
    EXPECT_FALSE(dispatcher.GetMainUI<Bar>());

    dispatcher.OnlyOpen<Bar>();
    EXPECT_TRUE(IsShown("kept") && !IsShown("other"));
    // Only widgets that OnlyOpen itself hid return; "off" was inactive beforehand and stays so.
    dispatcher.ResetShow();
    EXPECT_TRUE(IsShown("other") && !IsShown("off"));
}

} // namespace
} // namespace ZemCore::test
