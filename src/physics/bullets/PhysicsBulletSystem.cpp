/*
 * Passes a gun's commands on to one `LinearShotBehaviour` per pattern, all on the gun's own
 * object. Guns and shots are also listed in an `Armoury`, through which level events remove them
 * together. A gun destroyed by itself only schedules its shots' end, so their bullets can finish
 * flying.
 */
#include "physics/bullets/PhysicsBulletSystem.h"

#include "levels/LevelManager.h"
#include "physics/bullets/LinearShotBehaviour.h"

namespace Script {

namespace {

/// Made with the first gun, from when on no bullet survives a level's start, replay or end.
struct Armoury {
    List<Ref<PhysicsBulletSystem>> guns;
    // Listed apart from the guns because shots can outlive them. Destroyed entries stay until
    // `RemoveAll`, which tests each one.
    List<Ref<LinearShotBehaviour>> shots;

    Armoury() {
        LevelManager& levels = *LevelManager::GetInstance();
        levels.LevelEditQuitEvent += &PhysicsBulletSystem::RemoveAll;
        levels.LevelPlayQuitEvent += &PhysicsBulletSystem::RemoveAll;
        levels.LevelPlayInitedEvent += &PhysicsBulletSystem::RemoveAll;
        levels.LevelReplayEvent += &PhysicsBulletSystem::RemoveAll;
        levels.LevelEditPlayEvent += &PhysicsBulletSystem::RemoveAll;
    }
};

} // namespace

void PhysicsBulletSystem::Init(Ptr<PhysicsGunSettings> settings, int teamId, Ref<SceneObject> firePoint,
                               Ref<SceneObject> alternativeBulletTemplate) {
    // Checked before any shot is added, so a failure leaves nothing half made.
    if (!settings) engine::Fail("Gun setting is null");
    _gunSettings = std::move(settings);
    for (const ShotPatternItem& item : _gunSettings->shotPatterns) {
        const auto shot = Owner()->AddComponent<LinearShotBehaviour>();
        shot->Init(item.pattern, teamId, alternativeBulletTemplate);
        shot->SetFirePointTransform(firePoint);
        _linearShots.push_back(shot);
    }
    Armoury& armoury = engine::RunState<Armoury>();
    armoury.guns.emplace_back(this);
    armoury.shots.Append(_linearShots);
}

void PhysicsBulletSystem::Fire() {
    for (const auto& shot : _linearShots) shot->Fire(_gunSettings->startDelay);
}

void PhysicsBulletSystem::OnceFire() {
    for (const auto& shot : _linearShots) shot->OnceFire(_gunSettings->startDelay);
}

void PhysicsBulletSystem::Ceasefire() {
    for (const auto& shot : _linearShots)
        if (shot) shot->Ceasefire();
}

void PhysicsBulletSystem::OnDestroyed() {
    for (const auto& shot : _linearShots)
        if (shot) shot->ScheduleToDestory();
}

void PhysicsBulletSystem::RemoveAll() {
    Armoury& armoury = engine::RunState<Armoury>();
    // The lists are emptied before the loops, so whatever destruction sets off can't disturb the
    // iteration. Shots go first and take their bullets with them; the guns' `OnDestroyed` then
    // finds no shots left to schedule.
    for (const auto& shot : std::exchange(armoury.shots, {}))
        if (shot) shot->DestroyNow();
    for (const auto& gun : std::exchange(armoury.guns, {}))
        if (gun) gun->DestroyNow();
}

} // namespace Script
