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
    activityPanel->OnRedPoint += {this, [this](bool on) {
                                      activity->Owner()->Find("newIcon")->SetActive(on);
                                      ReflashNewIcon();
                                  }};
    activityPanel->Setup();

    AccountModule& accounts = RequireModule<AccountModule>();
    accounts.LoginSuccessedEvent += {this, &AnnouncementPanel::OnLogin};
    if (accounts.HasLogin) OnLogin();
}

void AnnouncementPanel::OnShow() { activity->IsOn() ? OnActivityState(true) : activity->SetIsOn(true); }

void AnnouncementPanel::OnActivityState(bool on) { on ? activityPanel->Show() : activityPanel->Hide(); }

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
    if (on) OnNoticeClick(entry);
}

void AnnouncementPanel::OnNoticeClick(const Ref<AnnouncementItem>& entry) {
    const NoticeMessage& opened = *_notices[_noticeItems.IndexOf(entry)];
    tilte->SetText(engine::Localization::Translate(opened.title));
    context->SetText(PlainNoticeText(engine::Localization::Translate(opened.content)));
    if (!entry->GetNewState()) return;

    _readUserData->Add(opened);
    LocalStorageManager::GetInstance()->SaveUserData(kReadKey, _readUserData);
    entry->SetNewIcon(false);
    ReflashNewIcon();
}

void AnnouncementPanel::ReflashNewIcon() {
    notice->Owner()->Find("newIcon")->SetActive(HasNewNotice());
    _eventCenter->DispatchEvent(
        UpdateAnnoucementEvent(GetNewState(), UpdateAnnoucementEvent::UPDATEANNOUMENT));
}

} // namespace Script
