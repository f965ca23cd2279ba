/*
 * Loads a boss into the panel's own members, lets the player alter them there, and writes them
 * back only on Save. SetObjectData builds the two unfolding rows of pictures on its first call,
 * then fills them and the hit point field from the boss. Until Save, clicks and typing change just
 * _boss, _bullet and _hp.
 */
#include "content_editors/boss/BossPresetsPanel.h"

#include "engine/render/Sprite.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "objects/logic/looks/CustomSkinBoss.h"
#include "objects/model/ObjectType.h"
#include "physics/settings/BossSettings.h"

namespace Script {

void BossPresetsPanel::Describe(engine::Type<BossPresetsPanel>& type) {
    type.Base<CommonPanel>()
        .Field("hpInputField", &BossPresetsPanel::_hpInputField)
        .Method("Save", &BossPresetsPanel::Save);
}

List<ObjectType> BossPresetsPanel::GetObjectTypes() const { return {ObjectType::CustomSkinBoss}; }

void BossPresetsPanel::OnInited() {
    EditCommonPanel::OnInited();
    _hpInputField->onEndEdit +=
        {this, [this](const std::string& text) {
             const std::optional<int> typed = engine::unicode::ParseInt(text);
             if (!typed) return;
             // The sign is dropped and the result is at least 1: -50 becomes 50 and 0 becomes 1.
             // The inner max keeps the lowest int away from abs, whose result would not fit an
             // int.
             _hp = std::max(1, std::abs(std::max(*typed, -std::numeric_limits<int>::max())));
             _hpInputField->SetTextSilently(std::to_string(_hp));
         }};
}

void BossPresetsPanel::Build(Choice& choice, const char* name) {
    const Ref<SceneObject> row = Owner()->FindDeep(name), current = row->Find("Current");
    choice.image = current->Find("Picture")->GetComponent<engine::Image>();
    choice.list = row->Find("Options");
    for (int i = 0; i < choice.options.Count(); ++i) {
        const Ref<SceneObject> option = engine::Instantiate(current, choice.list);
        option->SetName(fmt::format("Option{}", i));
        option->Find("Picture")->GetComponent<engine::Image>()->SetSprite(choice.options[i]);
        // The handlers hold the choice by reference, so it must live as long as they do, as the
        // panel's members do.
        option->GetComponent<engine::Button>()->onClick += {this, [&choice, i] { choice.Choose(i); }};
    }
    current->GetComponent<engine::Button>()->onClick +=
        {this, [&choice] { choice.list->SetActive(!choice.list->IsActiveSelf()); }};
}

void BossPresetsPanel::Choice::Choose(int chosen) {
    // The index is kept even when no option has it, so Save writes back what the boss had. Only
    // the picture falls back to the first option.
    index = chosen;
    image->SetSprite(options[options.HasIndex(index) ? index : 0]);
    list->SetActive(false);
}

void BossPresetsPanel::SetObjectData(Ptr<IPanelEditableObject> object) {
    EditCommonPanel::SetObjectData(std::move(object));
    // An unset list means that nothing is built yet. The options are filled first, since Build
    // makes one button for each.
    if (!_boss.list) {
        for (const auto& preset : CustomSkinBoss::Presets()->bossPresetItems)
            _boss.options.push_back(preset->avatar);
        for (const auto& preset : CustomSkinBoss::Presets()->bulletPresetItems)
            _bullet.options.push_back(preset->image);
        Build(_boss, "BossChoice");
        Build(_bullet, "BulletChoice");
    }
    const Ptr<CustomSkinBoss> boss = _editObject.Cast<CustomSkinBoss>();
    _hp = boss->GetBossHp();
    _hpInputField->SetTextSilently(std::to_string(_hp));
    _boss.Choose(boss->GetBossPresetIndex());
    _bullet.Choose(boss->GetBulletModelIndex());
}

void BossPresetsPanel::Save() {
    const Ptr<CustomSkinBoss> boss = _editObject.Cast<CustomSkinBoss>();
    boss->SetBossHp(_hp);
    boss->SetBossPresetIndex(_boss.index);
    boss->SetBulletModelIndex(_bullet.index);
    Hide();
}

} // namespace Script
