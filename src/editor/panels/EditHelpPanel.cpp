#include "editor/panels/EditHelpPanel.h"

#include "core/events/UIEventDispatcher.h"
#include "core/widgets/PageToggle.h"
#include "editor/palette/PCSourceListPanel.h"
#include "engine/input/OpenUrl.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "shell/config/GameConfigData.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

void OpenHelpPage() {
    engine::OpenUrl(
        engine::Localization::Translate("help_details_url", {"help", GameConfigData::GetHelpUrl()}));
}

void PlaceAt(engine::RectTransform& pointer, const SceneObject& anchor, Vec2 shift) {
    pointer.Owner()->SetPosition(anchor.Position());
    pointer.SetAnchoredPosition(pointer.AnchoredPosition() + shift);
}

} // namespace

void EditHelpPanel::Describe(engine::Type<EditHelpPanel>& type) {
    type.Base<CommonPanel>()
        .Field("button", &EditHelpPanel::button)
        .Field("buttonBackground", &EditHelpPanel::buttonBackground)
        .Field("closeBtn", &EditHelpPanel::closeBtn)
        .Field("bottom", &EditHelpPanel::bottom)
        .Field("bottomRight", &EditHelpPanel::bottomRight);
}

void EditHelpPanel::OnInited() {
    CommonPanel::OnInited();
    // Where a build offers a manual outside the game.
    if (button) button->onClick += &OpenHelpPage;
    buttonBackground->onClick += {this, &EditHelpPanel::Hide};
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
}

void EditHelpPanel::OnShow() {
    const Ref<PCSourceListPanel> palette = UIEventDispatcher::GetInstance()->GetMainUI<PCSourceListPanel>();
    if (!palette) return;
    const Ref<SceneObject> anchor = palette->commonXToggle->Owner()->Parent()->Child(0);
    // A hidden object's position follows its parent only when its rectangle is read.
    engine::RectTransform::Of(*anchor)->LocalRect();
    PlaceAt(*bottom, *anchor, {5, -108});
    PlaceAt(*bottomRight, *anchor, {1450, -20});
}

} // namespace Script
