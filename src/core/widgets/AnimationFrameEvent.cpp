#include "core/widgets/AnimationFrameEvent.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace ZemCore {

void AnimationFrameEvent::Describe(engine::Type<AnimationFrameEvent>& type) {
    type.Field("targetRenderer", &AnimationFrameEvent::targetRenderer)
        .Method("Fire", &AnimationFrameEvent::Fire)
        .Method("Stop", &AnimationFrameEvent::Stop)
        .Method("ChangeMaterial", &AnimationFrameEvent::ChangeMaterial)
        .Method("ResetMaterial", &AnimationFrameEvent::ResetMaterial);
}

void AnimationFrameEvent::OnCreated() {
    if (targetRenderer) _defaultMaterial = targetRenderer->OwnMaterial();
}

void AnimationFrameEvent::ChangeMaterial(Ptr<engine::Material> material) {
    targetRenderer->SetSharedMaterial(std::move(material));
}

void AnimationFrameEvent::ResetMaterial() {
    if (targetRenderer && _defaultMaterial) targetRenderer->SetOwnMaterial(_defaultMaterial);
}

} // namespace ZemCore
