/*
 * Collects a local level's name, description and tags and uploads it in two steps. OnOpen picks
 * the level and resets the form; OnUpload checks the form and the user agreement before
 * StartUpload sends the music. OnMusicUploaded stores the returned music id and sends the level,
 * and OnLevelUploaded stores the level's remote id and shows success. _levelInfo is shared by all
 * these steps, so it must stay the same level until the last reply. Failed transfers and bad
 * replies end in Fail, which takes the loading panel away and alerts the player.
 */
#include "online_levels/upload/UploadLevelPanel.h"

#include "core/events/UIEventDispatcher.h"
#include "core/utils/InputLimitTool.h"
#include "core/utils/UtilString.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelLimits.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "online_levels/upload/SystemTagPage.h"
#include "online_levels/upload/UploadValidatePanel.h"
#include "online_levels/upload/UserAgreementPanel.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using engine::Localization;
using Self = UploadLevelPanel;

constexpr int kNameLimit = 16, kPopularTags = 10;

// The panel is dereferenced at once, so it must be registered with the dispatcher before the first
// use.
UserAgreementPanel& Agreement() { return *UIEventDispatcher::GetInstance()->GetPanel<UserAgreementPanel>(); }

} // namespace

void UploadLevelPanel::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("LevelName", &Self::LevelName)
        .Field("LevelDesc", &Self::LevelDesc)
        .Field("LevelTag", &Self::LevelTag)
        .Field("MyTagItem", &Self::MyTagItem)
        .Field("RecommendTagItem", &Self::RecommendTagItem)
        .Field("tagItem", &Self::tagItem)
        .Field("TagAddBtn", &Self::TagAddBtn)
        .Field("openSelectTag", &Self::openSelectTag)
        .Field("UploadBtn", &Self::UploadBtn)
        .Field("AgreeBtn", &Self::AgreeBtn)
        .Field("btnSuccessPanelConfrim", &Self::btnSuccessPanelConfrim)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("baseInfoObj", &Self::baseInfoObj)
        .Field("objLoadingPanel", &Self::objLoadingPanel)
        .Field("objSuccessPanel", &Self::objSuccessPanel)
        .Field("tagParent", &Self::tagParent)
        .Field("scrollbar", &Self::scrollbar)
        .Field("txtLevelID", &Self::txtLevelID)
        .Field("ValidatePanel", &Self::ValidatePanel);
}

void UploadLevelPanel::OnInited() {
    CommonPanel::OnInited();
    _eventCenter->AddEventListener(UploadLevelPanelEvent::OpenUploadLevelPanel, {this, &Self::OnOpen});
    LevelManager::GetInstance()->LevelValidateEvent += {this, &Self::OnLevelValidate};
    // With the connection gone the loading panel must not stay up, since OnKeyClose refuses to
    // close the upload panel while it is active.
    NetManager::GetInstance()->NetworkUnavailableEvent +=
        {this, [this] { objLoadingPanel->SetActive(false); }};
    Make<InputLimitTool>(LevelName, kNameLimit)->Install();

    CloseBtn->onClick += {this, &Self::OnClose};
    TagAddBtn->onClick += {this, &Self::OnTagAdd};
    UploadBtn->onClick += {this, &Self::OnUpload};
    AgreeBtn->onClick += [] { Agreement().Show(); };
    btnSuccessPanelConfrim->onClick += {this, &Self::Hide};
    // The tag page takes the form's place and starts from the tags confirmed last. Its onConfirm
    // brings the form back with the new choice.
    openSelectTag->onClick += {this, [this] {
                                   baseInfoObj->SetActive(false);
                                   tagParent->Show(lastTags);
                               }};
    tagParent->onConfirm = {this, &Self::ShowMainPage};
    ValidatePanel->ReturnEvent = {this, &Self::Hide};
}

void UploadLevelPanel::OnOpen(const CoreEvent& event) {
    _levelInfo = LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelInfo(
        event.Cast<UploadLevelPanelEvent>().LevelId);
    // An id without a local level leaves the panel as it was.
    if (!_levelInfo) return;
    Show();
    Owner()->SetAsLastSibling();
    objLoadingPanel->SetActive(false);
    objSuccessPanel->SetActive(false);
    ValidatePanel->Hide();
    // Kept so that OnLevelUploaded can tell whether the player has changed the name.
    strOldName = _levelInfo->Name;
    LevelName->SetText(strOldName);
    LevelDesc->SetText("");
    LevelTag->SetText("");
    TagTextList.clear();
    ShowOwnTags();
    // The empty list also clears lastTags, so the system tags of the level handled before do not
    // carry over.
    ShowMainPage({});

    // The handler is in place before the request goes out, so the reply cannot arrive unheard.
    Make<NetResponseHandler<RemoteLevelHotTagCallbackMessage>>(CmdId::RemoteLevelHotTag)->OnSuccessEvent +=
        {this, &Self::OnHotTags};
    NetManager::GetInstance()->SendCmdRequest(Make<GetHotTagMessage>());
}

