/*
 * Asks the player to confirm, sends one of two deletion requests and shows the outcome. Two events
 * open the same panel through Ask, and isLocal records which of them it was: it decides the
 * request's path, the key read from the answer and the event sent on success. The views for the
 * question, the wait and the result replace one another through ShowOnly.
 */
#include "online_levels/editing/DeleteRemoteLevelPanel.h"

#include "engine/http/Http.h"
#include "engine/ui/Button.h"
#include "levels/RemoteLevelInfo.h"
#include "net/protocol/NetManager.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using Self = DeleteRemoteLevelPanel;
using Deletion = DeleteRemoteLevelEvent;

// Zero means success, written as a number or as text: with the key errCode, both 0 and "0" pass
// and 1 does not. An engine::Error while reading the body counts as failure.
bool IsZero(const engine::HttpResponse& response, std::string_view key) {
    try {
        const engine::Json value =
            engine::Json::Parse(std::string(response.body.begin(), response.body.end()))[key];
        return value == engine::Json(0) || value == engine::Json("0");
    } catch (const engine::Error&) {
        return false;
    }
}

} // namespace

void DeleteRemoteLevelPanel::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("textTitle", &Self::textTitle)
        .Field("textId", &Self::textId)
        .Field("btnDelete", &Self::btnDelete)
        .Field("btnCancel", &Self::btnCancel)
        .Field("btnReturn", &Self::btnReturn)
        .Field("textResultInfo", &Self::textResultInfo)
        .Field("objInfo", &Self::objInfo)
        .Field("objDeleting", &Self::objDeleting)
        .Field("objResult", &Self::objResult);
}

void DeleteRemoteLevelPanel::OnInited() {
    CommonPanel::OnInited();
    btnDelete->onClick += {this, &Self::OnDelete};
    btnCancel->onClick += {this, &Self::Hide};
    btnReturn->onClick += {this, &Self::Hide};
    _eventCenter->AddEventListener(Deletion::ShowDeleteRemoteLevel,
                                   {this, [this](const CoreEvent& event) { Ask(event, false); }});
    _eventCenter->AddEventListener(Deletion::ShowDeleteLocalRemoteLevel,
                                   {this, [this](const CoreEvent& event) { Ask(event, true); }});
}

void DeleteRemoteLevelPanel::Ask(const CoreEvent& event, bool local) {
    isLocal = local;
    remoteLevelInfo = event.Cast<Deletion>().RemoteLevelInfo;
    textTitle->SetText(remoteLevelInfo->gameName);
    textId->SetText(std::to_string(remoteLevelInfo->id));
    // Showing the panel runs OnShow, which brings back the question in place of the result of an
    // earlier deletion.
    Show();
}

void DeleteRemoteLevelPanel::OnDelete() {
    ShowOnly(objDeleting);
    // The level and the flag are copied, since Ask may replace both fields before the answer
    // comes. The result is shown only if the panel still holds the same level, but the success
    // event goes out either way, for the level the request was about.
    const auto onAnswer = [this, level = remoteLevelInfo,
                           local = isLocal](const engine::HttpResponse& response) {
        const bool succeeded = IsZero(response, local ? "errCode" : "error");
        if (level == remoteLevelInfo) ShowResult(succeeded);
        if (succeeded)
            _eventCenter->DispatchEvent(Deletion(
                local ? Deletion::DeleteLocalRemoteLevelSuccess : Deletion::DeleteRemoteLevelSuccess, level));
    };
    // If the request is not accepted, failure is shown at once, so the panel does not stay on the
    // waiting view.
    if (!NetManager::GetInstance()->SendGetRequest(isLocal ? "/game/delMyPlayed" : "/game/disableGame",
                                                   {{"gameId", textId->GetText()}}, {this, onAnswer}))
        ShowResult(false);
}

void DeleteRemoteLevelPanel::ShowResult(bool succeeded) {
    ShowOnly(objResult);
    textResultInfo->SetTerm(succeeded ? "common_delete_success" : "common_delete_fail");
}

void DeleteRemoteLevelPanel::ShowOnly(Ref<SceneObject> view) {
    for (const Ref<SceneObject>& each : {objInfo, objDeleting, objResult}) each->SetActive(each == view);
}

} // namespace Script
