#include "screens/notices/AnnouncementPanel.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/ui/UIEventCenter.h"
#include "economy/activity/ActivityPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/notices/NetNotice.h"
#include "screens/notices/AnnouncementItem.h"
#include "screens/notices/NoticeText.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/NoticeMessageReadUserData.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

constexpr std::string_view kReadKey = "notice_message_read_data";

} // namespace

void AnnouncementPanel::Describe(engine::Type<AnnouncementPanel>& type) {
    type.Base<CommonPanel>()
        .Field("closeBtn", &AnnouncementPanel::closeBtn)
        .Field("background", &AnnouncementPanel::background)
        .Field("item", &AnnouncementPanel::item)
        .Field("notice", &AnnouncementPanel::notice)
        .Field("activity", &AnnouncementPanel::activity)
        .Field("activityPanel", &AnnouncementPanel::activityPanel)
        .Field("AnnouncementGo", &AnnouncementPanel::AnnouncementGo)
        .Field("tilte", &AnnouncementPanel::tilte)
        .Field("context", &AnnouncementPanel::context);
}

bool AnnouncementPanel::GetNewState() const { return activityPanel->GetAtiveNewState() || HasNewNotice(); }

bool AnnouncementPanel::HasNewNotice() const {
    return std::ranges::any_of(_noticeItems,
                               [](const Ref<AnnouncementItem>& entry) { return entry->GetNewState(); });
}

void AnnouncementPanel::OnInited() {
    CommonPanel::OnInited();
    closeBtn->onClick += {this, &AnnouncementPanel::OnClose};
    background->onClick += {this, &AnnouncementPanel::Hide};
    notice->onValueChanged += {this, &AnnouncementPanel::OnNoticeState};
    activity->onValueChanged += {this, &AnnouncementPanel::OnActivityState};
    activityPanel->Owner()->SetActive(false);
    activityPanel->OnRedPoint += {this, &AnnouncementPanel::OnActivityRedPoint};
    activityPanel->Setup();

    AccountModule& accounts = RequireModule<AccountModule>();
    accounts.LoginSuccessedEvent += {this, &AnnouncementPanel::OnLogin};
    if (accounts.HasLogin) OnLogin();
}

void AnnouncementPanel::OnShow() {
    Fetch();
    activity->IsOn() ? OnActivityState(true) : activity->SetIsOn(true);
    UpdateNoticeState();
}

void AnnouncementPanel::OnHide() { activityPanel->Hide(); }

void AnnouncementPanel::OnActivityState(bool on) {
    if (!std::exchange(_activityMenuCollected, true))
        for (const Ref<engine::Toggle>& toggle : activityPanel->MenuItems)
            if (const Ref<AnnouncementItem> entry = toggle->Owner()->GetComponent<AnnouncementItem>()) {
                entry->OnInitialized();
                entry->onChange += {this, &AnnouncementPanel::OnChange};
                _activityItems.push_back(entry);
            }
    if (!on) return activityPanel->Hide();
    activityPanel->Show();
    AnnouncementGo->SetActive(false);
}

void AnnouncementPanel::OnActivityRedPoint(bool on) {
    activity->Owner()->Find("newIcon")->SetActive(on);
    ReflashNewIcon();
}

void AnnouncementPanel::OnActivityClick(const Ref<AnnouncementItem>& /*entry*/) {
    CheckActivityStateNewIcon();
}

void AnnouncementPanel::CheckActivityStateNewIcon() {
    activity->Owner()->Find("newIcon")->SetActive(std::ranges::any_of(
        _activityItems, [](const Ref<AnnouncementItem>& entry) { return entry->GetNewState(); }));
}

void AnnouncementPanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

void AnnouncementPanel::OnLogin() {
    _readUserData = LocalStorageManager::GetInstance()->GetUserData<NoticeMessageReadUserData>(kReadKey);
    Fetch();
}

void AnnouncementPanel::Fetch() {
    Make<NetNotice>(NoticeInput{NoticeLanuage::Chinese, NoticeType::GameAnnouncement},
                    *_gameApplication->GetTaskExecutor(),
                    NetNotice::ResultCallback(this, &AnnouncementPanel::OnNoticeSuccess), nullptr);
}

void AnnouncementPanel::OnNoticeState(bool on) {
    AnnouncementGo->SetActive(on);
    if (!on) return;
    OnFirstNoticeToggle();
    activityPanel->Hide();
}

void AnnouncementPanel::OnFirstNoticeToggle() {
    Fetch();
    OpenEntry(0);
}

void AnnouncementPanel::OnNoticeSuccess(Ptr<NoticeMessageCallBack> reply) {
    if (!_readUserData) return;
    _notices = reply->datas;
    while (_noticeItems.size() < _notices.size()) _noticeItems.push_back(CreateItem());
    for (; _noticeItems.size() > _notices.size(); _noticeItems.pop_back())
        _noticeItems.back()->Owner()->DestroyNow();

    for (int index = 0; index < _notices.Count(); ++index) {
        _noticeItems[index]->SetNewIcon(!_readUserData->CheckRead(*_notices[index]));
        _noticeItems[index]->SetText(engine::Localization::Translate(_notices[index]->title));
    }
    tilte->SetText("");
    context->SetText("");
    // A notice counts as read only once it has been on the screen.
    if (AnnouncementGo->IsActiveInHierarchy())
        OpenEntry(std::max(
            _noticeItems.IndexOf(_noticeItems.Find([](const auto& entry) { return entry->toggle->IsOn(); })),
            0));
    UpdateNoticeState();
}

void AnnouncementPanel::UpdateNoticeState() {
    notice->Owner()->Find("newIcon")->SetActive(HasNewNotice());
    ReflashNewIcon();
}

Ref<AnnouncementItem> AnnouncementPanel::CreateItem() {
    const Ref<AnnouncementItem> entry = engine::Instantiate(item, item->Owner()->Parent());
    entry->OnInitialized();
    entry->onChange += {this, &AnnouncementPanel::OnChange};
    return entry;
}

void AnnouncementPanel::OpenEntry(int index) {
    if (!_noticeItems.HasIndex(index)) return;
    const Ref<AnnouncementItem> entry = _noticeItems[index];
    entry->toggle->IsOn() ? OnNoticeClick(entry) : entry->toggle->SetIsOn(true);
}

void AnnouncementPanel::OnChange(bool on, Ref<AnnouncementItem> entry) {
    if (!on) return;
    _noticeItems.Contains(entry) ? OnNoticeClick(entry) : OnActivityClick(entry);
}

void AnnouncementPanel::OnNoticeClick(const Ref<AnnouncementItem>& entry) {
    const NoticeMessage& opened = *_notices[_noticeItems.IndexOf(entry)];
    tilte->SetText(engine::Localization::Translate(opened.title));
    context->SetText(PlainNoticeText(engine::Localization::Translate(opened.content)));
    if (!entry->GetNewState()) return;

    _readUserData->Add(opened);
    LocalStorageManager::GetInstance()->SaveUserData(kReadKey, _readUserData);
    entry->SetNewIcon(false);
    UpdateNoticeState();
}

void AnnouncementPanel::ReflashNewIcon() {
    _eventCenter->DispatchEvent(
        UpdateAnnoucementEvent(GetNewState(), UpdateAnnoucementEvent::UPDATEANNOUMENT));
}

} // namespace Script
