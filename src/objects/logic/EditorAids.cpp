/*
 * Offers helpers for what is seen while editing: a guide line through a target, the handle icon,
 * and the renderers below an object.
 */
#include "objects/logic/EditorAids.h"

#include "engine/render/Renderer.h"
#include "physics/GLDraw.h"

namespace Script {

Ref<GLDraw> AddGuideLine(SceneObject& owner, Ref<SceneObject> target, Color color) {
    const Ref<GLDraw> guide = owner.AddComponent<GLDraw>();
    guide->SetColor(color);
    guide->SetTarget(target);
    // The points span 200 units in height, at a depth of -1.
    guide->SetPoints({{0, -100, -1}, {0, 100, -1}});
    guide->SetEnabled(false);
    return guide;
}

void ShowHandleIcon(const SceneObject& content, bool shown, bool signsShown) {
    const Ref<SceneObject> icon = content.Find("handle_icon");
    if (!icon) return;
    // Renderers need setting only for an icon that is about to be active.
    if (shown) ShowRenderers(*icon, signsShown);
    icon->SetActive(shown);
}

void ShowRenderers(const SceneObject& content, bool shown) {
    for (const auto& renderer : content.GetComponentsInChildren<engine::Renderer>(engine::Among::All))
        renderer->SetEnabled(shown);
}

} // namespace Script
