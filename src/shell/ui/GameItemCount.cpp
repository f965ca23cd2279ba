/*
 * Keeps the item counter of the main screen in step with the item module. Gaining and using an
 * item run the same handler, which passes the module's count on to the entries with that id.
 * Playing, replaying or leaving a level hides all entries until the next count arrives.
 */
#include "shell/ui/GameItemCount.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/items/GameItemModule.h"
#include "shell/ui/PromptText.h"

namespace Script {

void GameItemItem::Describe(engine::Type<GameItemItem>& type) {
    type.Field("Count", &GameItemItem::Count).Field("Id", &GameItemItem::Id);
}

void GameItemItem::SetCount(int count) {
    if (Count) Count->SetText(engine::Localization::Number(count));
}

void GameItemCount::Describe(engine::Type<GameItemCount>& type) {
    type.Field("KeyItems", &GameItemCount::KeyItems)
        .Field("Box", &GameItemCount::Box)
        .Method("OnShowTip", &GameItemCount::OnShowTip);
}

void GameItemCount::OnInited() {
    MainUI::OnInited();
    GameItemModule& items = RequireModule<GameItemModule>();
    // The total is read back from the module and not worked out from the event, so one action
    // serves both events. It holds `items` by reference, so the module has to outlive it.
    const Action<const GameItemData&> recount{
        this, [this, &items](const GameItemData& item) { ShowCount(item.Id, items.GetItemCount(item.Id)); }};
    items.GetItemEvent += recount;
    items.UseItemEvent += recount;
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayEvent += {this, &GameItemCount::OnClear};
    levels.LevelReplayEvent += {this, &GameItemCount::OnClear};
    levels.LevelEditPlayEvent += {this, &GameItemCount::OnClear};
    levels.LevelEditQuitEvent += {this, &GameItemCount::OnClear};
    OnClear();
}

void GameItemCount::OnPlayState() {
    SetVisible(LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free);
}

void GameItemCount::ShowCount(int itemId, int count) {
    for (const Ref<GameItemItem>& entry : KeyItems) {
        // The loop goes on after a match, so several entries may share an id and are all updated.
        if (entry->Id != itemId) continue;
        entry->SetCount(count);
        entry->SetVisible(count > 0);
    }
}

void GameItemCount::OnClear() {
    // Only hides: the old number stays in the text, but `ShowCount` writes the new one before it
    // shows the entry.
    for (const Ref<GameItemItem>& entry : KeyItems) entry->SetVisible(false);
}

void GameItemCount::OnShowTip() {
    PromptText::Show(engine::Localization::Translate("使用鼠标中间放置方块"), 0.8f, 1.5f);
}

} // namespace Script
