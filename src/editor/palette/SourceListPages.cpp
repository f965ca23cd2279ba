/*
 * Builds the palette's tabs, fills the page behind the chosen one and keeps the pool of entries. A
 * tab click or a forced reload frees the pooled entries, then FillPage selects the handle whose
 * records come in through AddItem, and Refresh hides those that the level's mode or the pick
 * filter excludes. Pages with special buttons place these ahead of the records. All pages share
 * the one pool, so an entry belongs to a page only until the next fill.
 */
#include "content_editors/images/CustomModulePanel.h"
#include "content_editors/photos/AlbumPanel.h"
#include "content_editors/photos/PhotographPanel.h"
#include "core/widgets/PageToggle.h"
#include "economy/player_shop/PlayerShopPanel.h"
#include "economy/shop/ShopModule.h"
#include "editor/palette/ConstDataPageID.h"
#include "editor/palette/CustomLibraryHandle.h"
#include "editor/palette/SourceHandles.h"
#include "editor/palette/SourceList.h"
#include "editor/palette/Tips.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/PageConfigData.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

using Page = ConstDataPageID;

// Starts from nothing, so that a second login does not leave two tabs for one id. With the map
// cleared, the closing update finds no official tab and makes one if there are materials for it.
void SourceList::CreateToggles() {
    for (const Ref<PageToggle>& tab : _pageToggles.Values()) tab->Owner()->DestroyNow();
    _pageToggles.clear();
    _sourceXToggles.clear();
    for (const int id : DataConfigManager::GetInstance()->GetEditSourcePageListData()->GetPageNumList())
        CreateToggle(id, true);
    for (const int id :
         {Page::FAVOURITES_PAGE_ID, Page::CUSTOM_PAGE_ID, Page::LIBRARIES, Page::STORE_PAGE_ID})
        CreateToggle(id, false);
    // Named in full, the call bypasses an override in a derived palette.
    SourceList::UpdateOfficalStoreMaterials();
}

void SourceList::CreateToggle(int id, bool isSource) {
    const Ref<PageToggle> tab = engine::Instantiate(commonXToggle, commonXToggle->Owner()->Parent());
    tab->Owner()->SetActive(true);
    tab->id = id;
    tab->onClickEvent += {this, &SourceList::OnPageClick};
    _pageToggles.Add(id, tab);
    if (isSource) _sourceXToggles.push_back(tab);

    const Ptr<PageData> page = DataConfigManager::GetInstance()->GetPageConfigData()->GetPageData(id);
    // A page missing from the configuration keeps its tab, which is already registered and answers
    // clicks; it just gets no name or icon of its own.
    if (!page) return engine::Log::Error("素材页签ID {} 没配！！！", id);
    tab->Owner()->SetName(page->Name);
    tab->Owner()->GetComponentInChildren<UText>()->SetTerm(page->Name);
    if (const Ref<SceneObject> icon = tab->Owner()->Find("Icon"))
        icon->GetComponent<engine::Image>()->SetSprite(
            ResourceModule::GetInternallySprite(page->SelectIconPath));
}

// Acts only on a mismatch: materials without a tab create one, and a tab without materials is
// destroyed. The tab is not counted as a source tab, so OnAll leaves it alone.
void SourceList::UpdateOfficalStoreMaterials() {
    _officalStoreMaterials = RequireModule<ShopModule>().GetOfficialMats();
    const Ref<PageToggle> tab = _pageToggles.ValueOr(Page::OFFICIAL_STORE_ID);
    if (!tab && !_officalStoreMaterials.empty()) CreateToggle(Page::OFFICIAL_STORE_ID, false);
    if (tab && _officalStoreMaterials.empty()) {
        tab->Owner()->DestroyNow();
        _pageToggles.Remove(Page::OFFICIAL_STORE_ID);
    }
}

void SourceList::OnPageClick(int id) {
    CloseShared<Tips>();
    for (const auto& [page, tab] : _pageToggles) tab->OnlyChangeState(page == id);
    // A repeated click ends here: with page 3 shown, a click on 3 gets 3 back from the exchange.
    // ReloadPage sets -1 beforehand, so its call goes on to fill the page.
    if (std::exchange(_currentPage, id) == id) return;
    PlayUISound(UIAudioEvent::SWITCH);
    // Without this the pool would have no free entries, and the new page would be appended to the
    // old one.
    for (const Entry& entry : _pCResourceDragItems) entry->Reset();
    // The entries behind these buttons are about to be reused, so greying them later would hit the
    // wrong ones.
    _greyableButtons.clear();
    FillPage(id);
    Refresh();
    LightButtons();
}

void SourceList::LightButtons() const {
    for (const auto& [button, usable] : _greyableButtons) button->SetUsable(usable());
}

void SourceList::ReloadPage(int id) {
    _currentPage = -1;
    OnPageClick(id);
}

void SourceList::FillPage(int id) {
    switch (id) {
    case Page::CUSTOM_PAGE_ID:
        return FillAfterButtons(
            _imageSourceHandle,
            {{albumBlockSprite, &SourceList::OpenPanel<CustomModulePanel>, "palette_new_model"},
             {fileSprite, &SourceList::OpenPanel<AlbumPanel>, "palette_new_picture"},
             {cameraSprite, &SourceList::OpenPanel<PhotographPanel>, "palette_new_photo"},
             {ResourceModule::GetInternallySprite("ui/icons/microphone"), &SourceList::OnVoiceBlockClick,
              "palette_new_voice"}});
    case Page::LIBRARIES:
        return FillAfterButtons(_libraryHandle,
                                {{librarySprite, &SourceList::OnLibrariesClick, "palette_keep_group",
                                  &CustomLibraryHandle::CanKeepSelection}});
    case Page::STORE_PAGE_ID:
        return FillAfterButtons(_playerShopSourceHandle,
                                {{storeSprite, &SourceList::OnPlayerStoreClick, "palette_sell_groups"}});
    case Page::FAVOURITES_PAGE_ID: SetCurrentHandle(_favoritesHandle); return _favoritesHandle->ReloadData();
    }
    // What remains are the configured pages. Their handle inherits a ReloadData that does nothing,
    // so its own Show methods are called instead.
    SetCurrentHandle(_configurationHandle);
    if (id == Page::ALL_PAGE_ID)
        OnAll();
    else if (id == Page::OFFICIAL_STORE_ID)
        _configurationHandle->Show(_officalStoreMaterials);
    else
        _configurationHandle->Show(id);
}

