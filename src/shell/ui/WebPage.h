#pragma once

#include "core/Prelude.h"

namespace Script {

/// Opens a page in the browser and says so; where no browser can be started, tells the player the address.
void OpenWebPage(const std::string& url);

} // namespace Script
