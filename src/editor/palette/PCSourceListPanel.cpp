/*
 * Adds the desktop's controls to the common source list: height, tab row, pick filter and
 * right-click menu. Height changes go through _scrollHandle, which the bars and login drive. The
 * tab row follows modelToggle and is stored in the preferences, while a filter choice goes into
 * _picks and takes effect through Refresh. A right-click keeps its entry in _rightClickItem until
 * OnDelete empties it.
 */
#include "editor/palette/PCSourceListPanel.h"

#include "core/widgets/ItemDrag.h"
#include "core/widgets/PageToggle.h"
#include "editor/palette/ConstDataPageID.h"
#include "editor/palette/RightClickSourceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PaletteUserData.h"

namespace Script {
namespace {

constexpr int kCompact = 0, kFull = 1;
// The place of the last button in pickXToggles, counted from 0. Another pick type put before it
// would move it.
constexpr int kEveryPickType = 3;

void CloseRightInfo() { CloseShared<RightClickSourceInfo>(); }

Ptr<EditSourcePageListUserData> ReadPreferences() {
    return LocalStorageManager::GetInstance()->GetUserData<EditSourcePageListUserData>(
        LocalStorageFileName::EditSourceFile);
}

} // namespace

void PCSourceListPanel::Describe(engine::Type<PCSourceListPanel>& type) {
    type.Base<SourceList>()
        .Field("scrollRect", &PCSourceListPanel::scrollRect)
        .Field("maxRow", &PCSourceListPanel::maxRow)
        .Field("titelRectTransform", &PCSourceListPanel::titelRectTransform)
        .Field("downRectTransform", &PCSourceListPanel::downRectTransform)
        .Field("sourceUp", &PCSourceListPanel::sourceUp)
        .Field("sourceDown", &PCSourceListPanel::sourceDown)
        .Field("ItemDrag", &PCSourceListPanel::ItemDrag)
        .Field("TopItemDrag", &PCSourceListPanel::TopItemDrag)
        .Field("modelToggle", &PCSourceListPanel::modelToggle)
        .Field("pickXToggles", &PCSourceListPanel::pickXToggles)
        .Field("pickShowToggle", &PCSourceListPanel::pickShowToggle);
}

void PCSourceListPanel::OnInited() {
    // First, since the base fills the palette at once if an account is logged in.
    InitRows();
    InitPickToggles();
    modelToggle->onValueChanged += {this, &PCSourceListPanel::OnModelChange};
    SourceList::OnInited();
}

// Creates _scrollHandle, which OnLogin and the handlers below use without checking that it exists.
void PCSourceListPanel::InitRows() {
    _scrollHandle.emplace(scrollRect, titelRectTransform, downRectTransform);
    for (const Ref<SceneObject>& bar : {ItemDrag, TopItemDrag}) {
        const auto drag = bar->GetComponent<ZemCore::ItemDrag>();
        // Moves by whole rows during the drag, and the end of the drag evens out what is left
        // over.
        drag->MoveEvent = {this, [this](float offset) { _scrollHandle->MoveStep(offset); }};
        drag->DragEndEvent = {this, [this] { _scrollHandle->CheckMenu(); }};
    }
    // Settled here because PoolGrowth returns maxRow, and 0 would let the pool grow by nothing.
    if (maxRow == 0) maxRow = scrollRect->content->Owner()->GetComponent<engine::GridLayout>()->columns;
    scrollRect->SetVerticalPosition(1);
    sourceUp->onClick += {this, [this] { _scrollHandle->ScrollMove(1); }};
    sourceDown->onClick += {this, [this] { _scrollHandle->ScrollMove(-1); }};
}

void PCSourceListPanel::InitPickToggles() {
    for (int index = 0; const Ref<PageToggle>& button : pickXToggles) {
        // The id is the place in the list, which OnPickClick turns into a pick type.
        button->id = index++;
        button->OnlyChangeState(false);
        button->onClickEvent += {this, &PCSourceListPanel::OnPickClick};
    }
    pickShowToggle->onValueChanged += {this, &PCSourceListPanel::OnPickShow};
    // Called directly, so that the buttons are hidden even if the toggle starts off and reports no
    // change.
    OnPickShow(false);
}

// The base must run first, as the handles are hooked up here once it has set them up.
void PCSourceListPanel::InitHandle() {
    SourceList::InitHandle();
    for (const Ptr<SourceConvertHandle>& handle : Handles()) {
        handle->onClick += &CloseRightInfo;
        handle->rightClick += {this, &PCSourceListPanel::OnRightClick};
    }
}

void PCSourceListPanel::OnLogin() {
    SourceList::OnLogin();
    pickShowToggle->SetIsOn(false);
    // Two calls close up to two rows, and one always stays open: four rows become two, and three
    // or two become one.
    _scrollHandle->OnDown();
    _scrollHandle->OnDown();
    CloseRightInfo();
}

void PCSourceListPanel::CreateToggles() {
    SourceList::CreateToggles();
    // Sets the toggle's look from the stored mode, and the row is then arranged by hand. Nothing
    // is saved if the stored mode is one of the two known values.
    modelToggle->OnlyChangeState(ReadPreferences()->EditDisplayMode == kCompact);
    OnModelChange(modelToggle->isOn());
}

void PCSourceListPanel::UpdateOfficalStoreMaterials() {
    SourceList::UpdateOfficalStoreMaterials();
    // Arranges the row again, so that tabs changed by the base follow the compact or full mode.
    OnModelChange(modelToggle->isOn());
}

void PCSourceListPanel::OnModelChange(bool compact) {
    // Keeps the toggle at the end even after tabs were added, which the loop below counts on. With
    // five children it visits 1 to 3, and the compact row leaves only child 1 visible.
    modelToggle->Owner()->SetAsLastSibling();
    const List<Ref<SceneObject>> row = commonXToggle->Owner()->Parent()->Children();
    // The first is the pattern of the tabs, and the last the toggle itself.
    for (int i = 1; i < row.Count() - 1; ++i) row[i]->SetActive(!compact || i == 1);

    const auto preferences = ReadPreferences();
    const int mode = compact ? kCompact : kFull;
    // Writes the file only when the mode has changed, since this also runs each time the tabs are
    // rebuilt.
    if (std::exchange(preferences->EditDisplayMode, mode) != mode)
        LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::EditSourceFile, preferences);
}

