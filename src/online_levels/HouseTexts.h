#pragma once

#include "core/Prelude.h"

namespace Script {

/// The house's own levels and profile are stored as their uploader wrote them, in English; each of their
/// names, descriptions, tags and the profile's signature has the term "house:" followed by that text. Any
/// other text is shown as written.
std::string HouseText(const std::string& text);

} // namespace Script
