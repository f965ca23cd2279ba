/*
 * Opens an online level on an InfoEvent and switches between its details and its comments. OnOpen
 * stores the item, the optional play check and the level's data before Show, because OnShow draws
 * from them. The details tab reports its buttons through Actions bound in OnInited, and OnPlay
 * turns a play into an event for the rest of the game. A link in a description sends a search,
 * whose answer replaces _info in ProcessMessage but leaves m_LevelItem alone.
 */
#include "online_levels/details/LevelInfoPanel.h"

#include "core/events/UIEventDispatcher.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "net/protocol/NetError.h"
#include "online_levels/CheckpointEvent.h"
#include "online_levels/comments/LevelCommentPanel.h"
#include "online_levels/details/LevelDetailInfo.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/editing/ModifyInfoPanel.h"
#include "online_levels/items/LevelItemTag.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/HyperlinkText.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

using engine::Localization;
using Self = LevelInfoPanel;

constexpr int kShareLevel = 11;

} // namespace

void LevelInfoPanel::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("levelDetailInfo", &Self::levelDetailInfo)
        .Field("levelCommentPanel", &Self::levelCommentPanel)
        .Field("ModLevelInfoPanel", &Self::ModLevelInfoPanel)
        .Field("intorToggle", &Self::intorToggle)
        .Field("commentToggle", &Self::commentToggle)
        .Field("CloseBtn", &Self::CloseBtn);
}

void LevelInfoPanel::OnInited() {
    CommonPanel::OnInited();
    NetManager::GetInstance()->RegisterHandler(this);
    _eventCenter->AddEventListener(LevelInfoEvent::InfoEvent, {this, &Self::OnOpen});
    // OnPlay dispatches these events itself, so starting a level from here also closes the panel.
    _eventCenter->AddEventListener(PlayRemoteLevelEvent::PlayRemoteLevel, {this, &Self::Hide});
    _eventCenter->AddEventListener(PlayRemoteLevelEvent::PlayDailyLevel, {this, &Self::Hide});
    CloseBtn->onClick += {this, &Self::Hide};
    // Only the toggle that goes on picks a tab; the one that goes off is ignored, or it would
    // bring its own tab back.
    intorToggle->onValueChanged += {this, [this](bool isOn) {
                                        if (isOn) ShowTab(true);
                                    }};
    commentToggle->onValueChanged += {this, [this](bool isOn) {
                                          if (isOn) ShowTab(false);
                                      }};

    levelDetailInfo->onPlay = {this, &Self::OnPlay};
    levelDetailInfo->onHide = {this, &Self::Hide};
    levelDetailInfo->onShare = {this, &Self::OnShare};
    levelDetailInfo->ModeLevelInfoEvent = {this, [this] { ModLevelInfoPanel->Show(*_info); }};
    levelDetailInfo->DescText->onHrefClick += {this, &Self::SearchLevel};
    ModLevelInfoPanel->ModifyCompleteEvent = {this, &Self::OnComplete};
    levelCommentPanel->OnInit();
}

// The data is taken from the item now. OnPlay later compares the two to tell whether the item
// still stands for the level shown.
void LevelInfoPanel::OnOpen(const CoreEvent& event) {
    const auto& opening = event.Cast<LevelInfoEvent>();
    m_LevelItem = opening.Item;
    m_CheckPlay = opening.CheckPlay;
    _info = m_LevelItem->GetData();
    Show();
}

void LevelInfoPanel::OnShow() {
    Owner()->SetAsLastSibling();
    ModLevelInfoPanel->Hide();
    levelDetailInfo->ItemTag->Hide();
    // Set silently, the toggle does not call ShowTab, so the line below does it, and only if there
    // is a level to draw.
    intorToggle->SetIsOnSilently(true);
    if (_info) ShowTab(true);
}

void LevelInfoPanel::OnHide() {
    // Its praise and its tags may have changed.
    if (m_LevelItem) m_LevelItem->Refresh();
}

void LevelInfoPanel::ShowTab(bool details) {
    if (details) {
        levelCommentPanel->Hide();
        levelDetailInfo->Show(_info);
    } else {
        levelDetailInfo->Hide();
        levelCommentPanel->Show(_info);
    }
}

