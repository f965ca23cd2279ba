#pragma once

#include "audio/ui/MusicItemBase.h"
#include "audio/ui/MusicNameView.h"

namespace Script {

/// The phone's import window: it searches the device for music, and remembers what it has found.
class MobileImportMusic : public engine::Component {
public:
    Ref<engine::Button> closeBtn, quickScanBtn, fullScanBtn, stopBtn;
    /// The hidden pattern of the rows.
    Ref<MobileLocalMusicItem> item;
    Ref<MusicNameView> view;
    /// Its parent is the notice that shows during a search.
    Ref<engine::Text> infoText;
    /// With the name under which a track was imported.
    Event<const std::string&> AudioUpdatedEvent;

    static void Describe(engine::Type<MobileImportMusic>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClose() { Owner()->SetActive(false); }
    void ReadHistory();
    void AddFound(const List<Ptr<AudioDetailInfo>>& files);
    void OnMusicPlay(Ref<MusicItemBase> row);
    void OnImport(Ref<MusicItemBase> row);
    void OnConfirmImport(const std::string& path, const std::string& name);

    void StartScan(bool isFull);
    void StopScan() const;
    void ShowPath(const std::string& path) { infoText->SetText(path); }
    void OnMusicFind(Ptr<AudioDetailInfo> file);
    void OnComplete();
    void OnError(const std::string& text);
    void SetScanning(bool scanning);

    Ref<MusicItemBase> _musicItem;
    bool _isRefleshing = false;
    /// What the running search has found.
    List<Ptr<AudioDetailInfo>> _detailInfos;
    /// One for each row, by path.
    Map<std::string, Ptr<AudioDetailInfo>> _historyDic;
};

} // namespace Script
