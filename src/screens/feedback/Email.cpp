#include "screens/feedback/Email.h"

#include "account/AccountModule.h"
#include "core/android/MobileUtils.h"
#include "engine/base/Machine.h"
#include "engine/http/Http.h"
#include "engine/http/Smtp.h"
#include "engine/input/OpenUrl.h"
#include "engine/render/Display.h"
#include "engine/text/Pattern.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameVersion.h"

namespace Script {

Email::Email(std::string subject, const std::string& text, const std::string& replyAddress)
    : _subject(std::move(subject)), _body(GetAdditionalInformation(text, replyAddress)) {}

bool Email::MoblieSend() const {
    return engine::OpenMailLink(fmt::format("mailto:{}?subject={}&body={}",
                                            GameConfigData::Info().FeedbackMailbox, MyEscapeURL(_subject),
                                            MyEscapeURL(_body)));
}

bool Email::SendMail(const std::string& host, const std::string& attachmentPath, const std::string& sender,
                     const std::string& password, const std::string& recipient, const std::string& title,
                     const std::string& body, const std::string& replyAddress) {
    return engine::Smtp::Send({host, sender, password, recipient, title,
                               GetAdditionalInformation(body, replyAddress), attachmentPath});
}

bool Email::IsEmail(std::string_view text) {
    return engine::Pattern(
               R"(^([\w-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)")
        .Matches(text);
}

std::string Email::GetAdditionalInformation(const std::string& text, const std::string& replyAddress) {
    const std::pair<const char*, std::string> lines[] = {{"用户ID:", RequireModule<AccountModule>().GetId()},
                                                         {"版本号:", GameVersion::LocalVersion().ToString()},
                                                         {"用户邮箱:", replyAddress},
                                                         {"设备唯一标识符:", MobileUtils::GetAndroidID()},
                                                         {"操作系统:", engine::Machine::System()},
                                                         {"cup类型:", engine::Machine::Processor()},
                                                         {"显卡设备名称:", engine::Display::GraphicsDevice()},
                                                         {"内容:", ""}};
    std::string body;
    for (const auto& [label, value] : lines) body += label + value + GetNewLine();
    return body + text;
}

std::string Email::MyEscapeURL(std::string_view text) { return engine::Http::Escape(text); }

} // namespace Script
