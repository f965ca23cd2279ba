/*
 * Shows the game's own player model as a dressing mirror. Opening dresses the player, moves it out
 * of view and points an orthographic camera's output at a render target that the pages can
 * display. Opening again while the mirror is open changes clothes and pose but reuses the camera.
 * Closing removes the camera and restores the body's rotation.
 */
#include "economy/shop/mirror/DrassingMirror.h"

#include "account/AccountModule.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "net/messages/RoleData.h"
#include "objects/logic/player/Player.h"
#include "objects/logic/player/PlayerClothes.h"
#include "objects/model/ObjectManager.h"

namespace Script {

namespace {
constexpr engine::Vec2i kTargetSize{512, 768};
}

void DrassingMirror::OpenMirror(int roleId, const List<int>& clothesIds, const std::string& animationName) {
    player = ObjectManager::GetInstance()->GetPlayer();
    if (!player) return;
    player->Clothes().SetClothes(roleId, clothesIds);
    player->SetRotaion({0, 0, 0});
    player->PlayAnimation(animationName);
    player->MoveOutOfView();
    // Taken anew on each opening; ResetRotation returns to the rotation of the latest one.
    if (const Ref<SceneObject> body = Body()) bodyRotaionStore = body->Rotation();

    // One camera per opening: isInitial stays set until CloseMirror, so repeated previews do not
    // create more.
    if (!isInitial) {
        const Ref<SceneObject> copy =
            engine::Instantiate(engine::Resources().LoadTemplate("DrassingMirrorCamera"));
        camera = copy->GetComponent<engine::Camera>();
        camera->orthographic = true;
        camera->size = kOrthographicSize;
        camera->target = Target();
        isInitial = true;
    }
    PlaceCamera();
}

// Shows the account's saved outfit, or the default role without clothes when there is no role
// data.
void DrassingMirror::OpenMirror() {
    const Ptr<AccountInfo> account = RequireModule<AccountModule>().CurrentAccount;
    if (!account || !account->roleData) return OpenMirror(Net::RoleData::kDefaultRole, {}, "Idle");
    OpenMirror(account->roleData->GetRoleImg(), account->roleData->GetRoleEquip(), "Idle");
}

// Puts the saved outfit back on after a try-on; CloseMirror does not do this.
void DrassingMirror::ResetClothes(const std::string& animationName) {
    AccountModule& accounts = RequireModule<AccountModule>();
    if (!accounts.HasLogin || !player || !accounts.CurrentAccount->roleData) return;
    const Net::RoleData& role = *accounts.CurrentAccount->roleData;
    player->Clothes().SetClothes(role.GetRoleImg(), role.GetRoleEquip());
    player->PlayAnimation(animationName);
}

void DrassingMirror::CloseMirror() {
    isInitial = false;
    ResetRotation();
    if (camera) camera->Owner()->Destroy();
    camera = {};
    if (player) player->PlayAnimation("Running");
}

void DrassingMirror::ResetRotation() {
    if (const Ref<SceneObject> body = Body()) body->SetRotation(bodyRotaionStore);
}

void DrassingMirror::SetRotation(Vec3 euler) {
    if (const Ref<SceneObject> body = Body()) body->SetRotation(engine::FromEuler(euler));
}

// Adds to the current rotation, whereas SetRotation replaces it.
void DrassingMirror::RotateRole(Vec3 euler) {
    if (const Ref<SceneObject> body = Body()) body->SetRotation(body->Rotation() * engine::FromEuler(euler));
}

void DrassingMirror::SetRoleRotaion(float x, float y, float z, float w) {
    if (const Ref<SceneObject> body = Body()) body->SetRotation(Quat(w, x, y, z));
}

void DrassingMirror::InitPostion() {
    if (!player) return;
    player->MoveOutOfView();
    // The camera has to follow, because the player has just been moved.
    if (camera) PlaceCamera();
}

// Created on first use and kept when the mirror closes, so later cameras draw into the same
// target.
const Ptr<engine::RenderTarget>& DrassingMirror::Target() {
    if (!_target) _target = Make<engine::RenderTarget>(kTargetSize);
    return _target;
}

Ref<SceneObject> DrassingMirror::Body() const { return player ? player->GetContent() : Ref<SceneObject>(); }

// Needs both camera and player, which the callers check or create first.
void DrassingMirror::PlaceCamera() {
    const Ref<SceneObject> body = Body();
    const Vec3 from = body ? body->Position() : player->GetContainer()->Position();
    camera->Owner()->SetPosition(from + kCameraOffset);
}

} // namespace Script
