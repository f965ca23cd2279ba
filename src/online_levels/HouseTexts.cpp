/*
 * Looks a text up under its prefixed term and falls back to the text itself.
 */
#include "online_levels/HouseTexts.h"

#include "engine/text/Localization.h"

namespace Script {

std::string HouseText(const std::string& text) {
    if (text.empty()) return text;
    return engine::Localization::Find("house:" + text).value_or(text);
}

} // namespace Script
