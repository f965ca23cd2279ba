/*
 * Checks when objects, components, tasks, delayed calls and listeners start, stop and die, and in
 * which order they hear of it. Most tests share the fixture's object and its component, which
 * writes hooks and task stages as words into a diary. Reading the diary through Heard empties it,
 * so an expectation covers only what came since the last reading. Work that is put off, such as
 * first-frame hooks, deferred destruction, tasks and timed calls, advances when a test calls
 * Frames or Run.
 */
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <unordered_set>

namespace engine {
namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
    // Shared, so that a test holding its own pointer can still read what was written while the
    // component was being destroyed.
    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
    Action<> onFrame;

    // Writes through the component after destroying its object, so the component's memory has to
    // outlast the call that is running in it.
    void Vanish() {
        Owner()->DestroyNow();
        *diary += "after ";
    }
    // Switching the owner off ends the task only at its next wait: "ran-on" is written, "resumed"
    // is not.
    Task Retreat() {
        co_await NextFrame();
        Owner()->SetActive(false);
        *diary += "ran-on ";
        co_await NextFrame();
        *diary += "resumed ";
    }
    // Goes through three kinds of wait, the last inside a nested task that has to finish before
    // "woke" is written.
    Task Waits() {
        co_await NextStep();
        *diary += "stepped ";
        co_await EndOfFrame();
        *diary += "ended ";
        co_await Nap();
        *diary += "woke ";
    }
    Task Nap() { co_await Seconds(0.5f); }

protected:
    void OnCreated() override { *diary += "created "; }
    void OnEnabled() override { *diary += "enabled "; }
    void OnFirstFrame() override { *diary += "first "; }
    // Runs with no action set in most tests, so calling an empty Action has to do nothing.
    void OnFrame() override { onFrame(); }
    void OnDisabled() override { *diary += "disabled "; }
    void OnDestroyed() override { *diary += "destroyed "; }
};

/// Counts the moves that it hears of its object and those above it.
class MoveHearer : public Component {
public:
    int heard = 0;

protected:
    void OnMoved() override { ++heard; }
};

class Lifetime : public test::EngineTest {
protected:
    // The order of these members matters: the component is added to the object, and the diary is
    // taken from the component.
    Ref<SceneObject> object = SceneObject::Create("Thing");
    Ref<Witness> witness = object->AddComponent<Witness>();
    std::shared_ptr<std::string> diary = witness->diary;

    std::string Heard() { return std::exchange(*diary, {}); }
};

TEST_F(Lifetime, HooksFollowActivationAndDeferredDestruction) {
    EXPECT_EQ(Heard(), "created enabled ");
    // Compares the whole mask, so the other hooks that Witness overrides must leave no bit in it.
    EXPECT_EQ(witness->GetType().hooks, 1u << static_cast<int>(Hook::Frame));
    // Destruction waits for the coming frame, and asking twice destroys once. Until then the
    // handle is valid, and the first-frame hook still runs ahead of "disabled destroyed".
    object->Destroy();
    object->Destroy();
    EXPECT_TRUE(witness);
    Frames();
    EXPECT_EQ(Heard(), "first disabled destroyed ");
    EXPECT_FALSE(witness);

    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    // Under an inactive parent even "created" is held back; both hooks come when the parent is
    // switched on.
    diary = SceneObject::Create("Child", parent)->AddComponent<Witness>()->diary;
    EXPECT_EQ(Heard(), "");
    parent->SetActive(true);
    EXPECT_EQ(Heard(), "created enabled ");
}

TEST_F(Lifetime, AListenerMayDestroyItsOwnObject) {
    Event<> event;
    event += {witness, &Witness::Vanish};
    Heard();
    event();
    EXPECT_EQ(Heard(), "disabled destroyed after ");
    Frames();
    // The listener's target is dead by now, so raising the event again must pass over it quietly.
    event();
    EXPECT_EQ(Heard(), "");
}

TEST_F(Lifetime, ATaskMayDeactivateItsOwner) {
    Frames();
    Heard();
    const TaskHandle task = witness->StartTask(witness->Retreat());
    Frames(3);
    EXPECT_EQ(Heard(), "disabled ran-on ");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Lifetime, ADeadHandleLogsOneErrorAndTheFrameGoesOn) {
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    gone->DestroyNow();
    Frames();
    const Ref<Witness> next = SceneObject::Create("TakesTheSlot")->AddComponent<Witness>();
    bool wentOn = false;
    // The call through a dead handle must end as one logged error. If it broke off the frame, the
    // component made later would not get its turn and wentOn would stay false.
    witness->onFrame = [&] { gone->SetName("x"); };
    next->onFrame = [&] { wentOn = true; };
    ExpectError("destroyed");
    Frames();
    EXPECT_TRUE(wentOn);
}

