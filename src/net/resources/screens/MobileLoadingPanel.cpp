/*
 * Shows the mobile loader's events as status texts and passes the player's decisions back to the
 * loader. Small downloads start without a question; large ones and failures go through AlertPanel,
 * and a new version through UpdatePanel. An answer comes back as a load, update, refusal or retry
 * call, or quits the game. A missing network on the first frame and an outdated package are dead
 * ends that offer only to leave.
 */
#include "net/resources/screens/MobileLoadingPanel.h"

#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "net/analytics/DataAnalysisCenter.h"
#include "net/protocol/NetManager.h"
#include "net/resources/MobileResourceLoader.h"
#include "net/resources/screens/LoadingAlert.h"
#include "net/resources/screens/MobileUpdatePanel.h"
#include "shell/game/GameManager.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using engine::Localization;

// Binary megabytes, so kLargePackage is 32,505,856 bytes and kLargeUpdate 22,020,096.
constexpr std::int64_t kMiB = 1 << 20;
/// From these sizes on, the player is asked before a download.
constexpr std::int64_t kLargePackage = 31 * kMiB;
constexpr std::int64_t kLargeUpdate = 21 * kMiB;

std::string SizeQuestion(std::string_view term, std::int64_t bytes) {
    // Whole megabytes, rounded down: 33,000,000 bytes are shown as 31.
    return Localization::Translate(term, {"size", std::to_string(bytes / kMiB)});
}

} // namespace

void MobileLoadingPanel::Describe(engine::Type<MobileLoadingPanel>& type) {
    type.Field("InfomationText", &MobileLoadingPanel::InfomationText)
        .Field("AlertPanel", &MobileLoadingPanel::AlertPanel)
        .Field("UpdatePanel", &MobileLoadingPanel::UpdatePanel)
        .Field("activity", &MobileLoadingPanel::_activity);
}

void MobileLoadingPanel::SetManager(Ptr<LoadingManagerBase> manager) {
    _loadingManager = manager.As<MobileResourceLoader>();
    if (!_loadingManager) return;

    MobileResourceLoader& loader = *_loadingManager;
    FollowStatus(loader);
    Follow(loader.RequestResPackageInfoComplete, {this, &MobileLoadingPanel::OnPackageOffered});
    Follow(loader.DownloadResFileEvent, {this, &MobileLoadingPanel::OnFilesOffered});
    Follow(loader.NewVersionEvent, {this, &MobileLoadingPanel::OnNewVersion});
    Follow(loader.PackageUpdateEvent,
           {this, [this] { ShowDeadEnd("当前游戏版本过低,请下载最新安装包才能继续游戏"); }});
    Bind(loader, {&UIModule::AllUIInitedEvent, 0.2f});
}

void MobileLoadingPanel::FollowStatus(MobileResourceLoader& loader) {
    // The text may be a term or a plain sentence, as SetText takes both.
    const auto step = [this](Event<>& event, const char* text) {
        Follow(event, {this, [=, this] { SetText(text); }});
    };
    // This holds `step` by reference, which works because it is called only within this function.
    // The listeners outlive the function, so they copy the text pointer instead.
    const auto failure = [&](Event<>& event, const char* text) {
        step(event, text);
        Follow(event, {this, [=, this] { OnFailure(text); }});
    };
    const auto progress = [this](Event<float>& event, const char* term) {
        Follow(event,
               {this, [=, this](float done) {
                    // Rounded up, so a fraction of 0.425 shows as 43, and the first bit of
                    // progress already shows as 1.
                    InfomationText->SetTerm(term, {"percent", std::to_string(engine::CeilToInt(done * 100))});
                }});
    };

    step(loader.RequestRemoteVersionEvent, "loading_request_version");
    step(loader.NoNewVersionEvent, "无新版本");
    step(loader.RequestResPackageInfoEvent, "正在请求资源包信息");
    step(loader.DownloadResPackageEvent, "开始下载资源包");
    step(loader.DownloadResPackageCompleteEvent, "资源包下载完毕");
    step(loader.DownloadResFileCompleteEvent, "资源文件更新完毕");
    step(loader.UnpackResPackageEvent, "loading_unpack");
    step(loader.UnpackCompleteEvent, "资源解压完毕，正在准备进入游戏");
    progress(loader.DownloadResPackageProgressEvent, "正在下载资源包:{percent}%");
    progress(loader.DownloadResFileProgressEvent, "正在更新资源文件:{percent}%");
    failure(loader.RequestRemoteVersionFailedEvent, "请求远程版本信息失败");
    for (Event<>* event : {&loader.DownloadResPackageErrorEvent, &loader.RequestResPackageInfoErrorEvent})
        failure(*event, "资源包下载出错");
    for (Event<>* event : {&loader.DownloadResFileErrorEvent, &loader.LocalFileErrorEvent,
                           &loader.ParseRemoteVersionDataError, &loader.UnpackErrorEvent})
        failure(*event, "资源更新出错");
}

