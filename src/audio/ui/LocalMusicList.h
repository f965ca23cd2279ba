#pragma once

#include "audio/ui/MobileImportMusic.h"
#include "audio/ui/MusicLists.h"
#include "audio/ui/PCImportMusic.h"

namespace Script {

/// The tracks that the player has imported, and the way to import more.
class LocalMusicList : public MusicListBase {
public:
    Ref<engine::Button> Choose;
    /// The first serves a desktop, the second a phone.
    Ref<PCImportMusic> ImportMusic;
    Ref<MobileImportMusic> mobileImportMusic;

    /// With the name under which a track was imported.
    Event<const std::string&> MusicUpdatedEvent;
    Event<> SelectLocalMusicEvent;
    Event<Ref<LocalMusicItem>> MusicDeleteEvent;

    static void Describe(engine::Type<LocalMusicList>& type);

    void OnInited() override;
    void ConfirmDelete(Ref<LocalMusicItem> row) { RemoveRow(row); }
    /// Previews the rows of that name.
    void SetSelect(const std::string& name) const;
    void CloseImport() const;

protected:
    void ItemCreated(MusicItemBase& row) override;
    AudioFileInfoType FileType(const MusicItemBase&) const override { return AudioFileInfoType::Custom; }

private:
    void OnSelect();
};

} // namespace Script
