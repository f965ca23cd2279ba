#include "content_editors/boss/AnimationPanel.h"
#include "content_editors/boss/BossBlockEditPanel.h"

void RegisterContentEditorsBoss(engine::TypeRegistry& types) {
    types.Add<Script::AnimationPanel, Script::BossBlockEditPanel, Script::PressArea, Script::DragArea>();
}
