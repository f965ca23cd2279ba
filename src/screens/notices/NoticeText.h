#pragma once

#include <string>

namespace Script {

/// A notice's body without its paragraph tags, and with a new line for each line-break tag.
std::string PlainNoticeText(std::string_view content);

} // namespace Script
