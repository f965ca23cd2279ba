#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class RenderUtil {
public:
    /// Replaces `paths` with the cells of a straight line, both ends included. Always true.
    static bool LinePath(int x1, int y1, int x2, int y2, List<Vec2>& paths);
    static bool LinePath(Vec2 start, Vec2 end, List<Vec2>& paths);
    /// The box around the renderers of the object's own children.
    static Bounds CalculateCombinedMesh(Ref<SceneObject> object);
};

class CollideUtil {
public:
    /// A point near `to` on a box, or on a capsule that is a ball. Zero for any other collider.
    static Vec3 ClosestPointOnSurface(Ref<engine::Collider> collider, Vec3 to);
};

} // namespace ZemCore
