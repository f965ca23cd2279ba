#pragma once

#include "core/Prelude.h"
#include "engine/render/FarFromViews.h"

namespace Script {

/// Moves its object through a list of commands, step by step, and can carry the player along. Every run
/// begins where the object stood at first.
class CustomMoveBehaviour : public engine::Component {
public:
    /// When a run begins. `CREATE` begins one at once, and another whenever it ends.
    enum class ActiveMode { MANUAL, CREATE, TRIGGER_ENTER, TRIGGER_EXIT, TRIGGER_STAY_1S };
    friend constexpr auto EnumNames(ActiveMode) {
        return std::array{"MANUAL", "CREATE", "TRIGGER_ENTER", "TRIGGER_EXIT", "TRIGGER_STAY_1S"};
    }
    /// `WAIT` takes seconds, the moves a signed distance and a speed, and `SET_POS` an offset.
    enum class Command { NONE, WAIT, RESET, X_MOVE, Y_MOVE, SET_POS };
    friend constexpr auto EnumNames(Command) {
        return std::array{"NONE", "WAIT", "RESET", "X_MOVE", "Y_MOVE", "SET_POS"};
    }
    struct Node {
        Command command = Command::NONE;
        float param1 = 0, param2 = 0;

        static void Describe(engine::Type<Node>& type);
    };

    /// A run has ended or was stopped. The value is always false.
    Event<bool> EventEndExecute;
    /// The player has met it, or it has left the place where it began, for the first time since it was last
    /// reset.
    Event<> EventChanged;
    /// Optional, and on another object. It is off during a run.
    Ref<engine::Collider> triggerArea;

    static void Describe(engine::Type<CustomMoveBehaviour>& type);

    bool isExecuting() const { return _executing; }
    void BeginExecute();
    /// Leaves the object where it is.
    void StopExecute() { EndExecute(); }
    /// Back to the start, forgetting the player.
    void ResetState();
    void ResetPosition();
    /// Nothing runs while the level is being edited.
    void SetEditState(bool editState);
    void SetActiveMode(ActiveMode mode);
    void SetCommands(List<Node> commands);
    void EnableTrigger() { _triggerEnabled = true; }
    void DisableTrigger() { _triggerEnabled = false; }
    void bindMainPlayer(bool bind) { _bindMainPlayer = bind; }
    /// Far from every view a run goes on as ever, and only the object waits: it takes the place that the run
    /// has reached as it comes near one, as the player meets it, or as the run ends. A move that it makes
    /// there is taken when it is over rather than step by step, so the many moving platforms of a stage cost
    /// what is near the views rather than what the stage holds.
    void HoldFarFromView(bool hold) { _holdsFarFromView = hold; }

protected:
    void OnCreated() override { _initPos = Owner()->LocalPosition(); }
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override { Touch(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Touch(other, false); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnDisabled() override { Wake(); }

private:
    bool MayBegin() const;
    void CheckBegin();
    void EndExecute();
    void AbandonRun();
    void Touch(const engine::Collider& other, bool touching);
    void SetTriggerAreaEnabled(bool enabled);
    void NoteChanged();
    void MoveBy(Vec3 offset);
    /// Takes the object to where the run has taken it.
    void CatchUp();
    Task BeginAfterStay();
    Task ProcessCommands();
    Task Travel(Vec3 axis, float distance, float speed);
    /// Takes the steps of the move that have passed while it waited far, up to the step numbered `step`.
    void TakeOwedSteps(int step);
    /// Waits far from the views, where one coming near wakes it.
    void WaitFar();
    /// Ends a wait far from the views: the object stands where the run has taken it, and the move goes on
    /// step by step.
    void Wake();
    /// What `Wake` does once the object is no longer filed far.
    void Rouse();
    static Task WakeNearTheViews();

    /// One move along an axis, taken a step at a time.
    struct Leg {
        Vec3 axis{};
        float distance = 0, speed = 0, done = 0, length = 0;
        /// The number of the step whose part of the move was taken last.
        int through = 0;

        bool IsOver() const { return done >= length; }
        /// This step's part of the move.
        Vec3 Next();
        int StepsLeft() const;
    };

    friend class engine::FarFromViews<CustomMoveBehaviour>;
    engine::FarPlace farPlace;

    ActiveMode _activeMode = ActiveMode::MANUAL;
    List<Node> _commands;
    Vec3 _initPos{};
    /// How far the run has taken the object beyond where it stands, while it is held.
    Vec3 _held{};
    /// The frame in which it was last found far from every view.
    int _farInFrame = -1;
    bool _editState = false;
    bool _executing = false;
    bool _triggerEnabled = false;
    bool _triggered = false;
    bool _bindMainPlayer = false;
    bool _holdsFarFromView = false;
    /// `EventChanged` has been raised since the last reset.
    bool _changed = false;
    Leg _leg;
    TaskHandle _run, _stay;
};

} // namespace Script
