/*
 * Lists the player's imported tracks and opens the import panel that suits the platform. Events
 * from the rows and from the mobile import panel are passed on as the list's own. A delete request
 * is only announced here; the row goes when ConfirmDelete is called.
 */
#include "audio/ui/LocalMusicList.h"

#include "engine/base/Platform.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

void LocalMusicList::Describe(engine::Type<LocalMusicList>& type) {
    using T = LocalMusicList;
    type.Base<MusicListBase>()
        .Field("Choose", &T::Choose)
        .Field("ImportMusic", &T::ImportMusic)
        .Field("mobileImportMusic", &T::mobileImportMusic);
}

void LocalMusicList::OnInited() {
    MusicListBase::OnInited();
    LocalStorageManager::GetInstance()->ClearAllUserAudioEvent += {this, &LocalMusicList::Clear};
    Choose->onClick += {this, &LocalMusicList::OnSelect};
    mobileImportMusic->AudioUpdatedEvent +=
        {this, [this](const std::string& name) { MusicUpdatedEvent(name); }};
}

void LocalMusicList::OnSelect() {
    SelectLocalMusicEvent();
    (engine::Platform::Form() == engine::Form::Desktop ? ImportMusic->Owner() : mobileImportMusic->Owner())
        ->SetActive(true);
}

void LocalMusicList::CloseImport() const {
    ImportMusic->Owner()->SetActive(false);
    // Both are closed, so callers need not know which one the platform opened.
    mobileImportMusic->Owner()->SetActive(false);
}

void LocalMusicList::ItemCreated(MusicItemBase& row) {
    // A cast to a reference throws std::bad_cast on failure, so the rows of this list have to be
    // LocalMusicItem objects.
    dynamic_cast<LocalMusicItem&>(row).DeleteLevelEvent +=
        {this, [this](Ref<LocalMusicItem> from) { MusicDeleteEvent(from); }};
}

void LocalMusicList::SetSelect(const std::string& name) const {
    for (const Ref<MusicItemBase>& row : _list)
        if (row->Data->Path == name) row->SetSelect();
}

} // namespace Script
