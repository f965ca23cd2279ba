/*
 * Drives a download in up to four steps: ask for the package's address, fetch and unpack the
 * package, ask for the music's address, fetch the music. The steps share _remoteLevelListItemBase,
 * the list item being waited for. Each transfer remembers the level it was started for, and its
 * handlers change the panel only while Awaited() still gives that level. OnHide clears the link,
 * so a transfer that ends after closing still saves its file but leaves the panel alone. The music
 * steps fall away when the music is already on the device.
 */
#include "online_levels/download/DownloadRemoteLevelPanel.h"

#include "core/application/GameApplication.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "net/messages/MusicMessages.h"
#include "net/protocol/Downloader.h"
#include "net/resources/LoadPrompt.h"
#include "net/resources/ResourceModule.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/download/DownloadRemoteLevelAddressRequest.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/items/IRemoteLevelListItem.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {
using Self = DownloadRemoteLevelPanel;
}

void DownloadRemoteLevelPanel::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("objLoading", &Self::objLoading)
        .Field("objFail", &Self::objFail)
        .Field("objSuccess", &Self::objSuccess)
        .Field("textProcess", &Self::textProcess)
        .Field("textInfo", &Self::textInfo)
        .Field("startGameBtn", &Self::startGameBtn)
        .Field("returnBtn", &Self::returnBtn)
        .Field("retryBtn", &Self::retryBtn)
        .Field("DeleteBtn", &Self::DeleteBtn)
        .Field("loadPrompt", &Self::loadPrompt);
}

void DownloadRemoteLevelPanel::OnInited() {
    CommonPanel::OnInited();
    startGameBtn->onClick += {this, &Self::OnStartGame};
    returnBtn->onClick += {this, &Self::OnReturn};
    DeleteBtn->onClick += {this, &Self::OnReturn};
    retryBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLICK);
                              Download();
                          }};
    _eventCenter->AddEventListener(DownLoadRemoteLevelEvent::DownloadRemoteLevel,
                                   {this, &Self::OnDownLoadRemoteLevel});
    _eventCenter->AddEventListener(DownLoadRemoteLevelEvent::DownloadRemoteMusic,
                                   {this, &Self::OnDownloadMusic});
    // Covers the answers about music only; the package's address comes back to the separate
    // request object made below.
    NetManager::GetInstance()->RegisterHandler(this);
    _downloadRemoteLevelAddressRequest = Make<DownloadRemoteLevelAddressRequest>();
}

void DownloadRemoteLevelPanel::OnShow() { loadPrompt->Show(); }

void DownloadRemoteLevelPanel::OnHide() {
    loadPrompt->Hide();
    // From here on Awaited() is null, which is how running transfers learn that the panel no
    // longer wants their result.
    _remoteLevelListItemBase = {};
}

Ptr<RemoteLevelInfo> DownloadRemoteLevelPanel::Awaited() const {
    return _remoteLevelListItemBase ? _remoteLevelListItemBase->GetRemoteLevelInfo() : nullptr;
}

void DownloadRemoteLevelPanel::SetLook(Look look) {
    objLoading->SetActive(look == Look::Loading);
    objSuccess->SetActive(look == Look::Success);
    objFail->SetActive(look == Look::Failure);
    // Set back with every change of view, so that the music does not start from the percentage at
    // which the package ended.
    textProcess->SetText("0%");
}

// Does not open the panel itself: DownloadLevelInfo does so once the address has arrived, and a
// failed request brings only an alert.
void DownloadRemoteLevelPanel::OnDownLoadRemoteLevel(const CoreEvent& event) {
    _remoteLevelListItemBase = event.Cast<DownLoadRemoteLevelEvent>().RemoteLevelItem;
    Download();
}

// Enters the chain at the music, so the package must already be on the device. If it is not there
// or not whole, DownloadMusic closes the panel again with an alert.
void DownloadRemoteLevelPanel::OnDownloadMusic(const CoreEvent& event) {
    Show();
    _remoteLevelListItemBase = event.Cast<DownLoadRemoteLevelEvent>().RemoteLevelItem;
    if (Awaited()) DownloadMusic();
}

// Needs a level to wait for, since Awaited() is dereferenced below. The retry button comes this
// way too, so after a failed music transfer the package is fetched again as well.
void DownloadRemoteLevelPanel::Download() {
    if (!NetManager::IsNetWorkAvailable()) return void(Alert::ShowWithKey("net_connect_fail"));
    _downloadRemoteLevelAddressRequest->Send(
        *Awaited(), {this, &Self::DownloadLevelInfo}, [](const std::string& error) {
            Alert::Show(engine::Localization::Translate("请求关卡下载地址失败:") + error);
        });
}

void DownloadRemoteLevelPanel::DownloadLevelInfo(const std::string& address) {
    // Nothing is awaited once the panel has been hidden, and an address that comes late must not
    // open it again.
    if (!Awaited()) return;
    Show();
    Fetch(address, "level_downloading", &Self::OnDownloadLevelComplete);
}

