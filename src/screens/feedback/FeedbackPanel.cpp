#include "screens/feedback/FeedbackPanel.h"

#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/feedback/Email.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

void FeedbackPanel::Describe(engine::Type<FeedbackPanel>& type) {
    type.Base<CommonPanel>()
        .Field("respondentInputField", &FeedbackPanel::respondentInputField)
        .Field("contextInputField", &FeedbackPanel::contextInputField)
        .Field("submitBtn", &FeedbackPanel::submitBtn)
        .Field("closeBtn", &FeedbackPanel::closeBtn);
}

void FeedbackPanel::OnInited() {
    CommonPanel::OnInited();
    submitBtn->onClick += {this, &FeedbackPanel::OnSubmit};
    closeBtn->onClick += {this, &FeedbackPanel::OnClose};
}

void FeedbackPanel::OnShow() { contextInputField->SetText(""); }

void FeedbackPanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

void FeedbackPanel::OnSubmit() {
    if (engine::Time::Now() - _lastTime < kSendInterval)
        return void(Alert::ShowWithKey("feedback_send_limit_info"));
    PlayUISound(UIAudioEvent::CLICK);
    const std::string address = respondentInputField->GetText();
    if (!Email::IsEmail(address)) return void(Alert::ShowWithKey("feedback_email_format_error"));

    const std::string subject = address + " " + TimeUtil::Format(TimeUtil::LocalNow(), "%Y-%m-%d %H:%M:%S");
    if (!Email(subject, contextInputField->GetText(), address).MoblieSend())
        return void(Alert::ShowWithKey("feedback_no_mail_application"));
    contextInputField->SetText("");
    _lastTime = engine::Time::Now();
    // The message has left the form: the thanks close it.
    Hide();
    Alert::ShowWithKey("feedback_send_success_info");
}

void MobileFeedbackPanel::OnShow() {
    FeedbackPanel::OnShow();
    Owner()->SetAsLastSibling();
}

} // namespace Script
