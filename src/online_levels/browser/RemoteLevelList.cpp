/*
 * Runs the window of the online level library: its tabs, its opening and closing, and the pool of
 * rows that its lists share. The tab toggles switch the views on and off, and the lists report
 * back through `loading` and `refresh`, which drive two shared indicators. Rows are handed out in
 * a ring over `itemPools`, where `currentIndex` marks the next one; CreateItem, RemoveItem and
 * ClearAll must keep the two in step. Deletion events take a level's row out of the player's own
 * lists.
 */
#include "online_levels/browser/RemoteLevelList.h"

#include "account/AccountModule.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "levels/LevelManager.h"
#include "online_levels/editing/DeleteRemoteLevelPanel.h"
#include "online_levels/lists/MinePanel.h"
#include "online_levels/lists/SearchRemoteLevel.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

using Self = RemoteLevelList;

constexpr std::size_t kRecommendedTab = 1, kMineTab = 4, kSearchTab = 5;
constexpr float kEntranceSeconds = 0.5f, kEntranceDrop = 600;

std::string LevelIdOf(const CoreEvent& event) {
    return std::to_string(event.Cast<DeleteRemoteLevelEvent>().RemoteLevelInfo->id);
}

} // namespace

void RemoteLevelList::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("ReturnBtn", &Self::ReturnBtn)
        .Field("toggles", &Self::toggles)
        .Field("PushListPanel", &Self::PushListPanel)
        .Field("RecommListPanel", &Self::RecommListPanel)
        .Field("FocusListPanel", &Self::FocusListPanel)
        .Field("LatedListPanel", &Self::LatedListPanel)
        .Field("MinePanel", &Self::MinePanel)
        .Field("SearchPanel", &Self::SearchPanel)
        .Field("loadingObj", &Self::loadingObj)
        .Field("reflashObj", &Self::reflashObj)
        .Field("poolsParent", &Self::poolsParent)
        .Field("Menu", &Self::Menu)
        .Field("infoItem", &Self::infoItem);
}

RemoteLevelList& RemoteLevelList::Get() { return *UIEventDispatcher::GetInstance()->GetPanel<Self>(); }

void RemoteLevelList::OnInited() {
    CommonPanel::OnInited();
    for (std::size_t tab = 0;
         const auto& list : {PushListPanel, RecommListPanel, FocusListPanel, LatedListPanel}) {
        // The toggles are matched to the lists by position, 0 to 3 in the order of the braces. The
        // list is captured by value, because the listener outlives the loop.
        toggles[tab++]->onValueChanged += {this, [list](bool isOn) { list->OnActive(isOn); }};
        list->loading += {this, [this](bool shown) { loadingObj->SetActive(shown); }};
        list->refresh += {this, [this](bool shown) { reflashObj->SetActive(shown); }};
    }
    toggles[kMineTab]->onValueChanged += {this, [this](bool isOn) { MinePanel->OnMine(isOn); }};
    toggles[kSearchTab]->onValueChanged += {this, [this](bool isOn) { SearchPanel->OnActive(isOn); }};
    ReturnBtn->onClick += {this, &Self::OnReturn};

    _eventCenter->AddEventListener(StartGamePanelEvent::StartGamePanelButtonClick,
                                   {this, &Self::OnShowPanel});
    _eventCenter->AddEventListener(DeleteRemoteLevelEvent::DeleteRemoteLevelSuccess,
                                   {this, &Self::OnDeleteRemoteLevel});
    _eventCenter->AddEventListener(DeleteRemoteLevelEvent::DeleteLocalRemoteLevelSuccess,
                                   {this, &Self::OnDeleteLocalRemoteLevel});
    LevelManager::GetInstance()->LevelCreatedEvent += {this, &Self::Hide};
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &Self::Hide};
    // After a logout the next opening starts on the recommended tab again, as the first one did.
    RequireModule<AccountModule>().LogoutEvent += {this, [this] { isFirst = true; }};
    ListenForPlay();
}

void RemoteLevelList::OnShowPanel(const CoreEvent& event) {
    if (event.Cast<StartGamePanelEvent>().ClickedButton != StartGamePanelButton::LevelLib) return;
    Show();
    // Later openings leave the tab that was last chosen as it is.
    if (!std::exchange(isFirst, false)) return;
    // Setting a toggle that is already on changes nothing and so cannot be relied on to call its
    // listener; the list is then activated directly. Otherwise the listener from OnInited does it.
    if (toggles[kRecommendedTab]->IsOn())
        RecommListPanel->OnActive(true);
    else
        toggles[kRecommendedTab]->SetIsOn(true);
}

