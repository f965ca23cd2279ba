#include "editor/toolbar/LevelModeBadge.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "shell/ui/UText.h"

namespace Script {

void LevelModeBadge::OnEditState() {
    static constexpr std::array kModeTerms{"level_mode_parkour", "level_mode_free", "level_mode_shooter"};
    const int mode = static_cast<int>(LevelManager::GetInstance()->GetLevelMode());
    const bool isKnown = mode >= 0 && mode < static_cast<int>(kModeTerms.size());
    if (isKnown)
        ShowTerm(*Owner()->GetComponentInChildren<engine::Text>(), "editor_level_mode",
                 engine::Localization::TermsOf({"0", kModeTerms[static_cast<std::size_t>(mode)]}));
    SetVisible(isKnown);
}

} // namespace Script
