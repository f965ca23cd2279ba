/*
 * Stretches one thin trigger box between two points, creating it on the first call and reshaping
 * it on later ones. In a connected rope the same object also carries its end points and is listed
 * once in segments, whose order FindNextSegment follows.
 */
#include "physics/items/PhysicsItemRope.h"

#include "engine/physics/BoxCollider.h"
#include "physics/PhysicsNames.h"

namespace Script {

void PhysicsItemRope::Generate(Ref<SceneObject> startBar, Ref<SceneObject> endBar, bool generate) {
    start = startBar;
    end = endBar;
    if (start && end && generate) Generate(start->Position(), end->Position());
}

void PhysicsItemRope::Generate(Vec3 startPoint, Vec3 endPoint) {
    constexpr float kThickness = 0.25f;
    if (!_line) {
        _line = SceneObject::Create("RopeCollider 0", Owner())
                    ->AddComponent<PhysicsTriggerHandler>()
                    ->MeetOnlyThePlayer();
        _line->Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::Rope));
    }
    SceneObject& piece = *_line->Owner();
    const Vec3 along = endPoint - startPoint;
    _line->boxCollider->SetSize({glm::length(along), kThickness, 1});
    // From (0, 0) to (3, 4) the box is 5 long, and its object sits at (1.5, 2), turned by about 53
    // degrees.
    piece.SetPosition(startPoint + along / 2.0f);
    piece.SetEuler({0, 0, std::atan2(along.y, along.x) * engine::kRadToDeg});
    if (!isConnectedRope) return;

    const auto segment = piece.GetOrAddComponent<PhysicsItemRopeSegment>();
    segment->startPoint = startPoint;
    segment->endPoint = endPoint;
    if (!segments.Contains(&piece)) segments.emplace_back(&piece);
}

Ref<PhysicsItemRopeSegment> PhysicsItemRope::FindNextSegment(Ref<SceneObject> currentSegment) const {
    const int next = segments.IndexOf(currentSegment) + 1;
    // An index of -1 becomes 0 and is turned away here, rather than yielding the first segment.
    // The last segment has no successor and also gives null.
    return next > 0 && segments.HasIndex(next) ? segments[next]->GetComponent<PhysicsItemRopeSegment>()
                                               : nullptr;
}

} // namespace Script