void RemoteLevelList::OnShow() {
    loadingObj->SetActive(false);
    reflashObj->SetActive(false);
    ShowEffect();
}

void RemoteLevelList::ShowEffect() {
    const Ref<engine::RectTransform> pushed = engine::RectTransform::Of(*PushListPanel->Owner());
    // Stops an entrance that is still running, which would otherwise pull against the new one
    // after a quick reopening.
    engine::Tween::KillAll(pushed.Get());
    pushed->SetAnchoredPosition({0, -kEntranceDrop});
    engine::UiTween::Move(pushed, engine::Axis::Y, 0, kEntranceSeconds);

    const Ref<engine::CanvasGroup> menu = Menu->GetOrAddComponent<engine::CanvasGroup>();
    engine::Tween::KillAll(menu.Get());
    menu->SetAlpha(0);
    engine::UiTween::Fade(menu, 1, kEntranceSeconds);
}

void RemoteLevelList::OnReturn() {
    PlayUISound(UIAudioEvent::RETURN);
    const auto deletion = UIEventDispatcher::GetInstance()->GetPanel<DeleteRemoteLevelPanel>();
    // While the deletion panel is open, the return button and the close key dismiss that panel and
    // leave the library standing.
    if (deletion->GetAtive()) return deletion->Hide();
    Raise(RemoteLevelListPanelEvent(RemoteLevelListPanelEvent::CloseRemoteLevelListPanel));
    Hide();
}

// Fills the pool on first use. The row comes as its last user left it, still active and under its
// old parent if it was in use, so the caller must place and fill it.
Ref<RemoteLevelListItemBase> RemoteLevelList::CreateItem() {
    while (itemPools.Count() < MAX) itemPools.push_back(engine::Instantiate(infoItem, poolsParent));
    // After the twentieth row `currentIndex` is 20 and wraps to 0, the place of the row handed out
    // longest ago.
    currentIndex %= MAX;
    return itemPools[currentIndex++];
}

// The row must be one from the pool. With `currentIndex` 5, returning the row at 2 lowers the
// index to 4, moves rows 3 and 4 down to 2 and 3, and puts the returned row at 4. The rows still
// in use keep their order of age.
void RemoteLevelList::RemoveItem(Ref<RemoteLevelListItemBase> item) {
    // It becomes the next to be handed out.
    if (std::ranges::find(itemPools, item) - itemPools.begin() < currentIndex) --currentIndex;
    itemPools.Remove(item);
    itemPools.insert(itemPools.begin() + currentIndex, item);
    item->Owner()->SetActive(false);
    item->Owner()->SetParent(poolsParent, engine::Keep::Local);
}

void RemoteLevelList::Withdraw(const std::string& id) {
    // Walks a copy, because RemoveItem reorders the pool.
    for (const Ref<RemoteLevelListItemBase>& item : List<Ref<RemoteLevelListItemBase>>(itemPools))
        if (item->Owner()->IsActiveSelf() && item->GetId() == id) {
            // The list must be looked up before RemoveItem, which moves the row away from it to
            // the pool's parent.
            if (const auto list = item->Owner()->Parent()->GetComponentInParent<RemoteLevelListBase>())
                list->NoteRefused();
            RemoveItem(item);
        }
}

void RemoteLevelList::ClearAll() {
    for (const Ref<RemoteLevelListItemBase>& item : itemPools) {
        item->Owner()->SetActive(false);
        item->Owner()->SetParent(poolsParent, engine::Keep::Local);
    }
    // With no row in use any more, the order of the pool no longer matters and handing out can
    // start from the front.
    currentIndex = 0;
}

// Goes by each row's own active flag, so rows in a list that is itself switched off count too.
int RemoteLevelList::GetVisableCount() const {
    return static_cast<int>(
        std::ranges::count_if(itemPools, [](const auto& item) { return item->Owner()->IsActiveSelf(); }));
}

void RemoteLevelList::OnDeleteRemoteLevel(const CoreEvent& event) {
    MinePanel->RemoveItemById(LevelIdOf(event));
}

// Does what the plain deletion does and also has the level manager delete the level under the same
// id.
void RemoteLevelList::OnDeleteLocalRemoteLevel(const CoreEvent& event) {
    OnDeleteRemoteLevel(event);
    LevelManager::GetInstance()->DeleteRemoteLevel(LevelIdOf(event));
}

} // namespace Script
