/*
 * Builds the store screen's three tabs from one template and tracks which is chosen. Clicks and
 * logins both go through OnToggleClick, which switches the tab on and remembers its id.
 */
#include "economy/player_shop/PCPlayerStorePanel.h"

#include "account/AccountModule.h"
#include "core/widgets/XToggle.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/game/GameManager.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

void PCPlayerStorePanel::Describe(engine::Type<PCPlayerStorePanel>& type) {
    type.Base<CommonPanel>()
        .Field("closeBtn", &PCPlayerStorePanel::closeBtn)
        .Field("toggleItem", &PCPlayerStorePanel::toggleItem);
}

void PCPlayerStorePanel::OnInited() {
    CommonPanel::OnInited();
    closeBtn->onClick += {this, &PCPlayerStorePanel::OnClose};
    // The template stays hidden; CreateToggle switches each copy on.
    toggleItem->Owner()->SetActive(false);
    CreateToggle("玩家商店", OTHER);
    CreateToggle("我的商店", SELF);
    CreateToggle("收藏", FAVOURITES);
    lastToggleId = -1;
    RequireModule<AccountModule>().LoginSuccessedEvent += {this, &PCPlayerStorePanel::OnLogin};
}

// The id names the tab's object, comes back with its clicks and is its key in the table.
void PCPlayerStorePanel::CreateToggle(const std::string& toggleName, int id) {
    const Ref<XToggle> tab = engine::Instantiate(toggleItem, toggleItem->Owner()->Parent());
    tab->Owner()->SetActive(true);
    tab->Owner()->SetName(fmt::format("StoreTab{}", id));
    tab->OnClick = {this, &PCPlayerStorePanel::OnToggleClick};
    tab->SetPageId(id);
    for (const Ref<engine::Text>& text : tab->Owner()->GetComponentsInChildren<engine::Text>())
        ShowTerm(*text, toggleName);
    toggles.Set(id, tab);
}

void PCPlayerStorePanel::OnToggleClick(int id) {
    // The id must be one given to CreateToggle. The tab is set on even when already chosen; only a
    // change plays the sound, so a second login on tab 1 is silent.
    toggles.ValueOr(id)->SetIsOn(true);
    if (id == lastToggleId) return;
    lastToggleId = id;
    PlayUISound(UIAudioEvent::PAGE);
}

void PCPlayerStorePanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

} // namespace Script
