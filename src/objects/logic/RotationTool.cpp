/*
 * Finds the handle in an object's content, routes its taps and keeps it through content changes.
 */
#include "objects/logic/RotationTool.h"

#include "editor/handles/EditTools.h"

namespace Script {

bool RotationTool::Bind(const SceneObject& node, Action<> onTap) {
    const auto bar = node.GetComponentInChildren<EditRotationBar>(engine::Among::All);
    if (!bar) return false;
    // The old handle may hang outside the replaced content, so it is removed here.
    if (_bar && _bar != bar) _bar->Owner()->Destroy();
    _bar = bar;
    // Removing first keeps repeated binding from doubling a tap.
    _bar->TapEvent -= onTap;
    _bar->TapEvent += onTap;
    return true;
}

void RotationTool::Show(bool visible, bool tappable) const {
    if (!_bar) return;
    _bar->SetVisible(visible);
    _bar->SetEnabled(visible && tappable);
}

void RotationTool::HangUnder(Ref<SceneObject> parent) const {
    if (_bar) _bar->Owner()->SetParent(parent, engine::Keep::Local);
}

} // namespace Script