TEST_F(Lifetime, TasksSurviveTheSwitchAndWaitForScaledTime) {
    // Switching off the component alone neither prevents a task from starting nor stops it, unlike
    // switching off its object.
    witness->SetEnabled(false);
    Heard();
    witness->StartTask(witness->Waits());
    Frames(2);
    EXPECT_EQ(Heard(), "stepped ended ");
    // At scale 0 the half second does not pass, however long the run. Back at scale 1, 0.55
    // seconds covers it with a little to spare.
    Time::SetScale(0);
    Run(2);
    EXPECT_EQ(Heard(), "");
    Time::SetScale(1);
    Run(0.55);
    EXPECT_EQ(Heard(), "woke ");
}

/// Waits each of `waits` out in turn, and notes the step in which each ends.
Task WaitOutSteps(std::shared_ptr<std::vector<int>> ends, std::vector<int> waits) {
    // Both parameters are taken by value because the coroutine keeps its own copies across each
    // wait; references to the caller's temporaries would dangle after the first one.
    for (const int steps : waits) {
        co_await Steps(steps);
        ends->push_back(StepNumber());
    }
}

TEST_F(Lifetime, AWaitForStepsEndsOnceInItsStepOrInTheStepAfterItIsBroughtForward) {
    const int start = StepNumber();
    // Steps are counted from the test's start. The check fails if a frame ran more than one step,
    // which would make the numbers below meaningless.
    const auto stepsOn = [&](int steps) {
        while (StepNumber() < start + steps) Frames();
        ASSERT_EQ(StepNumber(), start + steps) << "a frame of one step";
    };
    const auto hastened = std::make_shared<std::vector<int>>(),
               stopped = std::make_shared<std::vector<int>>(),
               switchedOff = std::make_shared<std::vector<int>>(),
               ofTheRun = std::make_shared<std::vector<int>>();
    // Brought forward to the 4th step, and then waiting to the 10th, where its first filing was due.
    const TaskHandle forward = witness->StartTask(WaitOutSteps(hastened, {10, 6, 3}));
    TaskHandle halted = witness->StartTask(WaitOutSteps(stopped, {5}));
    const Ref<SceneObject> other = SceneObject::Create("Other");
    other->AddComponent<Witness>()->StartTask(WaitOutSteps(switchedOff, {5}));
    const TaskHandle shared = StartRunTask(WaitOutSteps(ofTheRun, {8}));

    stepsOn(3);
    // Called at step 3, so the first wait ends at 4 instead of 10. The next two then end at 4 + 6
    // = 10 and 10 + 3 = 13.
    forward.ResumeAtNextStep();
    halted.Stop();
    other->SetActive(false);
    stepsOn(4);
    EXPECT_THAT(*hastened, ElementsAre(start + 4));
    // Well past the last wait due, so a wait that ended twice or a task that should have stopped
    // would leave an extra entry.
    stepsOn(20);
    EXPECT_THAT(*hastened, ElementsAre(start + 4, start + 10, start + 13));
    EXPECT_THAT(*stopped, ElementsAre());
    EXPECT_THAT(*switchedOff, ElementsAre()) << "a component's tasks end as its object is switched off";
    EXPECT_THAT(*ofTheRun, ElementsAre(start + 8)) << "the run's own task is no object's";
    EXPECT_FALSE(shared.IsRunning());
}

TEST_F(Lifetime, DelayedCallsRepeatWhileInactiveUntilCancelled) {
    int calls = 0;
    const Action<> count = [&] { ++calls; };
    witness->CallLater(count, 0.1f, 0.25f);
    object->SetActive(false);
    Run(1);
    witness->CancelCalls(count);
    Run(1);
    // The calls fall at 0.1, 0.35, 0.6 and 0.85 seconds. The fifth, due at 1.1, is cancelled
    // before the second run.
    EXPECT_EQ(calls, 4);
}

