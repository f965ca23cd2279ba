/*
 * Looks up a term for the level's mode when the editor state calls for it, and shows it in the
 * badge, or hides the badge if there is none.
 */
#include "editor/toolbar/LevelModeBadge.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "shell/ui/UText.h"

namespace Script {

void LevelModeBadge::OnEditState() {
    const std::optional<std::string_view> mode = LevelModeTerm(LevelManager::GetInstance()->GetLevelMode());
    if (mode)
        ShowTerm(*Owner()->GetComponentInChildren<engine::Text>(), "editor_level_mode",
                 engine::Localization::TermsOf({"0", std::string(*mode)}));
    SetVisible(mode.has_value());
}

} // namespace Script