void MobileLoadingPanel::SetText(const std::string& text) {
    // The same string is given as text and as term, since callers pass keys such as
    // "loading_unpack" as well as whole sentences.
    InfomationText->SetText(text);
    InfomationText->SetTerm(text);
}

void MobileLoadingPanel::OnFirstFrame() {
    // The steps below still run, so the status line is set and the update panel closed even when
    // this question is open.
    if (!NetManager::IsNetWorkAvailable()) ShowDeadEnd("未检测到网络连接，点击退出游戏");
    SetText("loading_request_version");
    UpdatePanel->Close();
}

void MobileLoadingPanel::OnLoadComplete() {
    SetText("正在准备进入游戏");
    // The base drops the followed listeners, so no later loader event replaces the text just set.
    LoadingScreen::OnLoadComplete();
}

void MobileLoadingPanel::OnPackageOffered(const ResPackageInfo& info) {
    SetText("请求资源包信息完毕");
    // A package of exactly 31 MiB already asks.
    if (info.Size < kLargePackage) return _loadingManager->LoadResPackage(info);
    GameManager::GetInstance()->AnalysisCenter->OnShowDownLoadRes();
    // The callback keeps its own copy of `info`, since the answer comes after this call has
    // returned and the reference may have ended.
    AlertPanel->Show(SizeQuestion("资源包大小为：{size}M,是否下载？", info.Size), AlertShowType::OK_Cancel,
                     {this, [this, info](AlertCloseType answer) {
                          answer == AlertCloseType::OK ? _loadingManager->LoadResPackage(info)
                                                       : engine::Engine::Quit();
                      }});
}

void MobileLoadingPanel::OnFilesOffered(const DownloadRes& files) {
    // The sum over the files counts, so many small ones can lead to the question too.
    if (files.TotalSize < kLargeUpdate) return _loadingManager->UpdateRes();
    AlertPanel->Show(SizeQuestion("资源更新大小为{size}M，是否下载", files.TotalSize),
                     AlertShowType::OK_Cancel, {this, [this](AlertCloseType answer) {
                                                    // Refusing leaves the next step to the loader,
                                                    // whereas refusing the whole package above quits the
                                                    // game.
                                                    answer == AlertCloseType::OK
                                                        ? _loadingManager->UpdateRes()
                                                        : _loadingManager->RefuseUpdateRes();
                                                }});
}

void MobileLoadingPanel::OnNewVersion() {
    UpdatePanel->Open();
    UpdatePanel->CancelEvent += {this, &MobileLoadingPanel::OnUpdateCancelled};
}

void MobileLoadingPanel::OnUpdateCancelled() {
    // Removed on cancelling, so that a later offer, which adds the listener again, does not refuse
    // twice.
    UpdatePanel->CancelEvent -= {this, &MobileLoadingPanel::OnUpdateCancelled};
    _loadingManager->RefuseUpdatePackage();
}

void MobileLoadingPanel::OnFailure(const std::string& text) {
    // Switched off while the question is open, and on again only for a retry.
    _activity->SetActive(false);
    // Nothing is lost by asking the servers again, and a server that was down may be back.
    AlertPanel->Show(Localization::Translate(text), AlertShowType::OK_Cancel,
                     {this,
                      [this](AlertCloseType answer) {
                          if (answer != AlertCloseType::OK) return engine::Engine::Quit();
                          _activity->SetActive(true);
                          SetText("loading_request_version");
                          _loadingManager->Retry();
                      }},
                     "loading_retry", "loading_quit");
}

void MobileLoadingPanel::ShowDeadEnd(const std::string& text) {
    // Return is the one button shown, and pressing it quits.
    AlertPanel->Show(Localization::Translate(text), AlertShowType::Return, &engine::Engine::Quit);
}

} // namespace Script
