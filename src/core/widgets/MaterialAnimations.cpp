/*
 * Animates a renderer's material frame by frame. One component adds up a texture offset, the other
 * counts time and swaps the sprite.
 */
#include "core/widgets/MaterialAnimations.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace ZemCore {

void UVScroll::Describe(engine::Type<UVScroll>& type) {
    type.Field("SpeedX", &UVScroll::SpeedX)
        .Field("SpeedY", &UVScroll::SpeedY)
        .Field("Direction", &UVScroll::Direction);
}

void UVScroll::OnFirstFrame() {
    if (const auto renderer = Owner()->GetComponent<engine::Renderer>()) _material = renderer->OwnMaterial();
}

void UVScroll::OnFrame() {
    if (!_material) return;
    // Direction scales both axes: -1 reverses the movement, and the default of 0 holds the picture
    // still.
    _offset += Vec2(SpeedX, SpeedY) * engine::Time::Delta() * Direction;
    _material->textureOffset = _offset;
}

void AutoPlayMat::Describe(engine::Type<AutoPlayMat>& type) {
    type.Field("Texture2Ds", &AutoPlayMat::Texture2Ds).Field("Interval", &AutoPlayMat::Interval);
}

void AutoPlayMat::OnFrame() {
    if (_currentTime < Interval || Texture2Ds.empty()) {
        _currentTime += engine::Time::Delta();
        return;
    }
    // The index is wrapped before use, not after, so the list may shrink between two pictures.
    _index %= Texture2Ds.Count();
    Owner()->GetComponent<engine::MeshRenderer>()->OwnMaterial()->sprite = Texture2Ds[_index++];
    // Taking off one interval keeps the excess: at 0.52 with an interval of 0.5, 0.02 already
    // counts towards the next picture.
    _currentTime -= Interval;
}

} // namespace ZemCore
