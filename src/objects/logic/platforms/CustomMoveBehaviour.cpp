#include "objects/logic/platforms/CustomMoveBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Hit.h"
#include "engine/render/Camera.h"
#include "objects/logic/player/Player.h"
#include "physics/PhysicsNames.h"

namespace Script {

using engine::Time;

namespace {
/// The runs that wait far from every view, and what wakes them as a view comes near.
struct FarRuns {
    engine::FarFromViews<CustomMoveBehaviour> far;
    TaskHandle waking;
};
} // namespace

void CustomMoveBehaviour::Node::Describe(engine::Type<Node>& type) {
    type.Field("command", &Node::command).Field("param1", &Node::param1).Field("param2", &Node::param2);
}

void CustomMoveBehaviour::Describe(engine::Type<CustomMoveBehaviour>& type) {
    type.Field("activeMode", &CustomMoveBehaviour::_activeMode)
        .Field("commands", &CustomMoveBehaviour::_commands)
        .Field("triggerArea", &CustomMoveBehaviour::triggerArea);
}

void CustomMoveBehaviour::OnFirstFrame() {
    _triggerEnabled = true;
    if (triggerArea) triggerArea->SetTrigger(true);
    if (triggerArea && triggerArea->Owner() == Owner())
        engine::Log::Error("{}: the trigger area may not be the moved object itself", Owner()->Path());
    SetTriggerAreaEnabled(true);
    CheckBegin();
}

void CustomMoveBehaviour::SetTriggerAreaEnabled(bool enabled) {
    if (triggerArea) triggerArea->SetEnabled(enabled && _activeMode >= ActiveMode::TRIGGER_ENTER);
}

bool CustomMoveBehaviour::MayBegin() const {
    return !_executing && !_editState && _triggerEnabled && Owner()->IsActiveInHierarchy();
}

void CustomMoveBehaviour::CheckBegin() {
    if (!MayBegin()) return;
    if (_activeMode == ActiveMode::CREATE || (_triggered && _activeMode == ActiveMode::TRIGGER_ENTER))
        BeginExecute();
    else if (_triggered && _activeMode == ActiveMode::TRIGGER_STAY_1S && !_stay.IsRunning())
        _stay = StartTask(BeginAfterStay());
}

Task CustomMoveBehaviour::BeginAfterStay() {
    co_await engine::Seconds(1);
    BeginExecute();
}

void CustomMoveBehaviour::BeginExecute() {
    if (!MayBegin() || _commands.empty()) return;
    SetTriggerAreaEnabled(false);
    ResetPosition();
    _executing = true;
    _run = StartTask(ProcessCommands());
}

void CustomMoveBehaviour::EndExecute() {
    if (!std::exchange(_executing, false)) return;
    Wake();
    _run.Stop();
    CatchUp();
    SetTriggerAreaEnabled(true);
    EventEndExecute(false);
}

void CustomMoveBehaviour::AbandonRun() {
    if (!_executing) return;
    EndExecute();
    ResetPosition();
}

void CustomMoveBehaviour::ResetPosition() {
    _held = {};
    Owner()->SetLocalPosition(_initPos);
}

void CustomMoveBehaviour::MoveBy(Vec3 offset) {
    _held += offset;
    // The views are those of the frame, so what is far stays far for the frame's further steps.
    if (_holdsFarFromView && _farInFrame == Time::FrameCount()) return;
    if (!_holdsFarFromView || engine::Camera::IsNearAView(Owner()->Position()))
        CatchUp();
    else
        _farInFrame = Time::FrameCount();
}

void CustomMoveBehaviour::CatchUp() {
    if (_held == Vec3()) return;
    Owner()->SetLocalPosition(Owner()->LocalPosition() + std::exchange(_held, {}));
    NoteChanged();
}

void CustomMoveBehaviour::NoteChanged() {
    if (!std::exchange(_changed, true)) EventChanged();
}

void CustomMoveBehaviour::ResetState() {
    // What the run has yet to show is dropped, not shown: the object goes back to its start.
    engine::RunState<FarRuns>().far.Take(*this);
    _held = {};
    EndExecute();
    _triggered = false;
    _changed = false;
    _stay.Stop();
    ResetPosition();
    CheckBegin();
}

void CustomMoveBehaviour::SetEditState(bool editState) {
    if (std::exchange(_editState, editState) != editState) ResetState();
}

void CustomMoveBehaviour::SetActiveMode(ActiveMode mode) {
    if (std::exchange(_activeMode, mode) == mode) return;
    AbandonRun();
    CheckBegin();
}

void CustomMoveBehaviour::SetCommands(List<Node> commands) {
    AbandonRun();
    _commands = std::move(commands);
    CheckBegin();
}

void CustomMoveBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    Touch(*collision.collider, true);
}

