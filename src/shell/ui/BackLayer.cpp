/*
 * Finds the layer in front and takes one step back in it. TopUnder searches children before their
 * parent and passes over layers too new to have been seen, using the frame noted in OnEnabled.
 * GoBack stops at the first thing that it can close.
 */
#include "shell/ui/BackLayer.h"

#include "core/widgets/PageToggle.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/ui/EditorPanelController.h"

namespace Script {

void BackLayer::Describe(engine::Type<BackLayer>& type) {
    type.Field("back", &BackLayer::back)
        .Field("unfold", &BackLayer::unfold)
        .Field("isDialog", &BackLayer::isDialog);
}

Ref<BackLayer> BackLayer::TopUnder(const Ref<SceneObject>& root) {
    if (!root || !root->IsActiveInHierarchy()) return {};
    // Later siblings and deeper nodes are drawn in front.
    for (int k = root->ChildCount() - 1; k >= 0; --k)
        if (Ref<BackLayer> layer = TopUnder(root->Child(k))) return layer;
    // Reached only when no child gave a layer, as a nested layer lies in front of its holder.
    const Ref<BackLayer> own = root->GetComponent<BackLayer>();
    return own && own->IsEnabled() &&
                   EditorPanelController::IsSeenIn(own->_shownFrame, engine::Time::FrameCount())
               ? own
               : Ref<BackLayer>();
}

void BackLayer::OnEnabled() { _shownFrame = engine::Time::FrameCount(); }

bool BackLayer::GoBack() const {
    if (closeNearer && closeNearer()) return true;
    if (unfold && unfold->IsUsable() && unfold->isOn()) {
        unfold->SetIsOn(false);
        return true;
    }
    if (!back || !back->IsUsable()) return false;
    back->OnSubmit();
    return true;
}

bool BackLayer::EscapeGoesBackFrom(const engine::InputField& field) {
    const Ref<BackLayer> layer = field.Owner()->GetComponentInParent<BackLayer>();
    // A field outside any layer gives false, so Escape only leaves it.
    return layer && layer->isDialog;
}

} // namespace Script
