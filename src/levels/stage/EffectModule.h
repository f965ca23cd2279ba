#pragma once

#include "core/objects/StageContainerBase.h"
#include "core/resources/EffectEntity.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

class EffectConfigData;

/// The value is the id of a row of "effect_data".
enum class EffectDefine { JumpDust = 1, GroundDust, HighSpeedScreenLine, ClickScreenEffect, DigEffect };
enum class CameraEffectDepthDefine { Top, ObjectAndDecoration, DecorationAndBackground };

/// Holds the effects that stand on the stage.
class StageEffectContainer : public StageContainerBase, public IEffectContainer {
public:
    void AddEffect(Ptr<EffectEntity> effect) override;
    void RemoveEffect(Ptr<EffectEntity>) override {}

protected:
    std::string GetContainerName() const override { return "Effect"; }
};

/// Plays the short visual effects. Each kind has one entity, which every play moves and reuses until the
/// level is quit. A kind that the table lacks gives none.
class EffectModule : public GameModuleBase {
public:
    Ptr<EffectEntity> PlayStageEffect(EffectDefine effectDefine, Vec2 stagePosition, bool immediately = true);
    /// At an offset from the middle of the view, with which it moves.
    Ptr<EffectEntity> PlayCameraEffect(EffectDefine effectDefine, Vec2 offset, CameraEffectDepthDefine depth,
                                       bool immediately = true);
    /// The distance in front of the camera.
    static float GetPositionYByDepth(CameraEffectDepthDefine depth);
    void ClearAll();

protected:
    void OnInited() override;

private:
    Ptr<EffectEntity> GetEffectEntity(EffectDefine kind);
    Ptr<EffectEntity> AddEffectToContainer(EffectDefine kind, IEffectContainer& container, Vec3 position,
                                           bool play);

    Ptr<EffectConfigData> _effectConfig;
    Map<EffectDefine, Ptr<EffectEntity>> _effectCachePool;
    Ptr<IEffectContainer> _stageEffectContainer;
    Ptr<IEffectContainer> _gameCameraContainer;
};

} // namespace Script
