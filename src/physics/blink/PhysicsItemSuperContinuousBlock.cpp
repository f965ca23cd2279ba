/*
 * Joins cells of one id into a seamless block, and starts a block's blinking when the player runs
 * by. A cell finds its neighbours by physics queries and shows or hides its four borders to match.
 * The blink component waits in `RunnerPasses` until the runner's x has gone beyond its own,
 * replaces its source's blinks, disables itself and raises `onPassed`; enabling it makes it wait
 * again.
 */
#include "physics/blink/PhysicsItemSuperContinuousBlock.h"

#include "objects/model/records/BlockRecords.h"
#include "physics/PhysicsNames.h"
#include "physics/RunnerPasses.h"
#include "physics/player/PlayerController.h"

namespace Script {
namespace {

std::optional<float> RunnerX() {
    const Ref<PlayerController> player = PlayerController::Instance();
    return player ? std::optional(player->Position().x) : std::nullopt;
}

// Waiting and forgetting both go through here, so that they reach the same list.
RunnerPasses& Waiting() {
    return RunnerPasses::Of<PhysicsItemSuperContinuousBlockBlink>(RunnerPasses::Checked::EachFrame, &RunnerX);
}

} // namespace

using Cell = PhysicsItemSuperContinuousBlock;
using engine::Physics;

void Cell::OnAttached() { Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::Ground)); }

void Cell::OnDestroyed() {
    // A cell disabled before its destruction no longer counts as kin, so the neighbours checked
    // here show their borders towards it again.
    if (!IsEnabled()) Process(false);
}

Ref<Cell> Cell::KinOn(const SceneObject& object) const {
    const Ref<Cell> cell = object.GetComponent<Cell>();
    return cell && cell->id == id && cell->IsEnabled() ? cell : nullptr;
}

// The candidates can include this cell itself, and one object several times if it has several
// colliders. Repeats change nothing, since each check works the borders out afresh.
void Cell::Process(bool searchAll) {
    List<Ref<SceneObject>> candidates;
    if (searchAll) {
        candidates = Owner()->Parent()->Children();
    } else {
        // Takes at most 32 colliders; the returned count marks the part that was filled.
        std::array<Ref<engine::Collider>, 32> near;
        for (const auto& collider :
             std::span(near).first(Physics::OverlapSphere(Owner()->Position(), 1, near)))
            candidates.emplace_back(collider->Owner());
    }
    for (const Ref<SceneObject>& candidate : candidates)
        if (const Ref<Cell> cell = KinOn(*candidate)) cell->CheckIntersection();
}

// Casts a ray of length 1 from the centre in each direction, along world axes whatever the cell's
// rotation. With kin at (4, 2), a cell at (3, 2) hides "right". All hits are looked through, as
// something else may lie in front of the kin.
void Cell::CheckIntersection() {
    static constexpr std::array<std::pair<const char*, Vec3>, 4> kBorders{
        {{"up", {0, 1, 0}}, {"right", {1, 0, 0}}, {"down", {0, -1, 0}}, {"left", {-1, 0, 0}}}};
    for (const auto& [name, direction] : kBorders) {
        std::array<engine::Hit, 8> hits;
        const auto beyond =
            std::span(hits).first(Physics::Raycast({Owner()->Position(), direction}, 1, hits));
        const bool joined = std::ranges::any_of(beyond, [this](const engine::Hit& hit) {
            return static_cast<bool>(KinOn(*hit.collider->Owner()));
        });
        // Set either way, so a border returns once its neighbour has gone.
        if (const Ref<SceneObject> border = Owner()->FindDeep(name)) border->SetActive(!joined);
    }
}

void PhysicsItemSuperContinuousBlockBlink::SetData(Ptr<SuperContinuousBlockControllerData> data,
                                                   Ptr<engine::Material> bgMaterial,
                                                   Ptr<engine::Material> borderMaterial) {
    _data = data;
    // Filled by position, so the order must match the fields of `BlinkCacheData`; swapped floats
    // would still compile. These values are copied now, whereas `Blink` reads the source id and
    // the enable flags from `_data` when it runs.
    _bgBlinkData = {data->bgFirstColor,       data->bgEnableAudioBlink, data->bgBlinkValueMin,
                    data->bgBlinkValueMax,    data->bgBlinkDuration,    data->bgBlinkDelay,
                    data->bgBlinkStartOffset, std::move(bgMaterial),    !data->bgEnableFirstColor,
                    data->bgSecondColor};
    _borderBlinkData = {data->borderFirstColor,        data->borderEnableAudioBlink,
                        data->borderBlinkValueMin,     data->borderBlinkValueMax,
                        data->borderBlinkDuration,     data->borderBlinkDelay,
                        data->borderBlinkStartOffset,  std::move(borderMaterial),
                        !data->borderEnableFirstColor, data->borderSecondColor};
}

void PhysicsItemSuperContinuousBlockBlink::OnEnabled() {
    RunnerPasses& waiting = Waiting();
    // The position is noted once, which is why `Passed` has to compare again. The callback tests
    // its reference because the component may be gone by then.
    waiting.Wait(this, Owner()->Position().x,
                 [self = Ref<PhysicsItemSuperContinuousBlockBlink>(this)](float runnerX) {
                     if (self) self->Passed(runnerX);
                 });
}

void PhysicsItemSuperContinuousBlockBlink::OnDisabled() { Waiting().Forget(this); }

void PhysicsItemSuperContinuousBlockBlink::Passed(float runnerX) {
    const float past = runnerX - Owner()->Position().x;
    // Moved on since it began to wait.
    if (past <= 0) return OnEnabled();
    // For an object at x 10, a runner at 10.3 starts the blink; one first noticed at 12 only
    // switches this off.
    if (past <= 0.5f) Blink();
    // Comes before the event, so that a handler can enable the component again and have it stay
    // so.
    SetEnabled(false);
    onPassed();
}

void PhysicsItemSuperContinuousBlockBlink::Blink() {
    if (!_data) return;
    // Blinks left from an earlier pass would go on writing to the same materials.
    PhysicsIndependentBlink::ClearContinuousBlockBlinks(_data->sourceId);
    if (_data->enableBgBlink)
        PhysicsIndependentBlink::Create(_bgBlinkData, true)->continuousBlockSourceId = _data->sourceId;
    if (_data->enableBorderBlink)
        PhysicsIndependentBlink::Create(_borderBlinkData, true)->continuousBlockSourceId = _data->sourceId;
}

} // namespace Script
