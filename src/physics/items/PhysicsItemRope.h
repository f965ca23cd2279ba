#pragma once

#include "physics/PhysicsItemBase.h"

namespace Script {

/// One straight piece of a connected rope, on the object of its collider.
class PhysicsItemRopeSegment : public engine::Component {
public:
    Vec3 startPoint{};
    Vec3 endPoint{};
};

/// The line between two bars along which the player slides.
class PhysicsItemRope : public PhysicsItemBase {
public:
    Ref<SceneObject> start, end;
    bool isConnectedRope = false;
    /// The pieces of a connected rope, from its start.
    List<Ref<SceneObject>> segments;

    void Generate(Ref<SceneObject> startBar, Ref<SceneObject> endBar, bool generate);
    /// Makes the collider, or moves it.
    void Generate(Vec3 startPoint, Vec3 endPoint);
    Ref<PhysicsItemRopeSegment> FindNextSegment(Ref<SceneObject> currentSegment) const;

protected:
    void OnEnabled() override { SetEnabledIfAlive(_line, true); }
    void OnDisabled() override { SetEnabledIfAlive(_line, false); }

private:
    Ref<PhysicsTriggerHandler> _line;
};

} // namespace Script
