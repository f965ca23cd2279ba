/*
 * Lets the player preview and choose the level's music from five tabs: built-in, local, search,
 * player and favourite tracks. The lists report to this panel, which keeps the one previewed row
 * in _currentItem and stops it before another plays. Confirming copies the stored record into the
 * level. Confirming and returning both end with Hide and OnResetMusic, which puts the level's own
 * track back in the player. _isCreate tells a new level's first choice from a change made while
 * editing.
 */
#include "audio/ui/MusicSelectPanel.h"

#include "account/AccountModule.h"
#include "audio/ui/MusicEditPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "editor/palette/Tips.h"
#include "engine/text/Localization.h"
#include "levels/LevelManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

using Self = MusicSelectPanel;
using enum AudioFileInfoType;

namespace {

constexpr float kTipSeconds = 1;

/// A copy, which the level may trim. A track from the server first becomes one of the player's own.
Ptr<AudioSavedInfo> RecordForLevel(const Ptr<AudioSavedInfo>& stored, AudioFileInfoType fileType) {
    // Going through JSON makes a separate record, so trimming it in the level leaves the stored
    // one alone.
    const auto copyOf = [](const Ptr<AudioSavedInfo>& record) {
        return engine::FromJson<Ptr<AudioSavedInfo>>(engine::ToJson(record));
    };
    const Ptr<AudioSavedInfo> record = copyOf(stored);
    // The level starts with no trim of its own and without the account's favourite mark.
    record->StartTime = record->EndTime = 0;
    record->favorite = 0;
    record->AudioFileType = fileType == Remote ? Custom : fileType;
    if (fileType != Remote) return record;

    AudioManager& audio = *AudioManager::GetInstance();
    // A server track can be used only once its file has been downloaded; until then there is no
    // record to give.
    if (!audio.HasAudioFile(record->GetMd5FullName())) return nullptr;
    // Drops the ties to the server before saving, so that the stored track counts as the player's
    // own.
    record->accId = 0;
    record->resourceUrl_1 = record->creator = nullptr;
    // The store gets a further copy, because the level goes on to change the record that is
    // returned.
    audio.SaveAudio(copyOf(record), audio.GetAudioBytes(record->GetMd5FullName()).value());
    return record;
}

} // namespace

void MusicSelectPanel::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("SelectedList", &Self::SelectedList)
        .Field("SearchList", &Self::SearchList)
        .Field("PlayerList", &Self::PlayerList)
        .Field("FavoriteList", &Self::FavoriteList)
        .Field("LocalList", &Self::LocalList)
        .Field("SelectedToggle", &Self::SelectedToggle)
        .Field("LocalToggle", &Self::LocalToggle)
        .Field("SearchToggle", &Self::SearchToggle)
        .Field("PlayerToggle", &Self::PlayerToggle)
        .Field("FavoriteToggle", &Self::FavoriteToggle)
        .Field("tips", &Self::tips)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("DirectEditBtn", &Self::DirectEditBtn)
        .Field("linkBtn", &Self::linkBtn);
}

void MusicSelectPanel::OnInited() {
    CommonPanel::OnInited();
    LevelManager::GetInstance()->LevelCreatedEvent += {this, &Self::OnCreateShow};
    AudioManager::GetInstance()->LocalAudioSavedEvent += {this, &Self::ParseLocal};
    for (const auto& tab : {SelectedToggle, LocalToggle, SearchToggle, PlayerToggle, FavoriteToggle})
        tab->onValueChanged += {this, &Self::OnSelected};
    CloseBtn->onClick += {this, &Self::OnReturnClick};
    DirectEditBtn->onClick += {this, &Self::OnReturnClick};
    linkBtn->onClick += [] { Alert::ShowWithKey("music_licences_text"); };

    for (const auto& list :
         List<Ref<MusicListBase>>{SelectedList, SearchList, PlayerList, FavoriteList, LocalList}) {
        list->MusicPlayEvent += {this, &Self::OnPlayMusic};
        list->MusicConfirmEvent += {this, &Self::OnConfirmMusic};
        list->MusicFavoriteEvent += {this, &Self::OnFavoriteMusic};
        // Called for hidden lists too, since they would otherwise not be set up until their tab is
        // opened.
        list->OnInited();
    }
    LocalList->MusicUpdatedEvent += {LocalList, &LocalMusicList::SetSelect};
    // When the local list turns to choosing a file, the running preview stops.
    LocalList->SelectLocalMusicEvent += {this, &Self::StopMusic};
    LocalList->MusicDeleteEvent += {this, &Self::OnDeleteLocal};
    UpdateList();
    FollowServer();

    RequireModule<AccountModule>().LoginSuccessedEvent += {this, &Self::OnLoginSuccess};
    // Run once by hand, as the login may have happened before this panel began to listen.
    OnLoginSuccess();
}

void MusicSelectPanel::OnLoginSuccess() {
    // Favourites belong to an account, and their marks must not pass to the next.
    for (const Ptr<AudioSavedInfo>& record : _favoriteListInfo) record->favorite = 0;
    _favoriteListInfo.clear();
    _playerListInfo.clear();
    FavoriteList->Clear();
    // Rows copy the favourite mark when they are made, so the built-in list is rebuilt after the
    // marks have been cleared.
    AddAudioDataToList(AudioManager::GetInstance()->GetAudioInfo(Internal), *SelectedList, Internal);
    if (RequireModule<AccountModule>().HasLogin) ParseLocal();
}

