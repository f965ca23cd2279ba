/*
 * Shows a block at its loot position and has it picked up when the player comes near. `Create`
 * starts the load, `LoadComplete` builds the entity, and its visibility switches a distance check
 * in the fixed update on and off. Coming within range raises the item's event and then destroys
 * the block.
 */
#include "levels/items/GameItemDigBlock.h"

#include "core/application/GameApplication.h"
#include "core/resources/IResourceLoader.h"
#include "core/timers/Timer.h"
#include "levels/items/GameItemModule.h"
#include "objects/model/ViewComponents.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

constexpr Vec3 kBoxSize{0.6f, 0.6f, 2};
constexpr float kPickUpDistance = 1.5f;

} // namespace

void GameItemBase::Destroy() {
    // Holds the item until the end, as a `DestroyEvent` handler may let go of the last other
    // reference.
    const Ptr<GameItemBase> self = this;
    DestroyEvent(self);
    DestroyEvent.Clear();
    GetGameItemEvent.Clear();
}

void GameItemDigBlock::Create() {
    if (_entity) return;
    const int srcId = RequireModule<GameItemModule>().GetItemData(kItemId)->SrcId;
    GameApplication::Current().GetGameResourcesLoader()->LoadObjectSource(
        srcId, {this, &GameItemDigBlock::LoadComplete});
}

void GameItemDigBlock::LoadComplete(ILoader& job) {
    // After a failed load `_entity` stays null, so nothing is shown or checked.
    if (!job.ErrorMessage().empty()) return;
    _entity = engine::Instantiate(job.GetLoadedResource().object);
    _entity->SetPosition({_lootData.Position, 0});
    _entity->SetLayer(engine::Layers::Named(PhysicsLayer::Ground));
    _entity->AddComponent<engine::BoxCollider>()->SetSize(kBoxSize);
    _entity->AddComponent<engine::Body>()->interpolate = true;
    _entity->AddComponent<ObjectViewController>()->OnVisibleEvent += {this, &GameItemDigBlock::OnVisible};
}

void GameItemDigBlock::OnVisible(bool visible) {
    // Removing first keeps the check registered once, even if visibility is reported twice in a
    // row.
    Timer::RemoveFixedUpdateEvent({this, &GameItemDigBlock::CheckInRange});
    if (visible && _entity) Timer::AddFixedUpdateEvent({this, &GameItemDigBlock::CheckInRange});
}

void GameItemDigBlock::CheckInRange() {
    // Depth is left out. A player 1 across and 1 up is about 1.41 away and picks it up; one
    // exactly 1.5 away does not.
    if (_entity && glm::distance(Vec2(_entity->Position()), Vec2(PlayerController::Instance()->Position())) <
                       kPickUpDistance)
        OnPlayerEnter();
}

void GameItemDigBlock::OnPlayerEnter() {
    // Comes before `Destroy`, which clears the subscribers of `GetGameItemEvent`.
    DispatchEvent();
    Destroy();
}

void GameItemDigBlock::Destroy() {
    const Ptr<GameItemDigBlock> self = this;
    GameItemBase::Destroy();
    OnVisible(false);
    // `_entity` is emptied before the object is switched off, so a late visibility event cannot
    // register the check again, and a second call finds no entity to destroy.
    if (const Ref<SceneObject> entity = std::exchange(_entity, nullptr)) {
        entity->SetActive(false);
        entity->Destroy();
    }
}

} // namespace Script
