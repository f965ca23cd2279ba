/*
 * Draws a flat rectangular frame over an object from two flags, one for a click selection and one
 * for a copy. Both setters recompute the enabled state from the two flags together, so clearing
 * one leaves the frame up while the other holds. The colour is shared, and the last flag to be set
 * decides it.
 */
#include "objects/model/EditorRenderer.h"

#include "core/application/GameApplication.h"
#include "core/application/GameApplicationConfig.h"
#include "core/objects/CoreObject.h"
#include "core/stage/StageConfig.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Immediate.h"
#include "engine/render/Material.h"

namespace Script {

void EditorRenderer::SetClickSelected(bool selected) {
    _isSelected = selected;
    if (selected)
        _selectionColor =
            GameApplication::Current().GameApplicationConfig()->StageConfigData->ObjectSelectionColor;
    SetEnabled(_isSelected || _isCopySelected);
}

void EditorRenderer::SetCopySelect(bool selected) {
    _isCopySelected = selected;
    if (selected) _selectionColor = {0, 0, 1, 1};
    SetEnabled(_isSelected || _isCopySelected);
}

void EditorRenderer::OnAfterCamera(engine::Camera& camera) {
    constexpr float kWidth = 0.07f;
    const engine::Bounds marked = _coreObject->GetMarkBounds();
    engine::Immediate frame(camera, engine::Resources().Load<engine::Material>("materials/overlay"),
                            engine::Compose(marked.center, _coreObject->GetRotation(), Vec3(1)));
    const Vec3 inner(Vec2(marked.extents), 0);
    const Vec3 outer = inner + Vec3(kWidth, kWidth, 0);
    // The first corner is repeated at the end, so `side + 1` stays within the array when the
    // fourth side closes the frame.
    const std::array<Vec3, 5> corners{Vec3(-1, -1, 0), {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
    for (int side = 0; side < 4; ++side) {
        const Vec3 &from = corners[side], &to = corners[side + 1];
        frame.Quad({inner * from, outer * from, outer * to, inner * to}, _selectionColor);
    }
}

} // namespace Script
