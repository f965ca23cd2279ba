#pragma once

#include "net/protocol/NetManager.h"
#include "online_levels/Widgets.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

class DownloadRemoteLevelAddressRequest;
class IRemoteLevelListItem;
class LoadPrompt;
class UText;
struct LevelRefusal;
struct RemoteLevelInfo;

/// Fetches a level's package and then its music. Closing the panel lets a transfer finish, and its file is
/// kept, but nothing follows from it.
class DownloadRemoteLevelPanel : public CommonPanel, public INetCallbackHandler {
public:
    Ref<SceneObject> objLoading, objFail, objSuccess;
    Ref<engine::Text> textProcess;
    Ref<UText> textInfo;
    Ref<engine::Button> startGameBtn, returnBtn, retryBtn, DeleteBtn;
    Ref<LoadPrompt> loadPrompt;

    static void Describe(engine::Type<DownloadRemoteLevelPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    bool OnKeyDown(const std::string& /*key*/) override { return false; }

    CmdId GetCmdId() const override { return CmdId::MusicResource; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    enum class Look { Loading, Success, Failure };
    using Level = Ptr<RemoteLevelInfo>;

    void SetLook(Look look);
    void OnDownLoadRemoteLevel(const CoreEvent& event);
    void OnDownloadMusic(const CoreEvent& event);
    void Download();
    void DownloadLevelInfo(const std::string& address);
    void OnDownloadLevelComplete(const Level& level, const Bytes& package);
    /// Once the package has been read and checked, aside from the frames.
    void OnDownloadedLevelKept(const Level& level, bool isUnpacked);
    void DownloadMusic();
    void OnDownloadMusicFileComplete(const Level& level, const Bytes& music);
    /// A transfer that fails arrives as no bytes.
    void Fetch(const std::string& address, const std::string& term,
               void (DownloadRemoteLevelPanel::*onArrival)(const Level&, const Bytes&));
    /// Tells the player why, when the package was refused.
    void GiveUp(const LevelRefusal* refusal = nullptr);
    void OnStartGame();
    void OnReturn();
    /// Null while the panel waits for nothing.
    Level Awaited() const;

    Link<IRemoteLevelListItem> _remoteLevelListItemBase;
    Ptr<DownloadRemoteLevelAddressRequest> _downloadRemoteLevelAddressRequest;
};

} // namespace Script
