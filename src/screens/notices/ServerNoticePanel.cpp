#include "screens/notices/ServerNoticePanel.h"

#include "core/application/GameApplication.h"
#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/notices/NetNotice.h"
#include "screens/notices/NoticeText.h"

namespace Script {

void ServerNoticePanel::Describe(engine::Type<ServerNoticePanel>& type) {
    type.Base<CommonPanel>()
        .Field("confirmBtn", &ServerNoticePanel::confirmBtn)
        .Field("text", &ServerNoticePanel::text)
        .Field("title", &ServerNoticePanel::title);
}

void ServerNoticePanel::OnInited() {
    CommonPanel::OnInited();
    confirmBtn->onClick += &engine::Engine::Quit;
    Make<NetNotice>(NoticeInput{NoticeLanuage::Chinese, NoticeType::ServerDownAnnouncement},
                    *_gameApplication->GetTaskExecutor(),
                    NetNotice::ResultCallback(this, &ServerNoticePanel::OnNotice), nullptr);
}

void ServerNoticePanel::OnNotice(Ptr<NoticeMessageCallBack> reply) {
    if (reply->datas.empty()) return;
    title->SetText(engine::Localization::Translate(reply->datas.front()->title));
    text->SetText(PlainNoticeText(engine::Localization::Translate(reply->datas.front()->content)));
    Show();
}

} // namespace Script
