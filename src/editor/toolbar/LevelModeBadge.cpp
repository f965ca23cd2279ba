#include "editor/toolbar/LevelModeBadge.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"

namespace Script {

void LevelModeBadge::OnEditState() {
    static constexpr std::array kModeTerms{"level_mode_parkour", "level_mode_free", "level_mode_shooter"};
    const int mode = static_cast<int>(LevelManager::GetInstance()->GetLevelMode());
    const bool isKnown = mode >= 0 && mode < static_cast<int>(kModeTerms.size());
    if (isKnown) {
        const std::string name = engine::Localization::Translate(kModeTerms[static_cast<std::size_t>(mode)]);
        Owner()->GetComponentInChildren<engine::Text>()->SetText(
            engine::Localization::Translate("editor_level_mode", {"0", name}));
    }
    SetVisible(isKnown);
}

} // namespace Script