TEST_F(Lifetime, ACancelTakesItsOwnersCallsAloneWhereverTheyWait) {
    std::string heard;
    // The word is captured by copy since it is gone when this returns; heard is captured by
    // reference and must outlive the waiting calls.
    const auto saying = [&](std::string word) -> Action<> { return [&heard, word] { heard += word + " "; }; };
    const Ref<Witness> other = SceneObject::Create("Other")->AddComponent<Witness>();
    // Kept in a variable because CancelCalls is given the same action to find the call by.
    const Action<> tick = saying("tick");
    witness->CallLater(tick, 0.1f, 0.2f);
    other->CallLater(saying("other"), 0.3f);
    witness->CallLater(saying("late"), 0.3f);
    witness->CallLater(saying("once"), 0);
    Run(0.05);
    // The call that ran no longer counts: the owner's waiting ones still go with a cancel.
    witness->CancelCalls(tick);
    Run(0.5);
    // Calls due at the same moment, 0.3 here, run in the order in which they were made.
    EXPECT_EQ(heard, "once other late ");

    heard.clear();
    witness->CallLater(saying("first"), 0.1f);
    // Takes the calls made so far and no later ones, so "kept" still runs after two such cancels,
    // as does the call of the other component.
    witness->CancelAllCalls();
    witness->CallLater(saying("again"), 0.1f);
    witness->CancelAllCalls();
    witness->CallLater(saying("kept"), 0.1f);
    other->CallLater(saying("other"), 0.1f);
    // A call of one that was destroyed is not run, and does not count for one made after it.
    const Ref<Witness> gone = SceneObject::Create("Gone")->AddComponent<Witness>();
    gone->CallLater(saying("gone"), 0.1f);
    gone->Owner()->DestroyNow();
    const Ref<Witness> after = SceneObject::Create("After")->AddComponent<Witness>();
    after->CallLater(saying("after"), 0.1f);
    Run(0.5);
    EXPECT_EQ(heard, "kept other after ");
}

// Keeps a reference to the vector, which must therefore outlive each Tally.
struct Tally : Counted {
    explicit Tally(std::vector<int>& into) : heard(into) {}
    virtual void Hear(int value) { heard.push_back(value); }
    // The coroutine holds only a bare pointer to its object, so the started task has to keep the
    // Tally alive until it resumes.
    Task HearLater(int value) {
        co_await NextFrame();
        Hear(value);
    }
    std::vector<int>& heard;
};

TEST_F(Lifetime, ListsAndTasksKeepACountedTargetAlive) {
    std::vector<int> heard;
    const int living = Counted::Living();
    Event<int> event;
    {
        const Ptr<Tally> tally = Make<Tally>(heard);
        // Empties the list while the event is being raised. The listener behind it must still hear
        // this value, but nothing hears the next.
        event += [&event] { event.Clear(); };
        event += {tally, &Tally::Hear};
        event += {tally, &Tally::Hear};
        // Removes one of the two equal listeners, not both: the value 1 is heard exactly once.
        event -= {tally, &Tally::Hear};
        witness->StartTask(tally->HearLater(2));
    }
    event(1);
    event(9);
    Frames();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    // Back to the count from before the test: neither the cleared list nor the finished task still
    // holds the Tally.
    EXPECT_EQ(Counted::Living(), living);
}

TEST_F(Lifetime, AMoveIsHeardByTheRunningComponentsThatListenForItHereAndBelow) {
    EXPECT_TRUE(TypeOf<MoveHearer>().hooks & Component::kHearsMoves);
    EXPECT_FALSE(witness->GetType().hooks & Component::kHearsMoves);
    const Ref<SceneObject> child = SceneObject::Create("Child", object);
    const Ref<MoveHearer> own = object->AddComponent<MoveHearer>(), below = child->AddComponent<MoveHearer>();
    int step = 0;
    // Each call sets a new position, so none can be passed over as no change.
    const auto move = [&] { object->SetLocalPosition({static_cast<float>(++step), 0, 0}); };

    move();
    EXPECT_EQ(own->heard, 1);
    EXPECT_EQ(below->heard, 1);
    // Switched off, then on: only a running hearer is told, and each switch is counted once.
    below->SetEnabled(false);
    below->SetEnabled(false);
    move();
    below->SetEnabled(true);
    move();
    EXPECT_EQ(below->heard, 2);
    child->SetActive(false);
    move();
    child->SetActive(true);
    // The object stays where it is in the world, yet the change of parent counts as a move.
    child->SetParent({}, Keep::World);
    EXPECT_EQ(below->heard, 3) << "a new parent is a move";
    child->SetParent(object, Keep::World);
    // One hearer gone, the other on the same object still hears.
    const Ref<MoveHearer> second = child->AddComponent<MoveHearer>();
    below->DestroyNow();
    move();
    EXPECT_EQ(second->heard, 1);
    // One for each of the five calls to move; the child's own changes of parent are not heard
    // above it.
    EXPECT_EQ(own->heard, 5);
}