void PCSourceListPanel::OnPageClick(int id) {
    CloseRightInfo();
    SourceList::OnPageClick(id);
}

void PCSourceListPanel::OnSpecialClick() { CloseRightInfo(); }

void PCSourceListPanel::OnAll() {
    pickShowToggle->SetInteractable(true);
    SourceList::OnAll();
}

// The buttons share a parent, so hiding the first one's parent hides the whole filter.
void PCSourceListPanel::OnPickShow(bool on) { pickXToggles.front()->Owner()->Parent()->SetActive(on); }

// Folds the filter and locks it until OnAll makes it available again.
void PCSourceListPanel::ClosePickToggle() {
    pickShowToggle->SetIsOn(false);
    pickShowToggle->SetInteractable(false);
}

// Button 1 lights alone and gives the list {2}, as pick types count from 1. The last button lights
// them all and leaves the list empty, which stands for no filter.
void PCSourceListPanel::OnPickClick(int index) {
    for (const Ref<PageToggle>& button : pickXToggles)
        button->OnlyChangeState(index == kEveryPickType || button->id == index);
    _picks = index == kEveryPickType ? List<int>() : List<int>{index + 1};
    Refresh();
}

void PCSourceListPanel::OnRightClick(Entry entry) {
    const Ref<RightClickSourceInfo> menu = RightClickSourceInfo::Instance();
    if (!menu) return;
    const int page = CurrentPage();
    // Entries of these pages are already kept by the player, so the menu offers to delete them and
    // not to add them to the favourites. Custom entries get both.
    const bool isCollected = page == ConstDataPageID::FAVOURITES_PAGE_ID ||
                             page == ConstDataPageID::LIBRARIES || page == ConstDataPageID::STORE_PAGE_ID;
    _rightClickItem = entry;
    // The menu is shared, so handlers from its previous use are cleared before the fitting ones
    // are set.
    menu->AddFavorites = menu->DeleteEvent = menu->SellEvent = nullptr;
    if (!isCollected) menu->AddFavorites = {this, &PCSourceListPanel::AddFavorites};
    if (isCollected || page == ConstDataPageID::CUSTOM_PAGE_ID)
        menu->DeleteEvent = {this, &PCSourceListPanel::OnDelete};
    menu->RightClick(entry->ItemData(), entry->Rectangle());
}

// The base deletes first, while the entry still holds its record. The exchange forgets the entry,
// so a later deletion cannot empty it again.
void PCSourceListPanel::OnDelete(Record record) {
    SourceList::OnDelete(std::move(record));
    if (const Entry entry = std::exchange(_rightClickItem, nullptr)) entry->Reset();
}

} // namespace Script
