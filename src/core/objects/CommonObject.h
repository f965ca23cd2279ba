#pragma once

#include "core/objects/CoreObject.h"

namespace engine {
class Animator;
}

namespace ZemCore {

/// A placed object of the main layer whose content may be animated. Without an animator these calls do
/// nothing.
class CommonObject : public CoreObject {
public:
    explicit CommonObject(Ptr<CoreObjectData> objectData) : CoreObject(std::move(objectData)) {}

    static constexpr int kLayerIndex = 0;
    int GetLayerIndex() const override { return kLayerIndex; }
    void Destroy() override;

    /// Sets the parameter "action", if that is a change.
    virtual void SetAnimatorState(int state);
    virtual void SetAnimatorState(const std::string& triggerName);
    virtual void EnableAnimator(bool enabled);

protected:
    void ContentUpdated() override;

    Ref<engine::Animator> _animator;
    int _actionState = 0;
};

} // namespace ZemCore
