/*
 * Registers the two boss panels, the motion panel and the two pointer areas with the type
 * registry.
 */
#include "content_editors/boss/AnimationPanel.h"
#include "content_editors/boss/BossBlockEditPanel.h"
#include "content_editors/boss/BossPresetsPanel.h"

void RegisterContentEditorsBoss(engine::TypeRegistry& types) {
    types.Add<Script::AnimationPanel, Script::BossBlockEditPanel, Script::BossPresetsPanel, Script::PressArea,
              Script::DragArea>();
}
