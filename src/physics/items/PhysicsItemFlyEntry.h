#pragma once

#include "physics/PhysicsItemBase.h"

namespace Script {

/// Makes the player who enters it fly, and hides the pieces of its model.
class PhysicsItemFlyEntry : public PhysicsItemBase {
public:
    Event<> TriggeredEvent;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    void SetBody(Ref<SceneObject> body) { _body = body; }
    /// Shows the pieces again.
    void Reset() { ShowPieces(true); }

protected:
    void OnAttached() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ShowPieces(bool shown);

    Ref<SceneObject> _body;
    bool _isTaken = false;
};

} // namespace Script
