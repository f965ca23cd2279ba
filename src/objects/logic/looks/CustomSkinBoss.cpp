/*
 * Lets a chosen preset replace the boss's model and script, and shows a player's picture instead
 * of that model. ReadScript and LoadRealContent both ask HasPreset, so model and script come from
 * the same preset, or both from BossBlock when the index is not in the list. The bullets have an
 * index of their own, which is read when play begins.
 */
#include "objects/logic/looks/CustomSkinBoss.h"

#include "physics/items/PhysicsItemAnimatorNPC.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"

namespace Script {

Ptr<PhysicsBossPresetSettings> CustomSkinBoss::Presets() {
    return DataConfigManager::GetInstance()->GetConfigData<PhysicsBossPresetSettings>(
        ConfigDataName::BossPresetsData);
}

bool CustomSkinBoss::HasPreset() const { return Presets()->bossPresetItems.HasIndex(GetBossPresetIndex()); }

Ptr<AnimatorData> CustomSkinBoss::ReadScript() const {
    return HasPreset()
               ? AnimatorData::Parse(Presets()->bossPresetItems[GetBossPresetIndex()]->setting->configJson)
               : BossBlock::ReadScript();
}

void CustomSkinBoss::SetBossPresetIndex(int index) {
    // The new index is stored first, since LoadContent reads it; choosing the same preset again
    // reloads nothing.
    if (std::exchange(Choices().bossPresetIdx, index) != index) LoadContent();
}

void CustomSkinBoss::LoadRealContent(int srcId) {
    // The preset's model has the animations that its script names.
    BossBlock::LoadRealContent(HasPreset() ? ReadScript()->srcId : srcId);
}

Ref<engine::SpriteRenderer> CustomSkinBoss::SkinRenderer() {
    // Death hides the picture, so both restoring methods must enable it again.
    _physicsItemAnimator->onDeath += {this, [this] { _spriteRenderer->SetEnabled(false); }};
    return SceneObject::Create("SpriteNode", _content)->AddComponent<engine::SpriteRenderer>();
}

void CustomSkinBoss::OnSkinLoaded() {
    // Runs only after a picture has loaded; without one the model stays visible.
    for (const auto& renderer : _content->GetComponentsInChildren<engine::Renderer>(engine::Among::All))
        renderer->SetEnabled(renderer == GetRenderer());
}

void CustomSkinBoss::EnterPlayState() {
    BossBlock::EnterPlayState();
    const auto& bullets = Presets()->bulletPresetItems;
    _physicsItemAnimator->SetCustomBulletTemplate(
        bullets.HasIndex(GetBulletModelIndex()) ? bullets[GetBulletModelIndex()]->bulletTemplate : nullptr);
}

void CustomSkinBoss::RestoreToEdit() {
    BossBlock::RestoreToEdit();
    _spriteRenderer->SetEnabled(true);
}

void CustomSkinBoss::RestoreToPlay() {
    BossBlock::RestoreToPlay();
    _spriteRenderer->SetEnabled(true);
}

} // namespace Script
