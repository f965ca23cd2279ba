#pragma once

#include "core/Prelude.h"

namespace Script {

/// The house's own levels are stored as their uploader wrote them, in English; each of their names,
/// descriptions and tags has the term "house:" followed by that text. Any other text is shown as written.
std::string HouseText(const std::string& text);

} // namespace Script