void MusicSelectPanel::OnCreateShow(LevelCreateType type) {
    // Other kinds of creation do not open the chooser.
    if (type != LevelCreateType::Empty) return;
    // Must be set before Show, because OnShow reads it to decide whether the direct edit button
    // appears.
    _isCreate = true;
    Show();
}

void MusicSelectPanel::OnShow() {
    DirectEditBtn->Owner()->SetActive(_isCreate);
    // Each opening starts on the built-in tab, whichever was open last.
    SelectedToggle->SetIsOn(true);
    LocalList->CloseImport();
    HideTips();
    AskServer();
}

void MusicSelectPanel::Hide() {
    CommonPanel::Hide();
    AudioManager::GetInstance()->SetLooping(false);
    if (TipsMusic::Instance()) TipsMusic::Instance()->Close();
}

void MusicSelectPanel::OnSelected() {
    // The previewed row may be on the tab that is about to be hidden, so its sound must not go on.
    StopMusic();
    UpdateList();
}

void MusicSelectPanel::UpdateList() {
    SelectedList->SetVisible(SelectedToggle->IsOn());
    LocalList->SetVisible(LocalToggle->IsOn());
    SearchList->SetVisible(SearchToggle->IsOn());
    PlayerList->SetVisible(PlayerToggle->IsOn());
    FavoriteList->SetVisible(FavoriteToggle->IsOn());
    HideTips();
    // The search tab always opens with an empty field and no results left from an earlier search.
    if (!SearchToggle->IsOn()) return;
    SearchList->SearchInput->SetText("");
    SearchList->Clear();
}

void MusicSelectPanel::ParseLocal() {
    AddAudioDataToList(AudioManager::GetInstance()->GetAudioInfo(Custom), *LocalList, Custom);
}

// Rebuilds the list from scratch. The given type is used for records that name no store.
void MusicSelectPanel::AddAudioDataToList(const Records& records, MusicListBase& list,
                                          AudioFileInfoType type) {
    List<Ptr<MusicItemData>> rows;
    for (const Ptr<AudioSavedInfo>& record : records) rows.push_back(ToMusicItemData(*record, type));
    list.SetData(rows);
}

void MusicSelectPanel::OnPlayMusic(Ref<MusicItemBase> row) {
    // Must come before _currentItem changes, or the old row would keep its highlight. A second
    // click on the same row restarts it.
    StopMusic();
    _currentItem = row;
    row->Play();
}

void MusicSelectPanel::StopMusic() {
    if (_currentItem) _currentItem->Stop();
}

void MusicSelectPanel::OnConfirmMusic(AudioFileInfoType fileType, Ptr<MusicItemData> row) {
    // If the store has no record under this key, the level keeps its music, but the panel still
    // closes.
    if (const Ptr<AudioSavedInfo> stored = AudioManager::GetInstance()->GetAudioInfo(fileType, row->Key))
        LevelManager::GetInstance()->SaveMusic(RecordForLevel(stored, fileType));
    Hide();
    OnResetMusic();
}

// StopMusic leaves _currentItem set, and the last test relies on that: it tells whether a row was
// ever played, and so whether the player holds something other than the level's track.
void MusicSelectPanel::OnResetMusic() {
    StopMusic();
    // Reads the flag and clears it in one step, so the next opening counts as an edit unless
    // OnCreateShow sets it again. When editing, the edit panel reloads its own track.
    if (!std::exchange(_isCreate, false))
        return UIEventDispatcher::GetInstance()->GetMainUI<MusicEditPanel>()->OnReset();
    // A preview has taken the place of the level's own track.
    if (_currentItem != Ref<MusicItemBase>())
        AudioManager::GetInstance()->LoadAudio(
            LevelManager::GetInstance()->GetCurrentLevelInfo()->AudioSavedInfoData);
}

void MusicSelectPanel::OnReturnClick() {
    PlayUISound(UIAudioEvent::RETURN);
    Hide();
    OnResetMusic();
}

void MusicSelectPanel::OnDeleteLocal(Ref<LocalMusicItem> row) {
    // Stopped first, so that the file is not being played while it is deleted.
    row->Stop();
    const bool deleted = AudioManager::GetInstance()->DeleteAudio(row->Data->Key);
    Alert::ShowWithKey(deleted ? "common_delete_success" : "common_delete_fail");
    // The row goes only if the file did; after a failure it stays, and the player can try again.
    if (deleted) LocalList->ConfirmDelete(row);
}

void MusicSelectPanel::ShowTips(const std::string& text) {
    // Cancels the hiding still due from an earlier tip. A tip at 0 s followed by another at 0.6 s
    // then stays until 1.6 s, not 1 s.
    HideTips();
    tips->SetActive(true);
    tips->GetComponentInChildren<engine::Text>()->SetText(text);
    CallLater({this, &Self::HideTips}, kTipSeconds);
}

void MusicSelectPanel::HideTips() {
    tips->SetActive(false);
    // Also drops the delayed call when something else hides the tip, so it cannot cut a later one
    // short.
    CancelCalls({this, &Self::HideTips});
}

} // namespace Script
