#include "shell/ui/Scrim.h"

#include "engine/base/Run.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Script {
namespace {

/// The dims that are on, and whether which one is in front may have changed since it was last settled.
struct Open {
    List<Ref<Scrim>> scrims;
    bool unsettled = false;
};

Open& Opened() { return engine::RunState<Open>(); }

/// Where a thing is drawn: its canvas's order, then its place among its parents' children from the canvas
/// down. A later key is drawn in front, and a node in front of the parents that hold it.
List<int> DrawingKey(const SceneObject& object) {
    List<int> key;
    for (const SceneObject* node = &object; node; node = node->Parent().Get())
        key.push_back(node->SiblingIndex());
    const Ref<engine::Canvas> canvas = object.GetComponentInParent<engine::Canvas>();
    key.push_back(canvas ? canvas->order : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace

void Scrim::Describe(engine::Type<Scrim>& /*type*/) {}

void Scrim::OnEnabled() {
    Opened().scrims.push_back(this);
    Opened().unsettled = true;
}

void Scrim::OnDisabled() {
    Clear(false);
    std::erase_if(Opened().scrims, [this](const Ref<Scrim>& scrim) { return !scrim || scrim == this; });
    Opened().unsettled = true;
}

void Scrim::OnLateFrame() {
    if (Opened().unsettled) Settle();
}

void Scrim::Settle() {
    Open& open = Opened();
    open.unsettled = false;
    std::erase_if(open.scrims, [](const Ref<Scrim>& scrim) { return !scrim; });
    if (open.scrims.empty()) return;
    const auto front =
        std::max_element(open.scrims.begin(), open.scrims.end(), [](const auto& a, const auto& b) {
            return DrawingKey(*a->Owner()) < DrawingKey(*b->Owner());
        });
    for (const Ref<Scrim>& scrim : open.scrims) scrim->Clear(scrim != *front);
}

void Scrim::Clear(bool clear) {
    if (clear == _cleared) return;
    const Ref<engine::Image> image = Owner()->GetComponent<engine::Image>();
    if (!image) return;
    if (clear) _own = image->GetColor();
    image->SetColor(clear ? _own.WithAlpha(0) : _own);
    _cleared = clear;
}

} // namespace Script
