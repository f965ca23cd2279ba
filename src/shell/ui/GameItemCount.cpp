#include "shell/ui/GameItemCount.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "shell/ui/PromptText.h"

namespace Script {

void GameItemItem::Describe(engine::Type<GameItemItem>& type) {
    type.Field("Count", &GameItemItem::Count).Field("Id", &GameItemItem::Id);
}

void GameItemItem::SetCount(int count) {
    if (Count) Count->SetText(std::to_string(count));
}

void GameItemCount::Describe(engine::Type<GameItemCount>& type) {
    type.Field("KeyItems", &GameItemCount::KeyItems)
        .Field("Box", &GameItemCount::Box)
        .Method("OnShowTip", &GameItemCount::OnShowTip);
}

void GameItemCount::OnInited() {
    MainUI::OnInited();
    // TODO: on GameItemModule's GetItemEvent and UseItemEvent, ShowCount(item's Id, GetItemCount(Id)); join
    // LevelManager's LevelPlayEvent, LevelReplayEvent and LevelEditQuitEvent with OnClear.
    OnClear();
}

void GameItemCount::OnPlayState() {
    SetVisible(LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free);
}

void GameItemCount::ShowCount(int itemId, int count) {
    for (const Ref<GameItemItem>& entry : KeyItems) {
        if (entry->Id != itemId) continue;
        entry->SetCount(count);
        entry->SetVisible(count > 0);
    }
}

void GameItemCount::OnClear() {
    for (const Ref<GameItemItem>& entry : KeyItems) entry->SetVisible(false);
}

void GameItemCount::OnShowTip() {
    PromptText::Show(engine::Localization::Translate("使用鼠标中间放置方块"), 0.8f, 1.5f);
}

} // namespace Script
