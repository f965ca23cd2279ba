/*
 * Drives the game's state machine with recording states and checks which state hears which input.
 * The recorders add lines such as "editor down" to one shared journal, and Heard returns those
 * lines and empties it, so an expectation covers just what came since the last read. The machine
 * is built by the fixture on top of a started game, because the drag and toggle tests also need
 * the application's camera and canvas.
 */
#include "shell/game/states/GameState.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/ui/UICanvas.h"
#include "shell/StartedGame.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/game/states/GameStateMoveStage.h"

namespace Script {
namespace {

using enum GameStateDefine;
using enum GesturePhase;
using testing::ElementsAre, testing::IsEmpty;
using Journal = engine::Shared<List<std::string>>;

struct Recorder : GameStateBase {
    Recorder(Ptr<Journal> journal, std::string name) : journal(std::move(journal)), name(std::move(name)) {}

    // Const holds for the pointer and not for the journal behind it, so the hooks can share this
    // one function for writing.
    void Note(std::string_view what) const { journal->push_back(fmt::format("{} {}", name, what)); }
    void OnEnterState(GameStateDefine) override { Note("enter"); }
    void OnLeaveState(GameStateDefine) override { Note("leave"); }
    void OnKeyHeld(const KeyboardInfo& info) override { Note("held " + info.DownKey); }

    Ptr<Journal> journal;
    std::string name;
};

struct Editor : Recorder, IEditGestureHandler {
    using Recorder::Recorder;
    void OnDown(Vec2, Ref<SceneObject>) override { Note("down"); }
    void OnUp(Vec2, Ref<SceneObject>) override { Note("up"); }
    void OnTap(Vec2, Ref<SceneObject>) override { Note("tap"); }
    void OnDrag(GesturePhase, Ref<SceneObject>, Vec2, Vec2, Vec2) override { Note("drag"); }
    void OnHover(HoverPhase, Ref<SceneObject>, Vec2) override {}
    void OnLongPress(Vec2, Ref<SceneObject>, float) override {}
    void OnWheelScroll(float) override {}
};

struct Play : Recorder, IPlayGestureHandler {
    using Recorder::Recorder;
    void OnDown(Vec2, int) override { Note("down"); }
    void OnUp(Vec2, int) override { Note("up"); }
};

class StateMachine : public StartedGame {
protected:
    // Leaves an empty journal behind; a call whose result is dropped simply clears it.
    List<std::string> Heard() { return std::exchange<List<std::string>>(*journal, {}); }

    /// How far a drag to the left moves the view.
    float DragWith(int finger) {
        const GameCamera& camera = *GameApplication::Current().AppCamera();
        const float before = camera.GetPosition().x;
        machine->OnDrag(GesturePhaseStart, finger, {}, {600, 300}, {600, 300}, {});
        // The finger goes from x 600 to x 500. A result above 0 means that the camera's x grew
        // while the finger's x fell, so the view goes against the finger.
        machine->OnDrag(GesturePhaseProcess, finger, {}, {600, 300}, {500, 300}, {-100, 0});
        return camera.GetPosition().x - before;
    }

    Ptr<Journal> journal = Make<Journal>();
    // GamePlay and EditPlay run the same class and can be told apart only by the names they note,
    // "play" and "test".
    Ptr<GameState> machine = Make<GameState>(GameState::States{{Empty, Make<GameStateEmpty>()},
                                                               {Edit, Make<Editor>(journal, "editor")},
                                                               {GamePlay, Make<Play>(journal, "play")},
                                                               {EditPlay, Make<Play>(journal, "test")},
                                                               {MoveStage, Make<GameStateMoveStage>()}});
};

TEST_F(StateMachine, AnnouncesAChangeAfterBothHooksAndNotAReentry) {
    machine->EnterState(Edit);
    // Subscribed after the first EnterState, so the entry into Edit adds no "changed".
    machine->GameStateChangedEvent += [&] { journal->push_back("changed"); };
    machine->EnterState(EditPlay);
    // Entering the current state again runs its enter hook once more, without a leave and without
    // the event; that is the last "test enter".
    machine->EnterState(EditPlay);
    EXPECT_THAT(Heard(), ElementsAre("editor enter", "editor leave", "test enter", "changed", "test enter"));
}

TEST_F(StateMachine, PlayHearsEveryFingerAndTheEditorOnlyTheFirst) {
    for (const GameStateDefine state : {Empty, GamePlay, Edit}) {
        machine->EnterState(state);
        machine->OnDown({}, 1, {});
        // Finger 1 went down and finger 0 goes up. Play notes both, the editor just the up of
        // finger 0.
        machine->OnUp({}, 0, {});
        // The tap also carries 1, yet it reaches the editor. Play has no OnTap and notes nothing.
        machine->OnTap({}, 1, {});
    }
    EXPECT_THAT(Heard(), ElementsAre("play enter", "play down", "play up", "play leave", "editor enter",
                                     "editor up", "editor tap"));
}

TEST_F(StateMachine, TheStageFollowsASecondFingerOrTheToggle) {
    machine->EnterState(Edit);
    EXPECT_EQ(DragWith(0), 0);
    machine->OnDown({}, 1, {});
    EXPECT_GT(DragWith(1), 0);
    machine->OnUp({}, 1, {});
    EXPECT_EQ(DragWith(0), 0);

    UIEventCenter& events = *GameApplication::Current().AppUiCanvas()->GetUiEventCenter();
    // The toggle changes the state itself: on leads to MoveStage, where finger 0 moves the view,
    // and off leads back to Edit.
    events.DispatchEvent(FingerMoveStageEvent(FingerMoveStageEvent::MoveStage, true));
    EXPECT_EQ(machine->CurrentState(), MoveStage);
    EXPECT_GT(DragWith(0), 0);
    events.DispatchEvent(FingerMoveStageEvent(FingerMoveStageEvent::MoveStage, false));
    EXPECT_EQ(machine->CurrentState(), Edit);
}

TEST_F(StateMachine, AKeyHeldAcrossAChangeIsNotReported) {
    // With a modifier down, keys pass the panels by.
    const KeyboardInfo key{.DownKey = "A", .IsShiftDown = true};
    machine->EnterState(Edit);
    machine->OnKeyDown(key);
    machine->OnKeyHeld(key);
    EXPECT_THAT(Heard(), ElementsAre("editor enter", "editor held A"));

    machine->EnterState(GamePlay);
    // Drops the leave and enter lines of the change, so that only the held key could fill the
    // journal.
    Heard();
    machine->OnKeyHeld(key);
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace Script
