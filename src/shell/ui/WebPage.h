#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace Script {

/// Opens a page in the browser; where no browser can be started, shows the page's address with a button that
/// copies it, and returns false.
bool OpenWebPage(const std::string& url);
/// The same, and says that the page is open in the player's words, by the term `openedTerm`, at that height
/// of the screen (from 0 to 1).
void OpenWebPage(const std::string& url, const std::string& openedTerm, float screenPercent);
/// The same for one of the game's own folders and the file manager; the folder is made if it is missing.
void OpenOwnFolder(const std::filesystem::path& folder, const std::string& openedTerm, float screenPercent);

} // namespace Script
