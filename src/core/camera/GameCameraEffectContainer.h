#pragma once

#include "core/resources/EffectEntity.h"

namespace ZemCore {

/// Holds the effects that travel with the camera.
class GameCameraEffectContainer : public Counted, public IEffectContainer {
public:
    explicit GameCameraEffectContainer(Ref<SceneObject> camera)
        : _holder(SceneObject::Create("EffectContainer", camera)) {}

    void AddEffect(Ptr<EffectEntity> effect) override {
        if (effect && effect->GetEffectObject())
            effect->GetEffectObject()->SetParent(_holder, engine::Keep::Local);
    }
    /// An effect leaves only when its owner moves or destroys it.
    void RemoveEffect(Ptr<EffectEntity> /*effect*/) override {}
    void SetVisible(bool visible) const { _holder->SetActive(visible); }

private:
    Ref<SceneObject> _holder;
};

} // namespace ZemCore