void LevelInfoPanel::OnPlay() {
    // A check that refuses ends the play before any event is sent, so the panel stays open.
    if (m_CheckPlay && !m_CheckPlay()) return;
    // A level reached through a link, or whose row has since left its list, has no item: the details stand
    // for it.
    const bool isLinked = !m_LevelItem || m_LevelItem->GetData() != _info;
    const Ref<RemoteLevelListItemBase> item =
        isLinked ? Ref<RemoteLevelListItemBase>(levelDetailInfo) : m_LevelItem;
    // Only the daily stages bring a check of their own.
    const bool isDaily = m_CheckPlay && !isLinked;
    // The listeners bound in OnInited hide the panel during this call. The item was chosen
    // beforehand and is held by a local reference, so the checkpoint below gets the same one.
    _eventCenter->DispatchEvent(PlayRemoteLevelEvent(
        isDaily ? PlayRemoteLevelEvent::PlayDailyLevel : PlayRemoteLevelEvent::PlayRemoteLevel, item.Get()));
    UIEventDispatcher::GetInstance()->Dispatch(CheckpointEvent(item, true, CheckpointEvent::PRAISE));
    // Removing the handler first leaves at most one subscription, however often play is pressed
    // before a level ends. With a play check set none is added, and the panel does not come back
    // after the level.
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &Self::OnPlayQuit};
    if (!m_CheckPlay) LevelManager::GetInstance()->LevelPlayQuitEvent += {this, &Self::OnPlayQuit};
}

void LevelInfoPanel::OnPlayQuit() {
    // The handler serves one play only. It leaves before the type is checked, so that it does not
    // linger when the level that ended was not a remote one.
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &Self::OnPlayQuit};
    // If the download was given up, this is the end of some other level.
    if (LevelManager::GetInstance()->CurrentLevelType == LevelType::Remote) Show();
}

void LevelInfoPanel::OnShare() const {
    ShareEventData data;
    data.Type = kShareLevel;
    _eventCenter->DispatchEvent(
        ShareEvent(ShareEvent::ShowEvent, data,
                   fmt::format("{}{}\n{}{}", Localization::Translate("制作人:"), _info->creator,
                               Localization::Translate("关卡ID:"), _info->id)));
}

void LevelInfoPanel::OnComplete(const std::string& description, const std::optional<Bytes>& thumb) {
    // The callback captures the level and not the panel, so the change reaches the edited level
    // even if another is shown by then. The local copy changes only once the server has accepted,
    // and without a new picture the old one stays.
    RemoteLevels().ModifyRemoteInfo(
        std::to_string(_info->id), description, thumb,
        [level = _info, description, thumb](bool succeeded, const std::string& error) {
            if (!succeeded)
                return void(
                    Alert::Show(Localization::Translate("修改失败:") + error, AlertShowType::OK_Cancel));
            if (thumb) level->UpdateThumb(*thumb);
            level->UpdateDesc(description);
            PromptText::ShowWithKey("修改成功", 0.8f, 2);
        });
}

void LevelInfoPanel::SearchLevel(const std::string& link) {
    // Both "@123" and "123" give 123. Anything that is not a number is reported with the link as
    // it was written.
    const std::optional<int> id = engine::unicode::ParseInt(link.substr(link.starts_with('@') ? 1 : 0));
    if (!id)
        return void(Alert::Show(Localization::Translate("解析关卡ID出错:") + link, AlertShowType::OK_Cancel));
    const auto request = Make<SearchOneLevelMessage>();
    request->gameId = std::to_string(*id);
    NetManager::GetInstance()->SendCmdRequest(request);
}

void LevelInfoPanel::ProcessMessage(const engine::Json* message) {
    const auto found = message ? engine::FromJson<Ptr<RemoteLevelInfo>>(*message) : nullptr;
    if (!found || !IsActiveAndEnabled()) return;
    // m_LevelItem keeps the row the panel was opened from, and the mismatch with _info is how
    // OnPlay recognises a linked level. An answer that comes after the panel was closed has been
    // dropped above.
    _info = found;
    // The tab that is open stays open and is redrawn with the new level.
    ShowTab(intorToggle->IsOn());
}

bool LevelInfoPanel::ProcessError(int code, const std::string& /*errorMessage*/) {
    Alert::Show(Localization::Translate("获取关卡信息出错:") + "\n" +
                NetError::GetTranslateErrorMessage(code, ""));
    return false;
}

} // namespace Script
