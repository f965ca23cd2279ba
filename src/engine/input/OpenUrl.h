#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Shows an http or https address in the user's browser. Anything else is refused with a warning, as it
/// could start any program. Without a window no browser is started.
bool OpenUrl(const std::string& url);
/// The same for a "mailto:" link and the mail application.
bool OpenMailLink(const std::string& link);
/// Shows one of the program's own folders in the file manager. What is not an existing folder is refused.
bool OpenFolder(const std::filesystem::path& folder);
/// The address most recently accepted, or the empty text.
const std::string& LastOpenedUrl();

} // namespace engine
