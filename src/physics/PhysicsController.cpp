/*
 * Keeps one controller per run, which displays an attack box and numbered column tags and can put
 * an action off to the end of the frame. Instance makes it from a template when the run-state slot
 * is empty, and OnCreated fills that slot and hides both displays.
 */
#include "physics/PhysicsController.h"

#include "core/stage/Stage.h"
#include "engine/assets/Bundle.h"
#include "engine/render/TextRenderer.h"

namespace Script {

void PhysicMaterial::Describe(engine::Type<PhysicMaterial>& type) {
    type.Field("friction", &PhysicMaterial::friction);
}

void PhysicsController::Describe(engine::Type<PhysicsController>& type) {
    type.Field("defaultPhysicMaterial", &PhysicsController::defaultPhysicMaterial)
        .Field("showAttackArea", &PhysicsController::showAttackArea)
        .Field("sampleTextMesh", &PhysicsController::_sampleTextMesh)
        .Field("attackArea", &PhysicsController::_attackArea);
}

// The action is taken by value because the coroutine keeps its parameters while suspended; a
// reference could outlive its source.
Task RunAtEndOfFrame(Action<> action) {
    co_await engine::EndOfFrame();
    action();
}

Ref<PhysicsController> PhysicsController::Instance() {
    // A reference to the slot, not a copy: OnCreated fills it during Instantiate, so the return
    // sees the new controller.
    const auto& instance = engine::RunState<Ref<PhysicsController>>();
    if (!instance) engine::Instantiate(engine::Resources().LoadTemplate("PhysicsController"));
    return instance;
}

void PhysicsController::OnCreated() {
    engine::RunState<Ref<PhysicsController>>() = this;
    HideAttackArea();
    _sampleTextMesh->Owner()->SetActive(false);
}

void PhysicsController::WaitForEndOfFrameToExecute(Action<> action) {
    StartTask(RunAtEndOfFrame(std::move(action)));
}

void PhysicsController::ShowAttackArea(Vec3 position, Vec3 halfExtends) {
    _attackArea->SetActive(true);
    _attackArea->SetPosition(position);
    _attackArea->SetLocalScale(halfExtends * 2.0f);
}

void PhysicsController::HideAttackArea() { _attackArea->SetActive(false); }

void PhysicsController::GenerateDistanceTags() {
    constexpr int kSpacing = 10;
    ClearDistanceTags();
    // 35 columns get tags at 0, 10, 20 and 30, reading 0 to 3.
    for (int x = 0; x < CurrentStageConfig().DefaultColumnCount; x += kSpacing) {
        const Ref<engine::TextRenderer> tag = engine::Instantiate(_sampleTextMesh, Owner());
        tag->Owner()->SetPosition({x, _sampleTextMesh->Owner()->Position().y, 0});
        // The sample was switched off in OnCreated, so its copy has to be switched on.
        tag->Owner()->SetActive(true);
        tag->SetText(std::to_string(x / kSpacing));
        _pooledTextMeshes.push_back(tag);
    }
}

void PhysicsController::ClearDistanceTags() {
    for (const Ref<engine::TextRenderer>& tag : std::exchange(_pooledTextMeshes, {})) tag->Owner()->Destroy();
}

} // namespace Script
