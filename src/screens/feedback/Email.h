#pragma once

#include <string>

namespace Script {

/// A message to the game's makers, with the details of the device and the account.
class Email {
public:
    Email(std::string subject, const std::string& text, const std::string& replyAddress);

    /// Hands the message to the mail application; false if there is none.
    bool MoblieSend() const;
    /// Sends through an SMTP server instead. False if the sending could not be started.
    static bool SendMail(const std::string& host, const std::string& attachmentPath,
                         const std::string& sender, const std::string& password, const std::string& recipient,
                         const std::string& title, const std::string& body, const std::string& replyAddress);

    static bool IsEmail(std::string_view text);
    static std::string GetAdditionalInformation(const std::string& text, const std::string& replyAddress);
    static std::string MyEscapeURL(std::string_view text);
    static std::string GetNewLine() { return "<br>"; }

private:
    std::string _subject;
    std::string _body;
};

} // namespace Script
