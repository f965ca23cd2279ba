/*
 * Opens the animation panel on the boss being edited and closes it again with this panel, hiding
 * the boss's own object in between; a save in the animation panel also hides this one.
 */
#include "content_editors/boss/BossBlockEditPanel.h"

#include "content_editors/boss/AnimationPanel.h"
#include "objects/logic/boss/BossBlock.h"
#include "objects/model/ObjectType.h"

namespace Script {

void BossBlockEditPanel::Describe(engine::Type<BossBlockEditPanel>& type) {
    type.Base<CommonPanel>().Field("animationPanel", &BossBlockEditPanel::animationPanel);
}

List<ObjectType> BossBlockEditPanel::GetObjectTypes() const { return {ObjectType::EditableBoss}; }

void BossBlockEditPanel::OnInited() {
    EditCommonPanel::OnInited();
    animationPanel->SaveEvent += {this, &BossBlockEditPanel::Hide};
}

void BossBlockEditPanel::OnShow() {
    const Ptr<BossBlock> boss = _editObject.Cast<BossBlock>();
    boss->SetVisible(false);
    animationPanel->Open(boss);
}

void BossBlockEditPanel::OnHide() {
    EditCommonPanel::OnHide();
    animationPanel->Close();
    // There may be no edited object left by now, so it is tested before being shown again.
    if (_editObject) _editObject.Cast<BossBlock>()->SetVisible(true);
}

} // namespace Script
