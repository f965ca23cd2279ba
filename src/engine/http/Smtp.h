#pragma once

#include <string>

namespace engine {

struct MailMessage {
    std::string host;
    /// Also the name to log in with.
    std::string sender;
    std::string password;
    std::string recipient;
    std::string subject;
    std::string html;
    /// A file's path; may be empty.
    std::string attachment;
};

/// Sends mail through a server that offers TLS, and through no other, since the password goes with it.
class Smtp {
public:
    /// Sends on a thread of its own, which logs a failure. False for a message that cannot be put together.
    static bool Send(MailMessage message);
};

} // namespace engine