void UploadLevelPanel::OnClose() {
    // On the tag page the button acts as a step back: the form returns with the tags confirmed
    // earlier, and unconfirmed picks are dropped.
    if (!baseInfoObj->IsActiveSelf()) return ShowMainPage(lastTags);
    Hide();
    NetManager::GetInstance()->RemoveHandler(CmdId::RemoteLevelHotTag);
}

void UploadLevelPanel::ShowMainPage(const List<std::string>& systemTags) {
    // OnClose passes lastTags itself, so lastTags must not be cleared before systemTags has been
    // read.
    lastTags = systemTags;
    ShowPart(tagParent, false);
    baseInfoObj->SetActive(true);
    List<std::string> captions;
    // lastTags keeps the table's names, which go to the server; only the row on screen gets the
    // translated captions.
    for (const std::string& name : lastTags) captions.push_back(SystemTagCaption(name));
    FillTagRow(_system, tagItem, captions, captions.Count());
}

void UploadLevelPanel::OnHotTags(Ptr<RemoteLevelHotTagCallbackMessage> reply) {
    if (!reply) return;
    // A click on a popular tag only fills the input field. The tag still has to be added with the
    // button and so passes the checks of OnTagAdd.
    for (const auto& tag :
         FillTagRow(_popular, RecommendTagItem, UtilString::GetHotTagTexts(reply->labelStr), kPopularTags))
        tag->OnTagClick = {this, [this](LevelTagType, std::string text) { LevelTag->SetText(text); }};
}

void UploadLevelPanel::OnTagAdd() {
    // The blanks around a tag are no part of it.
    const std::string text = engine::unicode::Trim(LevelTag->GetText());
    // At the limit the typed text stays in the field, because it is cleared only after this test.
    if (text.empty() || TagTextList.Count() >= LevelTagItem::kOwnTagLimit) return;
    LevelTag->SetText("");
    // True means that a forbidden word was found. The field is already empty by then, so the tag
    // has to be typed anew.
    if (RestrictWordFilterModule::Validate(text)) return void(Alert::ShowWithKey("该标签含有敏感词汇"));
    // A tag that is already listed is dropped without a message.
    if (!TagTextList.Contains(text)) TagTextList.push_back(text);
    ShowOwnTags();
}

void UploadLevelPanel::ShowOwnTags() {
    // The row is filled from TagTextList each time. A removal therefore changes the list first and
    // then draws the row again.
    for (const auto& tag : FillTagRow(_own, MyTagItem, TagTextList, LevelTagItem::kOwnTagLimit))
        tag->OnRemoveClick = {this, [this](std::string text) {
                                  TagTextList.Remove(text);
                                  ShowOwnTags();
                              }};
}

void UploadLevelPanel::OnUpload() {
    // The form says what it lacks before the music's agreement is asked for.
    if (!IsFilledIn()) return;
    if (UserAgreementPanel::GetIsAgree()) return StartUpload();
    // The upload goes on from here once the player agrees, so the button need not be pressed a
    // second time.
    Agreement().agreeAction = {this, &Self::StartUpload};
    Agreement().Show();
}

// Stops at the first thing missing, in the order tags, music, name. The comma expressions show the
// alert and then yield false.
bool UploadLevelPanel::IsFilledIn() const {
    if (lastTags.empty()) return Alert::ShowWithKey("至少选择一项标签"), false;
    if (!LevelManager::GetInstance()->IsLevelMusicExisted(_levelInfo->Id))
        return Alert::ShowWithKey("关卡音乐丢失，请重新选择"), false;
    return engine::NeedsText::IsFilled(LevelName->GetText());
}

void UploadLevelPanel::StartUpload() {
    // After a wait for the agreement, time has passed since the check in OnUpload, so the form is
    // checked again.
    if (!IsFilledIn()) return;
    // While this panel is up, OnKeyClose does nothing, which keeps _levelInfo in place for the
    // replies.
    objLoadingPanel->SetActive(true);
    scrollbar->SetFillAmount(0);
    LevelManager::GetInstance()->UploadMusic(
        _levelInfo, {.progress = {this, [this](float share) { scrollbar->SetFillAmount(share / 2); }},
                     .complete = {this, &Self::OnMusicUploaded},
                     .error = {this, &Self::OnTransferError}});
}

