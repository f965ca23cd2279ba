/*
 * Adds the rows, lists, panels and editing controls of the audio interface to the type registry
 * that the caller passes in; it creates none of them.
 */
#include "audio/ui/AudioRecorderPanel.h"
#include "audio/ui/BeatTapPanels.h"
#include "audio/ui/MusicEditPanel.h"
#include "audio/ui/MusicSelectPanel.h"
#include "audio/ui/PCRemoteMusicItem.h"

void RegisterAudioUi(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<PCMusicItem, LocalMusicItem, MobileLocalMusicItem, PCRemoteMusicItem>();
    types.Add<PCSelectedList, PCRemoteList, PCSearchList, PCFavoriteList, LocalMusicList>();
    types.Add<MusicSelectPanel, MusicNameView, PCImportMusic, MobileImportMusic>();
    types.Add<MusicEditPanel, MusicTrack, StartDragBar, EndDragBar>();
    types.Add<PCAudioControllerPanel, AudioControllerPanel, AudioRecorderPanel>();
}
