#pragma once

#include "core/Prelude.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace ZemCore {

/// What the key frames of its object's animations can call.
class AnimationFrameEvent : public engine::Component {
public:
    Event<> fireEvent, stopEvent;
    /// May be empty.
    Ref<engine::Renderer> targetRenderer;

    static void Describe(engine::Type<AnimationFrameEvent>& type);

    void Fire() { fireEvent(); }
    void Stop() { stopEvent(); }
    void ChangeMaterial(Ptr<engine::Material> material);
    void ResetMaterial();

protected:
    void OnCreated() override;

private:
    Ptr<engine::Material> _defaultMaterial;
};

} // namespace ZemCore