TEST_F(Lifetime, ReparentingKeepsTheChosenPlacement) {
    const Ref<SceneObject> parent =
        Spawn(R"({"position": [10, 0], "rotation": [0, 0, 90], "scale": [2, 2]})");
    object->SetPosition({10, 4, 0});
    object->SetParent(parent);
    // The object is 4 above the parent in the world. Turned back by 90 degrees that is 4 along x,
    // and halved by the scale it is 2. Its own turn becomes -90, given as 270.
    EXPECT_TRUE(Approximately(object->LocalPosition(), {2, 0, 0}));
    EXPECT_EQ(object->LocalEuler(), Vec3(0, 0, 270));
    parent->SetLocalPosition({});
    // With the parent at the origin, the local 2 is doubled and turned into 4 along y.
    EXPECT_TRUE(Approximately(object->Position(), {0, 4, 0}));
    // The object is already below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(object), Error);
}

TEST_F(Lifetime, ChildrenAndComponentsKeepTheirOrderThroughMovesAndRemovals) {
    // Walks the list and prints the index that each child reports, so an index left stale after a
    // change shows up.
    const auto names = [&] {
        std::string all;
        for (SceneObject* child : object->ChildNodes())
            all += child->Name() + "@" + std::to_string(child->SiblingIndex()) + " ";
        return all;
    };
    std::vector<Ref<SceneObject>> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        children.push_back(SceneObject::Create(name, object));
        // One child is held in place, and the list moves out at the second.
        if (children.size() == 1) EXPECT_EQ(names(), "a@0 ");
    }
    EXPECT_EQ(names(), "a@0 b@1 c@2 d@3 e@4 ");
    // The vector keeps the order of creation, whatever the order under the object. Moving e to 1
    // gives a e b c d, and sending a to the end gives e b c d a.
    children[4]->SetSiblingIndex(1);
    children[0]->SetAsLastSibling();
    EXPECT_EQ(names(), "e@0 b@1 c@2 d@3 a@4 ");
    children[2]->DestroyNow();
    children[3]->SetParent({});
    EXPECT_EQ(names(), "e@0 b@1 a@2 ");
    EXPECT_EQ(object->Child(2), children[0]);
    EXPECT_EQ(object->Find("b"), children[1]);

    const Ref<Witness> second = object->AddComponent<Witness>();
    const Ref<Witness> third = object->AddComponent<Witness>();
    second->DestroyNow();
    EXPECT_THAT(object->GetComponents<Witness>(), ElementsAre(witness, third));
    object->DestroyNow();
    // The first child was still below the object and dies with it; the fourth had been taken out
    // and lives on.
    EXPECT_FALSE(children[0]);
    EXPECT_TRUE(children[3]);
}

TEST_F(Lifetime, HandlesOfManyObjectsTellTheLivingFromTheDead) {
    // Enough for their counters to span several blocks, and for the dead ones' to be handed out again.
    std::vector<Ref<SceneObject>> made;
    for (int i = 0; i < 20'000; ++i) made.push_back(SceneObject::Create(std::to_string(i)));
    for (int i = 0; i < 20'000; i += 2) made[i]->DestroyNow();
    Frames();
    std::vector<Ref<SceneObject>> again;
    // As many as were destroyed above, so each freed place could be taken again.
    for (int i = 0; i < 10'000; ++i) again.push_back(SceneObject::Create("again"));
    for (int i = 0; i < 20'000; ++i) {
        ASSERT_EQ(static_cast<bool>(made[i]), i % 2 == 1) << i;
        if (i % 2) ASSERT_EQ(made[i]->Name(), std::to_string(i));
    }
    for (const Ref<SceneObject>& fresh : again) ASSERT_TRUE(fresh);
    // A set makes this one lookup for each dead handle instead of 10,000 comparisons. It also
    // needs a dead handle to hash without trouble.
    const std::unordered_set<Ref<SceneObject>> fresh(again.begin(), again.end());
    for (int i = 0; i < 20'000; i += 2)
        ASSERT_FALSE(fresh.contains(made[i])) << "a dead handle equals a new one";
}

} // namespace
} // namespace engine
