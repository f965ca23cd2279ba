#pragma once

#include "audio/ui/MusicItemBase.h"

namespace Script {

class Downloader;

/// A row of a track on the server. The first preview downloads it, and only then can it be chosen.
class PCRemoteMusicItem : public MusicItemBase {
public:
    Ref<SceneObject> loading;
    Ref<engine::Text> uploader;

    static void Describe(engine::Type<PCRemoteMusicItem>& type);

    void UpdateView() override;
    void Play() override;

protected:
    void Highlight(bool on) override;

private:
    bool IsOnDevice() const;
    void ShowReady(bool ready);
    void DownLoad();
    void OnDownloaded();
    void OnDownloadFailed();

    Ptr<Downloader> _downloader;
};

} // namespace Script
