// The palette's life and the events that it follows. Its tabs, pages and pool are in SourceListPages.cpp.

#include "editor/palette/SourceList.h"

#include "account/AccountModule.h"
#include "core/widgets/PageToggle.h"
#include "editor/palette/ConstDataPageID.h"
#include "editor/palette/GroupHandles.h"
#include "editor/palette/SourceHandles.h"
#include "editor/palette/SourceListEvent.h"
#include "editor/state/GameStateEdit.h"
#include "engine/render/Sprite.h"
#include "levels/LevelManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/UText.h"

namespace Script {

void SourceList::Describe(engine::Type<SourceList>& type) {
    type.Field("commonXToggle", &SourceList::commonXToggle)
        .Field("pCResourceDragItem", &SourceList::pCResourceDragItem)
        .Field("albumBlockSprite", &SourceList::albumBlockSprite)
        .Field("fileSprite", &SourceList::fileSprite)
        .Field("cameraSprite", &SourceList::cameraSprite)
        .Field("librarySprite", &SourceList::librarySprite)
        .Field("storeSprite", &SourceList::storeSprite)
        .Field("emptyState", &SourceList::emptyState)
        .Field("emptyFavourites", &SourceList::emptyFavourites)
        .Field("emptyBought", &SourceList::emptyBought);
}

// The handles have to exist before the listeners are joined and before OnLogin, since both lead to
// pages being filled through them.
void SourceList::OnInited() {
    MainUI::OnInited();
    InitHandle();
    // The patterns serve only to be copied; left active, they would stand among the tabs and
    // entries themselves.
    commonXToggle->Owner()->SetActive(false);
    pCResourceDragItem->Owner()->SetActive(false);
    JoinEvents();
    // A login that happened before JoinEvents will not reach the listener, so it is handled here
    // directly.
    if (RequireModule<AccountModule>().HasLogin) OnLogin();
}

void SourceList::InitHandle() {
    // All five handles take their entries from this palette's one pool. The callback holds a bare
    // this, so no handle may add entries once the palette is gone.
    const auto add = [this](Record record) { return AddItem(std::move(record)); };
    _configurationHandle = Make<SourceConfigurationHandle>(add);
    _libraryHandle = Make<SourceLibraryHandle>(add);
    _playerShopSourceHandle = Make<SourcePlayerShopHandle>(add);
    _imageSourceHandle = Make<SourceCustomImageHandle>(add);
    _favoritesHandle = Make<SourceFavoritesHandle>(add);
}

// Useful only after InitHandle, which creates the handles.
List<Ptr<SourceConvertHandle>> SourceList::Handles() const {
    return {_configurationHandle, _libraryHandle, _playerShopSourceHandle, _imageSourceHandle,
            _favoritesHandle};
}

void SourceList::JoinEvents() {
    // A reload also turns to its page: if a block is confirmed while the store page is shown, the
    // palette switches to the custom page and fills it afresh.
    _eventCenter->AddEventListener(CustomBlockEvent::CustomBlockConfirm,
                                   {this, [this] { ReloadPage(ConstDataPageID::CUSTOM_PAGE_ID); }});
    _eventCenter->AddEventListener(PlayerShopEvent::PlayerShopDownloadComplete,
                                   {this, [this] { ReloadPage(ConstDataPageID::STORE_PAGE_ID); }});
    _eventCenter->AddEventListener(PlayerShopEvent::PlayerShopBuyOfficial,
                                   {this, &SourceList::OnPlayerShopBuyOfficial});
    _eventCenter->AddEventListener(SourceListEvent::SOURCELISTEVENT, {this, &SourceList::OnSourceList});
    _eventCenter->AddEventListener(EraseEvent::Erase, {this, &SourceList::OnStartErase});
    GameStateEdit::AddEditEvent(OperationStateEvent::EnterState, {this, &SourceList::OnMusicEditor});
    GameStateEdit::AddEditEvent(NewObjectDrawEvent::NewObjectLocated, {this, &SourceList::OnDrawNewObject});
    // The group button's test depends on the selection, so the buttons are asked again whenever a
    // block is selected.
    GameStateEdit::AddEditEvent(BlockSelectEvent::BLOCK_SELECT, {this, &SourceList::LightButtons});
    LevelManager::GetInstance()->LevelEditQuitEvent += {this, &SourceList::ResetLastClickItem};
    // A level opens on the first page, whatever the level before it was left on; the page is filled again,
    // since the custom page lists a level's own photo blocks and each page shows only the level's mode.
    LevelManager::GetInstance()->LevelEditInitedEvent += {this, [this] { ReloadPage(kFirstPage); }};
    RequireModule<AccountModule>().LoginSuccessedEvent += {this, &SourceList::OnLogin};
}

// Runs at each login, so it has to replace what the last one left. The tabs are rebuilt before the
// reload, because the reload sets their state.
void SourceList::OnLogin() {
    ResourceModule::ClearCache(ImageCacheType::SourceMaterial);
    CreateToggles();
    ResetLastClickItem();
    ReloadPage(kFirstPage);
}

// Editing starts without a pick, and with the official tab brought in line with what the shop
// module reports now.
void SourceList::OnEditState() {
    MainUI::OnEditState();
    ResetLastClickItem();
    UpdateOfficalStoreMaterials();
}

void SourceList::OnEditPlayState() {
    MainUI::OnEditPlayState();
    ResetLastClickItem();
}

void SourceList::ResetLastClickItem() {
    // No handle is current until the first page has been filled.
    if (_currentHandle) _currentHandle->SetEmpty();
}

void SourceList::OnSourceList(const CoreEvent& event) { SetVisible(event.Cast<SourceListEvent>().isShow); }

// The handle decides whether the pick survives a placed object: a record with Unselect set or a
// boss image is dropped, others stay for the next object.
void SourceList::OnDrawNewObject() {
    if (_currentHandle) _currentHandle->CheckCancelSelect();
}

// There are three outcomes: Empty and EditorMusic drop the pick through SetEmpty, Draw keeps it,
// and other states only unlight it. Draw has to leave it alone, because the pick is what is being
// drawn.
void SourceList::OnMusicEditor(const CoreEvent& event) {
    const OperationStateDefine state = event.Cast<OperationStateEvent>().State;
    if (state == OperationStateDefine::Empty || state == OperationStateDefine::EditorMusic)
        return ResetLastClickItem();
    // The pick is lit as the tool in use, and one tool is in use at a time: selecting, pasting or editing
    // an object puts it down, without sending the editor back to its empty state.
    if (state != OperationStateDefine::Draw && _currentHandle) _currentHandle->LetGo();
}

void SourceList::OnStartErase(const CoreEvent& event) {
    // Only the start of erasing drops the pick; its end changes nothing here.
    if (event.Cast<EraseEvent>().IsErase) ResetLastClickItem();
}

// The update comes first because it renews the list of pages and makes the tab that the reload
// then opens. Without official materials there is no such page, and the palette stays where it is.
void SourceList::OnPlayerShopBuyOfficial() {
    UpdateOfficalStoreMaterials();
    if (!_officalStoreMaterials.empty()) ReloadPage(ConstDataPageID::OFFICIAL_STORE_ID);
}

// Goes to the favourites handle whichever page is shown, whereas OnDelete asks the current handle.
void SourceList::AddFavorites(Record record) { _favoritesHandle->Add(std::move(record)); }

} // namespace Script
