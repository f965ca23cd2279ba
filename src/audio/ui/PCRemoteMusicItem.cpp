/*
 * Shows a server track as a list row and fetches its file before it can be played or chosen. Play
 * looks for the file on the device and otherwise starts DownLoad; when that completes, HandleFile
 * stores the bytes and OnDownloaded returns to Play if the row is still selected. The row may be
 * destroyed meanwhile, so storing depends only on the track's data.
 */
#include "audio/ui/PCRemoteMusicItem.h"

#include "audio/AudioManager.h"
#include "audio/ui/MusicImport.h"
#include "core/utils/SystemUtil.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/PromptText.h"

namespace Script {

namespace {

Ptr<AudioSavedInfo> RecordOf(const RemoteMusicItemData& track) {
    const auto record = Make<AudioSavedInfo>();
    record->AudioResourceId = track.ResourceId;
    record->AudioFileType = AudioFileInfoType::Remote;
    record->Name = track.Path;
    record->Length = static_cast<int>(track.Duration);
    record->Md5 = track.MD5;
    record->accId = track.accId;
    record->resourceUrl_1 = track.resourceUrl_1;
    record->creator = track.creator;
    return record;
}

/// Needs no row, so a download is kept even if its list has been rebuilt meanwhile.
void HandleFile(RemoteMusicItemData& track, const Bytes& bytes) {
    // Bytes that are not readable music are not stored, so the callers find IsOnDevice still false
    // and treat the file as missing.
    if (!MusicLength(bytes)) return;
    // Where the server gave no MD5 it is computed from the file. The key is taken afterwards, from
    // a record that already carries the new MD5.
    if (track.MD5.empty()) {
        track.MD5 = SystemUtil::GetMD5(bytes);
        track.Key = RecordOf(track)->GetKey();
    }
    AudioManager::GetInstance()->SaveAudio(RecordOf(track), bytes);
}

} // namespace

void PCRemoteMusicItem::Describe(engine::Type<PCRemoteMusicItem>& type) {
    type.Base<MusicItemBase>()
        .Field("loading", &PCRemoteMusicItem::loading)
        .Field("uploader", &PCRemoteMusicItem::uploader);
}

// A remote track needs both its record in the store and the file itself; tracks of other types
// count as present.
bool PCRemoteMusicItem::IsOnDevice() const {
    if (Data->AudioType != AudioFileInfoType::Remote) return true;
    const Ptr<AudioSavedInfo> record = StoredRecord();
    return record &&
           AudioManager::GetInstance()->HasAudioFile(record->GetMd5FullName(), AudioFileInfoType::Remote);
}

void PCRemoteMusicItem::UpdateView() {
    MusicItemBase::UpdateView();
    if (const auto track = Data.As<RemoteMusicItemData>())
        uploader->SetText(track->creator.empty() ? std::to_string(track->accId) : track->creator);
    if (Data->Duration == 0 && !IsOnDevice()) DurationText->SetText("--:--:--");
}

void PCRemoteMusicItem::Highlight(bool on) {
    MusicItemBase::Highlight(on);
    uploader->SetColor(TextColor(on));
    // Selecting alone does not offer the confirm button. Play shows it once the file is there.
    ShowReady(false);
}

void PCRemoteMusicItem::ShowReady(bool ready) {
    // The loading sign follows _downloader and not the argument, so _downloader must be set or
    // cleared before this is called.
    loading->SetActive(static_cast<bool>(_downloader));
    uploader->Owner()->SetActive(!ready);
    ConfirmBtn->Owner()->SetActive(ready);
    PlayIcon->SetActive(ready);
}

void PCRemoteMusicItem::Play() {
    Highlight(true);
    if (!IsOnDevice()) {
        const auto track = Data.Cast<RemoteMusicItemData>();
        const std::string fileName = RecordOf(*track)->GetMd5FullName();
        const AudioManager& audio = *AudioManager::GetInstance();
        // A file that is already there under the track's MD5 name is stored without a download.
        // The check is then repeated, because HandleFile may have refused it.
        if (audio.HasAudioFile(fileName)) HandleFile(*track, audio.GetAudioBytes(fileName).value_or(Bytes()));
    }
    if (!IsOnDevice()) return DownLoad();
    ShowReady(true);
    Preview();
}

void PCRemoteMusicItem::DownLoad() {
    // Playing the row again during a download must not start a second one.
    if (_downloader) return;
    const auto track = Data.Cast<RemoteMusicItemData>();
    _downloader = NetManager::GetInstance()->SendDownloadRequest(track->resourceUrl_1);
    if (!_downloader) return OnDownloadFailed();
    // Captures the track and not the row, so it works after the row is gone. It is subscribed
    // ahead of OnDownloaded, which checks for the file that is stored here.
    _downloader->DownloadCompleteEvent +=
        [track](Ptr<Downloader> done) { HandleFile(*track, done->DownloadData); };
    _downloader->DownloadCompleteEvent += {this, &PCRemoteMusicItem::OnDownloaded};
    _downloader->DownloadErrorEvent += {this, &PCRemoteMusicItem::OnDownloadFailed};
    ShowReady(false);
}

void PCRemoteMusicItem::OnDownloaded() {
    // The download can complete with bytes that HandleFile refused, which counts as a failure.
    if (!IsOnDevice()) return OnDownloadFailed();
    _downloader = nullptr;
    // If another row was selected in the meantime, this one only drops its loading sign and does
    // not interrupt the other's preview.
    if (IsAlive()) _selected ? Play() : ShowReady(false);
}

void PCRemoteMusicItem::OnDownloadFailed() {
    _downloader = nullptr;
    if (IsAlive()) ShowReady(false);
    PromptText::ShowWithKey("level_music_download_failed", PromptTextPosition::Up);
}

} // namespace Script
