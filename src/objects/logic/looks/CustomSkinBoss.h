#pragma once

#include "objects/logic/boss/BossBlock.h"
#include "objects/logic/looks/CustomSkin.h"
#include "physics/settings/BossSettings.h"

namespace Script {

/// A boss that shows a player's picture, and moves and fires as the preset that was chosen for it.
class CustomSkinBoss : public Skinned<BossBlock>, public IPanelEditableObject {
public:
    using Skinned::Skinned;

    static Ptr<PhysicsBossPresetSettings> Presets();
    /// Both are -1 until they are chosen.
    int GetBossPresetIndex() const { return Choices().bossPresetIdx; }
    int GetBulletModelIndex() const { return Choices().bulletModelIdx; }
    void SetBossPresetIndex(int index);
    void SetBulletModelIndex(int index) { Choices().bulletModelIdx = index; }
    int GetBossHp() { return Choices().hp > 0 ? Choices().hp : GetAnimatorData()->hp; }
    void SetBossHp(int hp) { Choices().hp = hp; }

    void RestoreToEdit() override;
    void RestoreToPlay() override;
    Ptr<IPanelEditableData> GetEditData() override { return &Choices(); }

protected:
    void LoadRealContent(int srcId) override;
    Ptr<AnimatorData> ReadScript() const override;
    Ref<engine::SpriteRenderer> SkinRenderer() override;
    void OnSkinLoaded() override;
    void EnterPlayState() override;

private:
    CustomSkinBossData& Choices() const { return Record<CustomSkinBossData>(); }
    bool HasPreset() const;
};

} // namespace Script
