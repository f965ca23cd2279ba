/*
 * Runs a gun that the builder turns and loads while editing, and that shoots in play while the
 * player is in one box and outside another. The two zones set flags, DecideFire turns the flags
 * into a subscription to the fixed update, and OnStep counts down to the next shot. A shot goes
 * either through a bullet system or through Launch, which creates a level object and sets it
 * moving. Direction and ammunition live in the record; the tap handlers change them there and call
 * Refresh to show the result. Changes between editing and play pass through Restore, which needs
 * the zones that ContentUpdated makes.
 */
#include "objects/logic/Turret.h"

#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "core/ui/UiEvents.h"
#include "editor/handles/EditTools.h"
#include "engine/physics/BoxCollider.h"
#include "objects/logic/ChooseItemEvents.h"
#include "objects/logic/ObjectActions.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/RoleRecords.h"
#include "physics/PhysicsItemBase.h"
#include "physics/PhysicsNames.h"
#include "physics/bullets/PhysicsBulletSystem.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/TurretBulletConfigData.h"

namespace Script {

namespace {

// The cannonballId that means the turret's own bullets, not a level object.
constexpr int kBullets = -1;

Ptr<TurretBulletConfigData> Ammunition() {
    return DataConfigManager::GetInstance()->GetConfigData<TurretBulletConfigData>(
        ConfigDataName::TurretBulletData);
}

std::string ThumbPath(const std::string& icon) {
    return GameConfigData::GetImageRootPath(JoinPath("thumb", icon));
}

} // namespace

void Turret::ContentUpdated() {
    Role::ContentUpdated();
    _container->SetLayer(engine::Layers::Named(PhysicsLayer::Ground));
    _setting = GetConfigData<PhysicsTurretSetting>();
    if (!_setting) _setting = Make<PhysicsTurretSetting>();
    // Content without these named nodes still works: the gun falls back to the whole content, and
    // the fire point to the gun.
    _gun = _content->Find("gun") ? _content->Find("gun") : _content;
    _firePoint = _gun->Find("firePoint") ? _gun->Find("firePoint") : _gun;

    if ((_dirBar = _container->GetComponentInChildren<EditRotationBar>())) {
        _dirBar->SetEnabled(true);
        _dirBar->SetVisible(true);
        _dirBar->TapEvent += {this, &Turret::OnDirectionTap};
        // Hung under the gun, the handle turns along with it.
        _dirBar->Owner()->SetParent(_gun);
    }
    if ((_chooseBtn = _container->GetComponentInChildren<EditChooseButton>())) {
        _chooseBtn->SetEnabled(true);
        _chooseBtn->SetContentVisible(true);
        _chooseBtn->TapEvent += {this, &Turret::OnChooseTap};
    }
    // Both zones must exist before SetEditToolEnable below, which uses them without a check.
    _triggerZone =
        AddZone("trigger", _setting->triggerCenter, _setting->triggerSize, &Turret::_inTriggerZone);
    _blindZone = AddZone("blind", _setting->blindCenter, _setting->blindSize, &Turret::_inBlindZone);
    SetEditToolEnable(true);
    Refresh();
}

// One builder serves both zones; the member pointer tells the handlers which flag is theirs.
Ref<PhysicsTriggerHandler> Turret::AddZone(const char* name, Vec3 center, Vec3 size,
                                           bool Turret::* isInside) {
    const auto zone =
        SceneObject::Create(name, _container)->AddComponent<PhysicsTriggerHandler>()->MeetOnlyThePlayer();
    zone->boxCollider->SetCenter(center);
    zone->boxCollider->SetSize(size);
    // Makes the enter and the exit handler from one body. The captures are copies because the
    // handlers run long after this call has returned.
    const auto noting = [=, this](bool inside) {
        return [=, this](engine::Collider& other) {
            if (!IsPlayerCore(other)) return;
            NoteChangedByPlay();
            this->*isInside = inside;
            DecideFire();
        };
    };
    zone->onTriggerEnter += {this, noting(true)};
    zone->onTriggerExit += {this, noting(false)};
    return zone;
}

void Turret::Refresh() {
    TurretData& record = Record<TurretData>();
    // An id that the table lacks is reset in the record itself. The icon choice below relies on
    // this: kind is read only when the id is not kBullets, and then it was found.
    const Ptr<TurretBulletItemData> kind = Ammunition()->GetItemData(record.cannonballId);
    if (!kind) record.cannonballId = kBullets;
    _gun->SetLocalEuler({0, 0, record.direction % 360});
    if (_chooseBtn)
        _chooseBtn->SetChoosedIcon(
            ThumbPath(record.cannonballId == kBullets ? _setting->bulletIcon : kind->Icon));
}

void Turret::OnLocated() {
    Role::OnLocated();
    _isLocated = true;
    NotePlacesChanged();
    // Without settings the content has not been set up yet, so there are no zones to switch.
    if (_setting) SetEditToolEnable(CurrentGameState() == GameStateDefine::Edit);
}

void Turret::Restore(bool editing) {
    // Zones that are switched off and on report a player who is already inside.
    SetEditToolEnable(true);
    SetEditToolEnable(editing);
    // With both flags down, DecideFire ends any firing left from before. Shooting starts again
    // only when a zone reports the player.
    _inTriggerZone = _inBlindZone = false;
    _nextShootTimer = _setting->firstInterval;
    DecideFire();
}

void Turret::SetEditToolEnable(bool enable) {
    SetEnabledIfAlive(_collider, !enable);
    _triggerZone->SetEnabled(!enable);
    _blindZone->SetEnabled(!enable);
    // The handles also stay hidden until the turret has been placed.
    if (_dirBar) _dirBar->Owner()->SetActive(enable && IsLocated());
    if (_chooseBtn) _chooseBtn->Owner()->SetActive(enable && IsLocated());
    if (enable) RemoveAllCannonballs();
}

// Compares the new state with the old one, so the step handler is added once per start and removed
// once per stop, however often the zones report.
void Turret::DecideFire() {
    const bool fires = _inTriggerZone && !_inBlindZone;
    if (std::exchange(_isFiring, fires) == fires) return;
    fires ? Timer::AddFixedUpdateEvent({this, &Turret::OnStep})
          : Timer::RemoveFixedUpdateEvent({this, &Turret::OnStep});
}

void Turret::OnStep(float step) {
    // The countdown runs only while firing and is kept when the player leaves, so a return resumes
    // it. It has to drop below zero: with an interval of 0.05 and steps of 0.02 it goes 0.03,
    // 0.01, -0.01, and the shot falls on the third step.
    if (!_isFiring || (_nextShootTimer -= step) >= 0) return;
    _nextShootTimer = _setting->interval;
    Shoot();
}

void Turret::Shoot() {
    // The table entry is used unchecked, which relies on Refresh having replaced unknown ids.
    if (const int id = Record<TurretData>().cannonballId; id != kBullets)
        return Launch(*Ammunition()->GetItemData(id));
    // The bullet system is made at the first shot and then reused, so a turret that only launches
    // objects never gets one.
    if (!_shootComp) {
        _shootComp = _container->AddComponent<PhysicsBulletSystem>();
        _shootComp->Init(_setting->gunSetting, _setting->teamId, _firePoint);
    }
    _shootComp->OnceFire();
    PlaySound();
}

void Turret::Launch(const TurretBulletItemData& kind) {
    // A MaxCount of zero or less sets no limit. Otherwise a shot is skipped until one of the
    // launched objects is destroyed and leaves the list.
    if (kind.MaxCount > 0 && _children.Count() >= kind.MaxCount) return;
    const Ptr<EditObject> ball =
        ObjectManager::GetInstance()->CreateObject(kind.Id, Vec3(Vec2(_firePoint->Position()), 0));
    if (!ball) return;
    _children.push_back(ball);
    ball->DestroyedEvent += {this, &Turret::OnCannonballDestroyed};
    PlaySound();

    const Ptr<Role> role = ball.As<Role>();
    // A role adds its own face angle to the fire point's rotation. The same aim sets both how the
    // object is turned and where it flies, which is along the aim's up axis.
    const Quat aim = _firePoint->Rotation() * engine::FromEuler({0, 0, role ? role->getFaceAngle() : 0});
    ball->SetRotaion(engine::ToEuler(aim));
    if (_setting->maxLife > 0) ball->DelayDestroy(_setting->maxLife);
    // Without the move action the object stays where it was made, but it is still counted and
    // still has its limited life.
    if (!ActionManager::Of(*ball)->AddAction<ActionVelocityMove>()) return;
    EditObject::Motion& motion = ball->GetOrAddMotion();
    motion.normalizedVelocity = Vec3(engine::Normalized(Vec2(aim * kUp)), 0);
    motion.velocity = motion.normalizedVelocity * _setting->velocity;
    motion.acceleratedVelocity = _setting->acceleratedVelocity;
    motion.gravity = kind.Gravity;
}

void Turret::RemoveAllCannonballs() {
    // The list is emptied before the loop, because destroying an object calls
    // OnCannonballDestroyed, which would otherwise change the list being walked.
    for (const Ptr<CoreObject>& ball : std::exchange(_children, {}))
        ObjectManager::GetInstance()->RemoveObject(ball);
}

void Turret::OnDirectionTap() {
    int& direction = Record<TurretData>().direction;
    // Brings the angle into 0 to 359, rounds it down to a multiple of 45 and goes one step on. So
    // 350 becomes 315 and then 360, which Refresh shows as 0, and the next tap gives 45.
    direction = (direction % 360 + 360) % 360 / 45 * 45 + 45;
    Refresh();
}

void Turret::OnChooseTap() {
    EventChooseItemOpenGUI::ChooseData choice{.chooseItems = {Record<TurretData>().cannonballId}};
    // Entries with a negative id take the icon from this turret's settings, not from the table.
    for (const Ptr<TurretBulletItemData>& kind : Ammunition()->ListAllItems())
        choice.items.push_back({kind->Id, false, ThumbPath(kind->Id < 0 ? _setting->bulletIcon : kind->Icon),
                                kind->Name, kind->Desc});
    // Sent before the listeners are added, or this turret would hear its own opening event and
    // stop waiting at once.
    UiEvents().DispatchEvent(EventChooseItemOpenGUI(std::move(choice)));
    // A dialog that is dismissed never answers, so the next opening ends the wait too.
    UiEvents().AddEventListener(EventChooseItemResult::EVENT_NAME, {this, &Turret::OnChosen});
    UiEvents().AddEventListener(EventChooseItemOpenGUI::EVENT_NAME, {this, &Turret::StopAwaitingChoice});
}

void Turret::OnChosen(const CoreEvent& event) {
    StopAwaitingChoice();
    const auto* result = event.As<EventChooseItemResult>();
    if (!result) return;
    // An empty answer means the turret's own bullets; of several chosen items only the first
    // counts.
    Record<TurretData>().cannonballId = result->chooseItems.empty() ? kBullets : result->chooseItems.front();
    Refresh();
}

void Turret::StopAwaitingChoice() {
    UiEvents().RemoveListener(EventChooseItemResult::EVENT_NAME, {this, &Turret::OnChosen});
    UiEvents().RemoveListener(EventChooseItemOpenGUI::EVENT_NAME, {this, &Turret::StopAwaitingChoice});
}

void Turret::Destroy() {
    // One lowered flag is enough for DecideFire to drop the step handler, which must not outlive
    // the turret.
    _inTriggerZone = false;
    DecideFire();
    StopAwaitingChoice();
    // While the whole level is being cleared, the manager removes them itself.
    if (ObjectManager::GetInstance()->IsAsyncDeleting()) _children.clear();
    RemoveAllCannonballs();
    Role::Destroy();
}

} // namespace Script