void UploadLevelPanel::OnMusicUploaded(const Bytes& reply) {
    const std::optional<std::string> id = ReadId(reply, "resId", "上传音乐失败:");
    // ReadId has already told the player and closed the loading panel, so there is nothing left to
    // do here.
    if (!id) return;
    LevelManager& levels = *LevelManager::GetInstance();
    // An id that cannot be read as a 64-bit integer is stored as 0.
    _levelInfo->AudioSavedInfoData->AudioResourceId = engine::unicode::ParseInt64(*id).value_or(0);
    _levelInfo->Desc = LevelDesc->GetText();
    // Saved before the level is sent, so the music's id and the description are kept even if the
    // second transfer fails.
    levels.SaveInfo(_levelInfo);

    // The local level takes the new name only once the server has it.
    const auto named = engine::FromJson<Ptr<LevelInfo>>(engine::ToJson(_levelInfo));
    // The round trip through JSON made a separate object. Copying the pointer alone would rename
    // the local level too.
    named->Name = engine::unicode::Trim(LevelName->GetText());
    levels.UploadLevel(
        named, JoinTags(TagTextList), JoinTags(lastTags),
        {.progress = {this, [this](float share) { scrollbar->SetFillAmount((1 + share) / 2); }},
         .complete = {this, &Self::OnLevelUploaded},
         .error = {this, &Self::OnTransferError}});
}

void UploadLevelPanel::OnLevelValidate(const LevelValidateResult& result) {
    // A level that passes needs nothing here, and the upload carries on. Otherwise the wait ends
    // and the validation panel shows the result; its ReturnEvent hides this whole panel.
    if (result.CanUpload) return;
    objLoadingPanel->SetActive(false);
    ValidatePanel->Show(result);
}

void UploadLevelPanel::OnLevelUploaded(const Bytes& reply) {
    const std::optional<std::string> id = ReadId(reply, "gameId", "upload_fail");
    if (!id) return;
    LevelManager& levels = *LevelManager::GetInstance();
    _levelInfo->RemoteId = *id;
    // The remote id is saved before any renaming, so the link to the uploaded level is stored
    // first.
    levels.SaveInfo(_levelInfo);
    ShowTerm(*txtLevelID, "upload_level_id", Localization::ValuesOf({"ID", *id}));
    objLoadingPanel->SetActive(false);
    objSuccessPanel->SetActive(true);
    PlayUISound(UIAudioEvent::UPLOADSUCESSFUL);
    const std::string name = engine::unicode::Trim(LevelName->GetText());
    // The name is trimmed as it was for the server, and the local level is renamed only if it
    // differs from the name at opening.
    if (name != strOldName) levels.RenameLevel(_levelInfo->Id, name);
}

// Accepts the field as a string or as a number, so both "123" and 123 give the text 123. Every
// path that returns nothing has called Fail first, so callers just return.
std::optional<std::string> UploadLevelPanel::ReadId(const Bytes& reply, std::string_view field,
                                                    const std::string& failureTerm) {
    // Bounds how much of a reply that cannot be read is quoted in the alert, since it may be long.
    constexpr std::size_t kQuotedBytes = 200;
    const std::string text(engine::AsText(reply));
    try {
        const engine::Json answer = engine::Json::Parse(text);
        const auto code = static_cast<int>(answer["errCode"].AsInt());
        // Code 0 means success; any other code is turned into a message for the player.
        if (code == 0)
            return answer[field].IsString() ? answer[field].AsString()
                                            : std::to_string(answer[field].AsInt());
        // A server that names why it refused the level is told in the player's words.
        Fail(WhatIsOver::Because(NetError::GetTranslateErrorMessage(code, ""),
                                 WhatIsOver::FromNamed(answer["reason"])));
    } catch (const engine::Error&) {
        // Reached when the reply is not valid JSON, for example. The start of its raw text follows
        // the translated failure term.
        Fail(Localization::Translate(failureTerm) + " " + text.substr(0, kQuotedBytes));
    }
    return std::nullopt;
}

void UploadLevelPanel::OnTransferError(const std::string& error) {
    Fail(Localization::Translate("upload_fail") + ":" + error);
}

void UploadLevelPanel::Fail(const std::string& message) {
    // Ending the wait makes the form usable again, with its entries kept for another try.
    objLoadingPanel->SetActive(false);
    Alert::Show(message);
}

} // namespace Script