// Serves both the package and the music. When a transfer ends, onArrival gets its bytes, or none
// after an error, so a receiver handles failure by testing for empty bytes. If no downloader is
// returned, onArrival is not called and the failure view appears at once.
void DownloadRemoteLevelPanel::Fetch(const std::string& address, const std::string& term,
                                     void (Self::*onArrival)(const Level&, const Bytes&)) {
    SetLook(Look::Loading);
    textInfo->SetTerm(term);
    const Ptr<Downloader> downloader = NetManager::GetInstance()->SendDownloadRequest(address);
    if (!downloader) return SetLook(Look::Failure);
    // Held by the handlers below, because the panel may wait for another level, or for none, by
    // the time they run, while the bytes still belong to this one.
    const Level level = Awaited();
    downloader->DownloadProgressEvent +=
        {this, [this, level](float share) {
             // The cast cuts off the fraction, so a share of 0.376 shows as 37%.
             if (level == Awaited()) textProcess->SetText(fmt::format("{}%", static_cast<int>(share * 100)));
         }};
    downloader->DownloadCompleteEvent += {this, [this, level, onArrival](Ptr<Downloader> done) {
                                              (this->*onArrival)(level, done->DownloadData);
                                          }};
    downloader->DownloadErrorEvent +=
        {this, [this, level, onArrival](const std::string&) { (this->*onArrival)(level, {}); }};
}

void DownloadRemoteLevelPanel::OnDownloadLevelComplete(const Level& level, const Bytes& package) {
    // No bytes means a failed transfer. The manager is told of it even if the panel has moved on
    // to another level.
    if (package.empty()) {
        LevelManager::GetInstance()->DownloadRemoteLevelFailed(std::to_string(level->id));
        return OnDownloadedLevelKept(level, false);
    }
    // The dialog's lantern turns on while a large level is read.
    GameApplication::Current().GetTaskExecutor()->StartTask(RemoteLevels().SaveDownloadedLevel(
        std::to_string(level->id), package,
        {this, [this, level](bool isUnpacked) { OnDownloadedLevelKept(level, isUnpacked); }}));
}

void DownloadRemoteLevelPanel::OnDownloadedLevelKept(const Level& level, bool isUnpacked) {
    const std::string id = std::to_string(level->id);
    // Unpacking alone is not enough: the level must also be readable as an intact record with
    // music data. A package that unpacks but fails this test is deleted again, so that its folder
    // does not stay behind.
    const bool isWhole = isUnpacked && ReadDownloadedLevel(*level);
    if (isUnpacked && !isWhole) RemoteLevels().DeleteLevel(id);
    if (isWhole) LevelManager::GetInstance()->DownloadRemoteLevelComplete(id);
    // The steps above concern the stored files and apply whatever the panel shows; those below
    // change the panel and are only for the level it waits for.
    if (level != Awaited()) return;
    if (isWhole)
        DownloadMusic();
    else
        GiveUp(RemoteLevels().RefusalOf(id));
}

void DownloadRemoteLevelPanel::DownloadMusic() {
    const Ptr<LevelInfo> level = ReadDownloadedLevel(*Awaited());
    if (!level) return GiveUp();
    // Music found on the device ends the chain here, without a request to the server.
    if (LevelMusicExist(*level)) return SetLook(Look::Success);
    SetLook(Look::Loading);
    textInfo->SetTerm("level_music_downloading");
    const auto request = Make<GetRemoteAudioMessage>();
    // AudioSavedInfoData can be dereferenced because ReadDownloadedLevel returns no record without
    // it.
    request->resourceId = level->AudioSavedInfoData->AudioResourceId;
    NetManager::GetInstance()->SendCmdRequest(request);
}

void DownloadRemoteLevelPanel::ProcessMessage(const engine::Json* message) {
    if (!Awaited()) return;
    // A missing message, one that is not an object and one without a string under this key all end
    // in GiveUp.
    const engine::Json* address = message && message->IsObject() ? message->Find("resourceUrl_1") : nullptr;
    if (!address || !address->IsString()) return GiveUp();
    const engine::Json& name = (*message)["resourceName"];
    // The cache is asked once more, now under the name the server gives, which may differ from the
    // name in the level's record that LevelMusicExist tried.
    if (name.IsString() && ResourceModule::IsAudioInCache(name.AsString())) return SetLook(Look::Success);
    Fetch(address->AsString(), "level_music_downloading", &Self::OnDownloadMusicFileComplete);
}

bool DownloadRemoteLevelPanel::ProcessError(int /*code*/, const std::string& /*errorMessage*/) {
    SetLook(Look::Failure);
    return false;
}

void DownloadRemoteLevelPanel::OnDownloadMusicFileComplete(const Level& level, const Bytes& music) {
    const Ptr<LevelInfo> record = ReadDownloadedLevel(*level);
    // The tests run from left to right, so nothing is saved without a record or without bytes. The
    // file gets the name from the record, the same one LevelMusicExist looks for, so a later check
    // finds it.
    const bool isKept = record && !music.empty() &&
                        ResourceModule::SaveAudioToCache(music, record->AudioSavedInfoData->GetMd5FullName());
    if (level == Awaited()) SetLook(isKept ? Look::Success : Look::Failure);
}

void DownloadRemoteLevelPanel::GiveUp(const LevelRefusal* refusal) {
    // Has to come before Hide(), since OnHide drops the link through which the id is read.
    if (refusal && Awaited()) RemoteLevelList::Get().Withdraw(std::to_string(Awaited()->id));
    Hide();
    if (refusal)
        Alert::Show(refusal->Told());
    else
        Alert::ShowWithKey("level_download_failed");
}

void DownloadRemoteLevelPanel::OnStartGame() {
    PlayUISound(UIAudioEvent::CLICK);
    // Sent before Hide() because the event carries the list item, which OnHide clears.
    _eventCenter->DispatchEvent(
        PlayRemoteLevelEvent(PlayRemoteLevelEvent::RemoteLevelDownloaded, _remoteLevelListItemBase));
    Hide();
}

void DownloadRemoteLevelPanel::OnReturn() {
    PlayUISound(UIAudioEvent::RETURN);
    Hide();
}

} // namespace Script
