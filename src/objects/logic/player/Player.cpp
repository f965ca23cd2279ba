/*
 * Sets up the player and connects its parts. OnMade subscribes to login and level events,
 * InitContainer builds the controller, state and outfit, and ContentUpdated ties them to each
 * newly loaded model. InitContainer must come first, since ContentUpdated uses the controller and
 * the outfit without checking them. Controller events flow back into _currentState, and entering
 * combat also loads a weapon model that stays hidden until the animation control shows it.
 */
#include "objects/logic/player/Player.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/resources/IResourceLoader.h"
#include "engine/anim/Animator.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/AnimationFactory.h"
#include "objects/logic/player/PlayerClothes.h"
#include "objects/model/ViewComponents.h"
#include "physics/player/PlayerController.h"
#include "shell/config/DataConfigManager.h"
#include "shell/game/GameManager.h"

namespace Script {
namespace {

constexpr int kSwordSource = 400000;
constexpr int kGunSource = 400001;
constexpr float kShooterScale = 0.65f;
constexpr auto kWeaponPoint = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/"
                              "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Guajian_wuqi_R";

struct Newest {
    Ptr<Player> player;
};

} // namespace

Player::Player(Ptr<PlayerObjectData> data) : Role(data), _playerObjectData(data) {}

// Read from the run state, where OnMade stores each new player over the one before.
Player* Player::CurrentPlayer() { return engine::RunState<Newest>().player.Get(); }

void Player::OnMade() {
    Role::OnMade();
    engine::RunState<Newest>().player = this;
    RequireModule<AccountModule>().LoginSuccessedEvent += {this, &Player::OnLoginSuccess};
    LevelManager* levels = LevelManager::GetInstance();
    levels->LevelEditInitedEvent += {this, &Player::OnInit};
    levels->LevelPlayInitedEvent += {this, &Player::OnInit};
    levels->LevelPlayQuitEvent += {this, &Player::OnResetPlayer};
    levels->LevelEditQuitEvent += {this, &Player::OnResetPlayer};
}

void Player::InitContainer() {
    Role::InitContainer();
    _container->AddComponent<PlayerRenderer>()->Init(this);
    _playerController = _container->AddComponent<Script::PlayerController>();
    // Must follow the creation of the controller, which it uses. It also replaces the settings in
    // the object data with a copy, so InitData on the next line receives the player's own copy and
    // not the settings it was built with.
    SetConfigData(_playerObjectData->PhysicsPlayerSettingsData);
    _playerController->InitData(_playerObjectData->PhysicsPlayerSettingsData);
    _currentState = Make<PlayerState>(_playerController);

    // These handlers look up _currentState when they run, so they keep working after the state
    // object has been replaced.
    _playerController->onSetAsFlyState +=
        {this, [this] { _currentState->RidingState = PlayerRidingState::Plane; }};
    _playerController->onSetAsHumanState +=
        {this, [this] { _currentState->RidingState = PlayerRidingState::None; }};
    _playerController->onForceFlyMode += {this, &Player::ForceFlyMode};
    _playerController->onEnterCombatMode += {this, &Player::OnEnterCombat};
    _playerController->onExitCombatMode +=
        {this, [this] { _currentState->AttackState = WeaponStateDefine::None; }};
    _playerClothes = Make<PlayerClothes>(this);
}

void Player::ContentUpdated() {
    EditObject::ContentUpdated();
    // The old control is told to drop its events before the new one takes its place; the id of the
    // loaded model decides which kind is made.
    if (_animationControl) _animationControl->DestoyEvent();
    _animationControl =
        AnimationFactory::GetInstance().GetAnimationControl(GetSrcId(), this, {this, &Player::Die});
    _playerClothes->ContentUpdated(_content);
    _playerController->SetBody(_content);
    _animationControl->ContentUpdated(_content, _animator);
    // Null if the model has no such node; LoadWeapon and OnWeaponLoaded then do nothing.
    _weaponPoint = _content->Find(kWeaponPoint);
}

void Player::OnLoginSuccess() { _playerClothes->RestoreClothes(); }

void Player::OnInit() {
    if (_animationControl) _animationControl->PrepareAnimation(LevelManager::GetInstance()->GetLevelMode());
}

void Player::OnResetPlayer() {
    if (_container) _container->SetLocalScale(Vec3(1));
}

void Player::SetMode(LevelMode levelMode) {
    _currentLevelMode = levelMode;
    // Brings in a fresh copy of the mode's defaults, so a height set earlier through SetJumpHeight
    // is lost when the mode changes.
    SetConfigData(DataConfigManager::GetInstance()->GetDefaultPlayerData(levelMode));
    _playerController->SetMode(levelMode);
    if (levelMode == LevelMode::Shooter) {
        // At this scale a model 2 units tall measures 1.3. The other branch sets the scale back to
        // 1, so leaving the shooter mode restores the full size.
        _container->SetLocalScale(Vec3(kShooterScale));
        _container->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        ForceFlyMode();
    } else {
        _container->SetLocalScale(Vec3(1));
        _playerController->SetAsHumanoidCollider();
    }
}

// The argument must not be null. It is copied so that later changes, such as SetJumpHeight, do not
// reach the caller's object, which may be the shared defaults of a mode. The same copy goes to the
// object data and the controller.
void Player::SetConfigData(Ptr<PhysicsPlayerSettings> playerConfigData) {
    const Ptr<PhysicsPlayerSettings> own = Make<PhysicsPlayerSettings>();
    engine::TypeOf<PhysicsPlayerSettings>().Copy(own.Get(), &*playerConfigData, {});
    _playerObjectData->PhysicsPlayerSettingsData = own;
    _playerController->SetConfigData(own);
}

void Player::SetPlayerSpeedLevel(int level) {
    _playerController->SetSpeedLevel(static_cast<SpeedLevel>(level));
    // The level is kept in the state as well as in the controller; change both together.
    _currentState->SpeedLevel = level;
}

void Player::SetGravity(float g) { _playerController->SetGravity(g); }
void Player::SetJumpHeight(float height) {
    _playerObjectData->PhysicsPlayerSettingsData->jumpHeight = height;
}
void Player::SetShouldProcessHoverJump(bool should) { _playerController->shouldProcessHoverJump = should; }

void Player::ChangeContent(int id) {
    _playerObjectData->SrcId = id;
    LoadRealContent(id);
}

void Player::ForceFlyMode() {
    if (_animationControl) _animationControl->ForceFlyMode();
    _currentState->RidingState = PlayerRidingState::Plane;
}

void Player::PlayAnimation(const std::string& animationStateName) {
    // Goes straight to the animator by name, past the animation control, which does not learn of
    // the change.
    if (_animator) _animator->Play(animationStateName);
}

void Player::SwitchWeaponState(const PlayerWeaponStateData& weaponStateData) {
    _currentState->SwitchWeaponeState(weaponStateData);
    // Raised after the state has switched, so listeners that read CurrentState() find the new
    // weapon there.
    WeaponStateChangedEvent(weaponStateData.GetWeaponState());
}

void Player::OnEnterCombat(WeaponStateDefine weaponState) {
    using enum WeaponStateDefine;
    // The recorded state follows the controller's isShootout, while the model to load follows the
    // argument. An argument other than Sword or Shoot loads nothing and leaves the present model
    // in place.
    _currentState->AttackState = _playerController->isShootout ? Shoot : Sword;
    if (weaponState == Sword || weaponState == Shoot)
        _gameApplication->GetTaskExecutor()->StartTask(
            LoadWeapon(weaponState == Sword ? kSwordSource : kGunSource));
}

Task Player::LoadWeapon(int srcId) {
    co_await engine::Seconds(0.01f);
    // Checked after the wait, because the model may have changed in the meantime. The old weapon
    // is destroyed before the load begins, so there is none until OnWeaponLoaded runs.
    if (!_weaponPoint) co_return;
    if (_weaponModel) _weaponModel->Destroy();
    _resourceLoader->LoadObjectSource(srcId, {this, &Player::OnWeaponLoaded}, {});
}

void Player::OnWeaponLoaded(ILoader& job) {
    // The load finishes later, so the hand node is tested again, along with the result itself.
    if (!_weaponPoint || !job.GetLoadedResource().object) return;
    _weaponModel = engine::Instantiate(job.GetLoadedResource().object, _weaponPoint);
    // Places the weapon exactly on the hand node but keeps the scale it was made with.
    _weaponModel->SetLocalPose({}, engine::FromEuler({}), _weaponModel->LocalScale());
    _weaponModel->SetActive(false);
}

bool Player::IsOnGround() const { return _playerController->IsGrounded(); }
Ptr<PhysicsGunSettings> Player::GetGunSetting() const { return _playerController->GetGunSetting(); }
float Player::GetFaceDirection() const { return _playerController->GetFreeModePlayerDirection(); }
float Player::GetVerticalSpeed() const { return _playerController->GetCurrentSpeed().y; }
float Player::GetHorizontalSpeed() const { return _playerController->GetCurrentRunSpeed(); }
float Player::GetCurrentHorizontalSpeed() const { return _playerController->GetCurrentSpeed().x; }
void Player::Move(Vec2) { engine::Fail("the player cannot be moved from outside"); }
void Player::MoveTo(Vec2 point) { Move(point); }

} // namespace Script
