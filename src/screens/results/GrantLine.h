#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace Script {

/// Writes the amount behind its sign, or hides the label's row if there is nothing to tell.
inline void ShowGrant(engine::Text& label, char sign, int amount) {
    label.Owner()->Parent()->SetActive(amount >= 1);
    label.SetText(sign + engine::Localization::Number(amount));
}

} // namespace Script
