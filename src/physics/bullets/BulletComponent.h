#pragma once

#include "core/Prelude.h"

namespace Script {

/// Hits the first item of another team that it enters, and then returns to its pool by hiding.
class BulletComponent : public engine::Component {
public:
    int teamId = 0;

    void SetHitEffect(Ref<SceneObject> hitEffect) { _hitEffect = hitEffect; }
    /// Shows a pooled copy of the effect here.
    void PlayHitEffect();

    /// The object under which all bullets and their effects live.
    static Ref<SceneObject> BulletContainer();

protected:
    void OnAttached() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Ref<SceneObject> _hitEffect;
};

} // namespace Script
