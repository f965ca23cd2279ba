/*
 * Plays effects on the stage or in front of the camera, keeping one entity for each kind. Both
 * play methods end in AddEffectToContainer, which takes the entity from the pool or makes it,
 * places it and hands it to a container. Quitting play or editing empties the pool. OnInited has
 * to run first, as it fetches the configuration and both containers.
 */
#include "levels/stage/EffectModule.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "levels/LevelManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/EffectConfigData.h"

namespace Script {

void StageEffectContainer::AddEffect(Ptr<EffectEntity> effect) {
    if (effect && effect->GetEffectObject())
        effect->GetEffectObject()->SetParent(_containerTransform, engine::Keep::Local);
}

void EffectModule::OnInited() {
    _effectConfig = GetManager<DataConfigManager>()->GetConfigData<EffectConfigData>("effect_data");
    _stageEffectContainer = _gameApplication->AppStage()->GetContainer<StageEffectContainer>();
    _gameCameraContainer = _gameApplication->AppCamera()->GetEffectContainer();
    LevelManager::GetInstance()->LevelEditQuitEvent += {this, &EffectModule::ClearAll};
    LevelManager::GetInstance()->LevelPlayQuitEvent += {this, &EffectModule::ClearAll};

    // The frequent ones are loaded before the first level.
    const Vec2 outOfSight(-999);
    PlayCameraEffect(EffectDefine::ClickScreenEffect, outOfSight, CameraEffectDepthDefine::Top);
    PlayStageEffect(EffectDefine::JumpDust, outOfSight);
    PlayStageEffect(EffectDefine::GroundDust, outOfSight);
    PlayCameraEffect(EffectDefine::HighSpeedScreenLine, outOfSight,
                     CameraEffectDepthDefine::ObjectAndDecoration);
}

// Playing a kind again moves the entity already pooled, so one kind cannot be shown in two places
// at once.
Ptr<EffectEntity> EffectModule::PlayStageEffect(EffectDefine effectDefine, Vec2 stagePosition,
                                                bool immediately) {
    return AddEffectToContainer(effectDefine, *_stageEffectContainer, {stagePosition, 0}, immediately);
}

Ptr<EffectEntity> EffectModule::PlayCameraEffect(EffectDefine effectDefine, Vec2 offset,
                                                 CameraEffectDepthDefine depth, bool immediately) {
    // The value for the depth goes into z, although the method that supplies it speaks of Y.
    return AddEffectToContainer(effectDefine, *_gameCameraContainer, {offset, GetPositionYByDepth(depth)},
                                immediately);
}

float EffectModule::GetPositionYByDepth(CameraEffectDepthDefine depth) {
    switch (depth) {
    case CameraEffectDepthDefine::Top: return 1;
    case CameraEffectDepthDefine::ObjectAndDecoration: return 13;
    case CameraEffectDepthDefine::DecorationAndBackground: return 30;
    }
    return 0;
}

void EffectModule::ClearAll() {
    // The pool is emptied before the first entity is destroyed, so a lookup made meanwhile cannot
    // return one of these.
    for (const auto& [kind, entity] : std::exchange(_effectCachePool, {})) entity->Destroy();
}

Ptr<EffectEntity> EffectModule::GetEffectEntity(EffectDefine kind) {
    if (const Ptr<EffectEntity>* made = _effectCachePool.Find(kind)) return *made;
    const Ptr<EffectData> row = _effectConfig->GetEffectData(static_cast<int>(kind));
    // A kind without a row yields null and is not cached, so the next request looks it up again.
    if (!row) return {};
    return _effectCachePool.Add(
        kind,
        Make<EffectEntity>(EffectEntityData{row->SourceName, GameConfigData::GetEffectRootPath()}, true));
}

Ptr<EffectEntity> EffectModule::AddEffectToContainer(EffectDefine kind, IEffectContainer& container,
                                                     Vec3 position, bool play) {
    const Ptr<EffectEntity> entity = GetEffectEntity(kind);
    // Callers get null for an unknown kind, and no container is touched.
    if (!entity) return {};
    entity->SetPosition(position);
    container.AddEffect(entity);
    // Comes last, so the effect starts in its final place.
    if (play) entity->Play();
    return entity;
}

} // namespace Script
