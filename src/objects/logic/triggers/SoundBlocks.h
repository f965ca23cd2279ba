#pragma once

#include "objects/model/CollidableObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class GLDraw;
class PhysicsItemSoundTrigger;

/// Sounds when the player reaches its check point, the content's child "target", which lies at an offset.
class SoundTrigger : public CollidableObject, public IPanelEditableObject {
public:
    using CollidableObject::CollidableObject;

    Ptr<IPanelEditableData> GetEditData() override;

protected:
    bool NeedCreateCollider() const override { return false; }
    void ContentUpdated() override;
    void OnLocated() override;
    void OnSelected() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    Ref<SceneObject> _target;
    Ref<PhysicsItemSoundTrigger> _physicsItemSoundTrigger;
    Ref<GLDraw> _glDraw;
};

/// Plays what the level's maker recorded for its source.
class Voice : public CollidableObject {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }

protected:
    void ContentUpdated() override;
};

} // namespace Script
