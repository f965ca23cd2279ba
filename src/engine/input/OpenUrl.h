#pragma once

#include <string>

namespace engine {

/// Shows an http or https address in the user's browser. Anything else is refused with a warning, as it
/// could start any program. Without a window no browser is started.
bool OpenUrl(const std::string& url);
/// The same for a "mailto:" link and the mail application.
bool OpenMailLink(const std::string& link);
/// The address most recently accepted, or the empty text.
const std::string& LastOpenedUrl();

} // namespace engine
