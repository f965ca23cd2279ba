#pragma once

#include "core/objects/CoreRenderer.h"
#include "physics/bullets/LinearShotBehaviour.h"

namespace Script {

class EditObject;
class Role;

/// Leads from a container back to its level object.
class LogicObjectComp : public engine::Component, public IShooter {
public:
    void setEditObject(Ptr<EditObject> object) { _object = std::move(object); }
    const Ptr<EditObject>& GetEditObject() const { return _object; }
    /// Empty unless the object is one.
    Ptr<Role> role() const;
    float GetFaceAngle() const override;

private:
    Ptr<EditObject> _object;
};

/// Reports when the renderer beside it comes into a camera's view, and when it has left the last one.
class ObjectViewController : public engine::Component {
public:
    Event<bool> OnVisibleEvent;

protected:
    void OnBecameVisible() override { OnVisibleEvent(true); }
    void OnBecameInvisible() override { OnVisibleEvent(false); }
    void OnDestroyed() override { OnVisibleEvent.Clear(); }
};

/// Marks the player's container.
class PlayerRenderer : public CoreRenderer {};

/// Marks the collider of an object that attacks can find.
class AttackCheckComponent : public CoreRenderer {};

} // namespace Script