void SourceList::SetCurrentHandle(Ptr<SourceConvertHandle> handle) {
    // Has to come before the assignment, because it drops the pick of whichever handle is current.
    if (handle != _currentHandle) ResetLastClickItem();
    _currentHandle = std::move(handle);
}

void SourceList::OnAll() {
    // The source tabs stand in the order of the page ids that ShowAll reads. With three of them,
    // the first goes off and the other two on, matching the pages listed. This runs after
    // OnPageClick has set the tabs, so its state is the one that stays.
    for (int i = 0; i < _sourceXToggles.Count(); ++i) _sourceXToggles[i]->OnlyChangeState(i > 0);
    _configurationHandle->ShowAll();
}

void SourceList::FillAfterButtons(const Ptr<SourceConvertHandle>& handle, const List<PageButton>& buttons) {
    SetCurrentHandle(handle);
    // AddItem hands out entries from the front of the pool, so buttons added before the records
    // lead the page.
    for (const PageButton& button : buttons) {
        const Entry entry = AddItem({});
        entry->SetSprite(button.picture, button.tip);
        // The click is captured by value, since the button description belongs to a list that is
        // gone by the time the entry is clicked.
        entry->onSpecialClick = {this, [this, click = button.click] {
                                     OnSpecialClick();
                                     (this->*click)();
                                 }};
        if (button.usable) _greyableButtons.emplace_back(entry, button.usable);
    }
    handle->ReloadData();
}

void SourceList::OnVoiceBlockClick() {
    ResetLastClickItem();
    _eventCenter->DispatchEvent(AudioRecorderPanelEvent(AudioRecorderPanelEvent::OpenAudioRecorderPanel));
}

void SourceList::OnLibrariesClick() {
    CustomLibraryHandle::Create();
    // The button sits on this very page, so an ordinary page click would stop early and not list
    // the new group.
    ReloadPage(Page::LIBRARIES);
}

void SourceList::OnPlayerStoreClick() {
    ResetLastClickItem();
    // The seller's way in: the shop opens at the player's own goods.
    if (const auto shop = RequireModule<UIModule>().GetPanelController()->GetPanel<PlayerShopPanel>())
        shop->Show(PlayerShopPanel::kMinePage);
}

// Defined outside the header, so a further panel type has to be instantiated in this source file,
// as FillPage does with its three.
template <class Panel>
void SourceList::OpenPanel() {
    ResetLastClickItem();
    RequireModule<UIModule>().GetPanelController()->ShowPanel<Panel>();
}

void SourceList::Refresh() {
    const LevelMode mode = LevelManager::GetInstance()->GetLevelMode();
    bool anyShown = false;
    // Buttons and spare entries carry no record and are passed over. A store page with nothing but
    // its button, or with every group filtered out, therefore counts as empty.
    for (const Entry& entry : _pCResourceDragItems)
        if (const Record& record = entry->ItemData(); record && !record->IsEmpty()) {
            // Both tests must pass: with only 2 in _picks, a record whose PickType is 3 is hidden
            // even if the mode supports it.
            entry->Owner()->SetActive(Supports(record->levelMode, mode) &&
                                      (_picks.empty() || _picks.Contains(record->PickType)));
            anyShown |= entry->Owner()->IsActiveSelf();
        }
    ShowEmptyState(!anyShown);
}

void SourceList::ShowEmptyState(bool empty) const {
    if (!emptyState) return;
    const std::string said = _currentPage == Page::FAVOURITES_PAGE_ID ? std::string(emptyFavourites)
                             : _currentPage == Page::STORE_PAGE_ID    ? std::string(emptyBought)
                                                                      : "";
    // The label needs both an empty page and a term to say; a palette without the label has
    // returned above.
    emptyState->Owner()->SetActive(empty && !said.empty());
    if (empty && !said.empty()) emptyState->SetTerm(said);
}

SourceList::Entry SourceList::AddItem(Record record) {
    // Entries are taken from the front and freed together, so the used ones form the head of the
    // list. If the last is in use, none is free and the search can be skipped.
    if (!_pCResourceDragItems.empty() && _pCResourceDragItems.back()->IsFree()) {
        const Entry entry =
            _pCResourceDragItems.Find([](const Entry& candidate) { return candidate->IsFree(); });
        entry->SetData(std::move(record));
        return entry;
    }
    const Entry entry = CreateItem(std::move(record));
    // The entry asked for is made first, ahead of the spares, which keeps the used ones in front.
    // A growth of 4 makes it and three spares for later calls.
    for (int i = 1; i < PoolGrowth(); ++i) CreateItem({});
    return entry;
}

SourceList::Entry SourceList::CreateItem(Record record) {
    const Entry entry = engine::Instantiate(pCResourceDragItem, pCResourceDragItem->Owner()->Parent());
    entry->SetData(std::move(record));
    return _pCResourceDragItems.emplace_back(entry);
}

} // namespace Script
