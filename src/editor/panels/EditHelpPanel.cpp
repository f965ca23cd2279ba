/*
 * Runs the help overlay: its link button opens the manual, a click on the background hides it, and
 * each showing lines up two pointers with the palette's tabs.
 */
#include "editor/panels/EditHelpPanel.h"

#include "core/events/UIEventDispatcher.h"
#include "core/widgets/PageToggle.h"
#include "editor/palette/PCSourceListPanel.h"
#include "editor/panels/EditorManualPanel.h"
#include "engine/ui/Button.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"

namespace Script {
namespace {

// The world position puts the pointer on the anchor first; the shift is then added in the
// pointer's own anchored units.
void PlaceAt(engine::RectTransform& pointer, const SceneObject& anchor, Vec2 shift) {
    pointer.Owner()->SetPosition(anchor.Position());
    pointer.SetAnchoredPosition(pointer.AnchoredPosition() + shift);
}

} // namespace

void EditHelpPanel::Describe(engine::Type<EditHelpPanel>& type) {
    type.Base<CommonPanel>()
        .Field("button", &EditHelpPanel::button)
        .Field("buttonBackground", &EditHelpPanel::buttonBackground)
        .Field("bottom", &EditHelpPanel::bottom)
        .Field("bottomRight", &EditHelpPanel::bottomRight);
}

void EditHelpPanel::OnInited() {
    CommonPanel::OnInited();
    button->onClick += &EditHelpPanel::ShowManual;
    buttonBackground->onClick += {this, &EditHelpPanel::Hide};
}

void EditHelpPanel::ShowManual() {
    RequireModule<UIModule>().GetPanelController()->ShowPanel<EditorManualPanel>();
}

void EditHelpPanel::OnShow() {
    const Ref<PCSourceListPanel> palette = UIEventDispatcher::GetInstance()->GetMainUI<PCSourceListPanel>();
    // Without this palette the pointers stay where they are.
    if (!palette) return;
    // The toggle only leads to its row: the anchor is the row's first child, whichever place the
    // toggle itself has.
    const Ref<SceneObject> anchor = palette->commonXToggle->Owner()->Parent()->Child(0);
    // A hidden object's position follows its parent only when its rectangle is read.
    engine::RectTransform::Of(*anchor)->LocalRect();
    PlaceAt(*bottom, *anchor, {5, -108});
    PlaceAt(*bottomRight, *anchor, {1450, -20});
}

} // namespace Script
