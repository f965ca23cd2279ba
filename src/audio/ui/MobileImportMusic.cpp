/*
 * Finds audio files on a phone and lets the player preview and import them. A scan gathers its
 * finds in _detailInfos; OnComplete has AddFound turn them into rows and saves the list of known
 * files for later sessions. _historyDic, keyed by path, keeps files from the saved list and from
 * repeated scans from appearing twice. An import is confirmed under a chosen name, stored by
 * ImportTrack and announced by AudioUpdatedEvent.
 */
#include "audio/ui/MobileImportMusic.h"

#include "audio/ui/MusicImport.h"
#include "core/android/MobileUtils.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "shell/ui/Alert.h"

namespace Script {

using Self = MobileImportMusic;
using FileList = List<Ptr<AudioDetailInfo>>;

namespace {
constexpr auto kHistoryKey = "local_music_list";
}

void MobileImportMusic::Describe(engine::Type<Self>& type) {
    type.Field("closeBtn", &Self::closeBtn)
        .Field("quickScanBtn", &Self::quickScanBtn)
        .Field("fullScanBtn", &Self::fullScanBtn)
        .Field("stopBtn", &Self::stopBtn)
        .Field("item", &Self::item)
        .Field("view", &Self::view)
        .Field("infoText", &Self::infoText);
}

void MobileImportMusic::OnCreated() {
    closeBtn->onClick += {this, &Self::OnClose};
    quickScanBtn->onClick += {this, [this] { StartScan(false); }};
    fullScanBtn->onClick += {this, [this] { StartScan(true); }};
    stopBtn->onClick += {this, &Self::StopScan};
    SetScanning(false);
}

void MobileImportMusic::OnEnabled() {
    view->Hide();
    // Entries in the dictionary already have their rows, so the saved list is read only while
    // there are none.
    if (_historyDic.empty()) ReadHistory();
}

void MobileImportMusic::OnDisabled() {
    if (const Ref<MusicItemBase> row = std::exchange(_musicItem, nullptr)) row->Stop();
}

void MobileImportMusic::ReadHistory() {
    try {
        // A key that was never written reads as an empty list. Text that cannot be parsed is
        // logged, and the panel opens without it.
        AddFound(engine::FromJsonText<FileList>(engine::Preferences::GetString(kHistoryKey, "[]")));
    } catch (const engine::Error& error) {
        engine::Log::Warning("The list of found music cannot be read: {}", error.what());
    }
}

void MobileImportMusic::AddFound(const FileList& files) {
    for (const Ptr<AudioDetailInfo>& file : files) {
        // The order matters: the null test guards the others, and TryAdd comes last so that only
        // files that still exist are entered. A path that is already known makes no second row.
        if (!file || !engine::Files::Exists(file->Path) || !_historyDic.TryAdd(file->Path, file)) continue;
        const auto record = Make<MusicItemData>();
        // The file has just been added, so the count includes it and the first row gets 1.
        record->Index = _historyDic.Count();
        record->Name = file->GetNameWithoutExtension();
        record->Path = file->Path;
        record->Duration = file->Length;
        const Ref<MusicItemBase> row = item->Spawn(record);
        row->MusicPlayEvent += {this, &Self::OnMusicPlay};
        row->MusicConfirmEvent += {this, &Self::OnImport};
    }
}

void MobileImportMusic::OnMusicPlay(Ref<MusicItemBase> row) {
    // Stops the row that played before, so one preview runs at a time. Playing the same row again
    // stops it and starts it over.
    if (const Ref<MusicItemBase> before = std::exchange(_musicItem, row)) before->Stop();
    row->Play();
}

void MobileImportMusic::OnImport(Ref<MusicItemBase> row) {
    const std::string path = row->Data->Path;
    if (CheckImportable(path))
        view->Show(row->Data->Name,
                   {this, [=, this](const std::string& name) { OnConfirmImport(path, name); }});
}

void MobileImportMusic::OnConfirmImport(const std::string& path, const std::string& name) {
    const std::optional<std::string> stored = ImportTrack(path, name);
    // A failed import returns before OnClose, so the panel stays open for another try.
    if (!stored) return void(Alert::ShowWithKey("music_select_import_fail"));
    OnClose();
    AudioUpdatedEvent(*stored);
}

void MobileImportMusic::StartScan(bool isFull) {
    // Both kinds of scan fill the same _detailInfos, so only one may run.
    if (_isRefleshing) return;
    // Must come before the search: it empties _detailInfos and would drop finds that had already
    // been reported.
    SetScanning(true);
    if (isFull)
        MobileUtils::SearchFile({this, &Self::OnComplete}, {this, &Self::OnMusicFind},
                                {this, &Self::ShowPath}, {this, &Self::OnError});
    else
        MobileUtils::SearchMusic({this, &Self::OnComplete}, {this, &Self::OnMusicFind},
                                 {this, &Self::OnError});
}

void MobileImportMusic::StopScan() const {
    if (!_isRefleshing) return;
    // The kind of scan is not remembered, so both are told to stop. The flag is left for
    // OnComplete or OnError to clear.
    MobileUtils::StopSearchMusic();
    MobileUtils::StopSearchFile();
}

void MobileImportMusic::OnMusicFind(Ptr<AudioDetailInfo> file) {
    ShowPath(file->Path);
    _detailInfos.push_back(std::move(file));
}

void MobileImportMusic::OnComplete() {
    // Must run before SetScanning, which empties _detailInfos. The whole dictionary is saved, not
    // just the new finds: 5 known files and 2 new ones write 7.
    AddFound(_detailInfos);
    FileList all;
    all.Append(_historyDic.Values());
    engine::Preferences::SetString(kHistoryKey, engine::ToJsonText(all));
    SetScanning(false);
}

void MobileImportMusic::OnError(const std::string& text) {
    engine::Log::Error("{}", text);
    // Drops the finds of the failed scan; the rows and the saved list stay as they were.
    SetScanning(false);
}

void MobileImportMusic::SetScanning(bool scanning) {
    _isRefleshing = scanning;
    _detailInfos.clear();
    ShowPath("");
    infoText->Owner()->Parent()->SetActive(scanning);
}

} // namespace Script