void CustomMoveBehaviour::OnCollisionExit(const engine::Collision& collision) {
    Touch(*collision.collider, false);
}

void CustomMoveBehaviour::Touch(const engine::Collider& other, bool touching) {
    if (!IsPlayer(other)) return;
    Wake();
    NoteChanged();
    _triggered = touching;
    if (touching) return CheckBegin();
    _stay.Stop();
    if (_activeMode == ActiveMode::TRIGGER_EXIT) BeginExecute();
}

Task CustomMoveBehaviour::ProcessCommands() {
    const double start = Time::Precise();
    for (const Node& node : List(_commands)) {
        switch (node.command) {
        case Command::NONE: break;
        case Command::WAIT:
            // A held object stands where it is, and takes its place as a view nears it.
            if (_held != Vec3()) WaitFar();
            co_await engine::Seconds(node.param1);
            engine::RunState<FarRuns>().far.Take(*this);
            break;
        case Command::X_MOVE: co_await Travel({1, 0, 0}, node.param1, node.param2); break;
        case Command::Y_MOVE: co_await Travel({0, 1, 0}, node.param1, node.param2); break;
        case Command::SET_POS: MoveBy(Vec3(node.param1, node.param2, 0)); break;
        case Command::RESET:
            co_await engine::NextStep();
            ResetPosition();
            break;
        }
    }
    // A looping list that never waits would otherwise never return.
    if (Time::Precise() == start) co_await engine::NextStep();
    // The next run begins at once from the first place, where a held object still stands: the stage's
    // platforms end their runs together, and would otherwise all be moved in that step.
    if (_activeMode == ActiveMode::CREATE) _held = {};
    EndExecute();
    CheckBegin();
}

Vec3 CustomMoveBehaviour::Leg::Next() {
    constexpr float kLeastStep = 0.001f;
    const float step = std::min(std::max(speed * Time::FixedDelta(), kLeastStep), length - done);
    done = step == length - done ? length : done + step;
    return axis * std::copysign(step, distance);
}

int CustomMoveBehaviour::Leg::StepsLeft() const {
    int steps = 0;
    for (Leg rest = *this; !rest.IsOver(); ++steps) rest.Next();
    return steps;
}

Task CustomMoveBehaviour::Travel(Vec3 axis, float distance, float speed) {
    _leg = {axis, distance, speed, 0, std::abs(distance)};
    while (!_leg.IsOver()) {
        const Vec3 offset = _leg.Next();
        Player* player = Player::CurrentPlayer();
        if (_bindMainPlayer && _triggered && player && player->GetPosition().y >= Owner()->Position().y)
            player->SetGroundMovement(Time::FrameCount(), offset);
        MoveBy(offset);
        if (!_holdsFarFromView || _farInFrame != Time::FrameCount() || _triggered || _leg.IsOver()) {
            co_await engine::NextStep();
            continue;
        }
        // Held far from the views, the rest of the move is taken in the step after its last, as the move
        // would have ended, unless a view nears it first.
        _leg.through = engine::StepNumber();
        WaitFar();
        co_await engine::Steps(_leg.StepsLeft() + 1);
        engine::RunState<FarRuns>().far.Take(*this);
        TakeOwedSteps(engine::StepNumber() - 1);
    }
}

Task CustomMoveBehaviour::WakeNearTheViews() {
    FarRuns& runs = engine::RunState<FarRuns>();
    while (!runs.far.IsEmpty()) {
        co_await engine::NextFrame();
        runs.far.WakeNearTheViews([](CustomMoveBehaviour& run) { run.Rouse(); });
    }
}

void CustomMoveBehaviour::WaitFar() {
    FarRuns& runs = engine::RunState<FarRuns>();
    runs.far.File(*this);
    // The run's, not this object's: the others that wait far are woken whatever becomes of this one.
    if (!runs.waking.IsRunning()) runs.waking = engine::StartRunTask(WakeNearTheViews());
}

void CustomMoveBehaviour::TakeOwedSteps(int step) {
    for (; _leg.through < step && !_leg.IsOver(); ++_leg.through) _held += _leg.Next();
}

void CustomMoveBehaviour::Wake() {
    if (!farPlace.IsFiled()) return;
    engine::RunState<FarRuns>().far.Take(*this);
    Rouse();
}

void CustomMoveBehaviour::Rouse() {
    TakeOwedSteps(engine::StepNumber());
    CatchUp();
    _run.ResumeAtNextStep();
}

} // namespace Script
