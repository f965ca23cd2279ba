#pragma once

#include "editor/panels/EditCommonPanel.h"

namespace Script {

class AnimationPanel;

/// The property panel of a boss that the player scripts. It hosts the motion editor.
class BossBlockEditPanel : public EditCommonPanel {
public:
    Ref<AnimationPanel> animationPanel;

    static void Describe(engine::Type<BossBlockEditPanel>& type);
    List<ObjectType> GetObjectTypes() const override;

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
};

} // namespace Script
