/*
 * Builds rows from records, numbers them from 1 and passes their events up to the screen that owns
 * the list. Rows are made in CreateItem and destroyed in RemoveRow or Clear, which stop a row
 * before it goes so that its preview does not play on. The derived lists add a link, a search
 * field or favourite marks. OnInited must run before a list is used, as it hides the pattern and
 * starts listening for favourites.
 */
#include "audio/ui/MusicLists.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "engine/input/OpenUrl.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/UText.h"

namespace Script {

void MusicListBase::OnInited() {
    Item->Owner()->SetActive(false);
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(
        Script::MusicFavoriteEvent::Favorite, {this, &MusicListBase::OnFavorite});
}

void MusicListBase::OnFavorite(const CoreEvent& event) {
    const auto& change = event.Cast<Script::MusicFavoriteEvent>();
    // The change reaches every list that listens, and those without such a row ignore it.
    if (const Ref<MusicItemBase> row = GetItem(change.resId)) row->SetFavorite(change.isFavorite);
}

// Replaces the whole list. Unlike AddData it does not look for repeated ids, so two records with
// one id give two rows.
void MusicListBase::SetData(const List<Ptr<MusicItemData>>& records) {
    Clear();
    for (const Ptr<MusicItemData>& record : records) CreateItem(record);
}

void MusicListBase::AddData(Ptr<MusicItemData> record) {
    if (record && !GetItem(record->ResourceId)) CreateItem(std::move(record));
}

void MusicListBase::CreateItem(Ptr<MusicItemData> record) {
    // The new row is not yet in the list, so with three rows present it gets number 4.
    record->Index = _list.Count() + 1;
    const Ref<MusicItemBase> row = Item->Spawn(std::move(record));
    row->MusicPlayEvent += {this, [this](Ref<MusicItemBase> from) { MusicPlayEvent(from); }};
    // The store is worked out at the time of the click, from the data the row holds then.
    row->MusicConfirmEvent +=
        {this, [this](Ref<MusicItemBase> from) { MusicConfirmEvent(FileType(*from), from->Data); }};
    row->MusicFavoriteEvent +=
        {this, [this](Ref<MusicItemBase> from, bool isOn) { MusicFavoriteEvent(from, isOn); }};
    ItemCreated(*row);
    _list.push_back(row);
}

Ref<MusicItemBase> MusicListBase::GetItem(std::int64_t resId) const {
    return _list.Find([resId](const Ref<MusicItemBase>& row) { return row->Data->ResourceId == resId; });
}

// Repeats until no row has the id, because SetData lets duplicates in.
void MusicListBase::Remove(std::int64_t resId) {
    while (const Ref<MusicItemBase> row = GetItem(resId)) RemoveRow(row);
}

void MusicListBase::RemoveRow(Ref<MusicItemBase> row) {
    _list.Remove(row);
    row->Stop();
    row->Owner()->DestroyNow();
    // Closes the gap in the numbers: with the second of three rows gone, the third becomes 2.
    for (int i = 0; i < _list.Count(); ++i) _list[i]->SetIndex(i + 1);
}

void MusicListBase::Clear() {
    // The list is emptied before the first row is stopped, so anything that looks at it meanwhile
    // finds no half-destroyed rows.
    for (const Ref<MusicItemBase>& row : std::exchange(_list, {})) {
        row->Stop();
        row->Owner()->DestroyNow();
    }
}

void PCSelectedList::Describe(engine::Type<PCSelectedList>& type) {
    type.Base<MusicListBase>().Field("LinkBtn", &PCSelectedList::LinkBtn).Field("Url", &PCSelectedList::Url);
}

void PCSelectedList::OnInited() {
    MusicListBase::OnInited();
    if (LinkBtn)
        LinkBtn->onClick += {this, [this] { engine::OpenUrl(engine::unicode::Trim(Url->GetText())); }};
}

void PCSearchList::Describe(engine::Type<PCSearchList>& type) {
    type.Base<MusicListBase>()
        .Field("SearchInput", &PCSearchList::SearchInput)
        .Field("SearchBtn", &PCSearchList::SearchBtn);
}

void PCSearchList::OnInited() {
    MusicListBase::OnInited();
    SearchBtn->onClick += {this, &PCSearchList::OnSearchBtn};
    SearchInput->onEndEdit += {this, &PCSearchList::OnEndEdit};
    // The search includes inactive objects, as the message is hidden while the list has rows and
    // the list itself may be hidden too.
    _emptyText = Owner()
                     ->GetComponentInChildren<engine::ScrollView>(engine::Among::All)
                     ->emptyState->GetComponentInChildren<engine::Text>(engine::Among::All);
}

// Blank input is ignored and leaves the last results in place. The term is remembered before the
// event goes out, which lets OnEndEdit recognise it.
void PCSearchList::OnSearchBtn() {
    if (!engine::NeedsText::IsFilled(SearchInput->GetText())) return;
    _searched = SearchInput->GetText();
    ShowTerm(*_emptyText, "music_search_none", engine::Localization::ValuesOf({"NAME", _searched}));
    SearchEvent(_searched);
}

void PCSearchList::OnEndEdit() {
    if (SearchInput->GetText() != _searched) OnSearchBtn();
}

void PCFavoriteList::SetFavorite(std::int64_t resId, bool favorite) const {
    if (const Ref<MusicItemBase> row = GetItem(resId)) row->SetFavorite(favorite);
}

// Redraws the row from the data it already holds; the argument only tells which row.
void PCFavoriteList::UpdateItem(const MusicItemData& record) const {
    if (const Ref<MusicItemBase> row = GetItem(record.ResourceId)) row->UpdateView();
}

} // namespace Script
