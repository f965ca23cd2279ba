#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Hit.h"

namespace engine {

enum class Triggers { Include, Ignore };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = ~(1u << Layers::kIgnoreRaycast);
    Triggers triggers = Triggers::Include;
};

/// The simulation, and questions about what is where. Shapes lie in the x-y plane; their depth only filters.
///
/// A query fills the caller's buffer nearest first, keeps the nearest if there are too many, and returns the
/// count. It allocates nothing and sees every move at once. Shapes that merely touch do overlap.
class Physics {
public:
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Skips a collider that contains the origin, and with it the rest of its body. The length is inclusive
    /// and may be `kInfinity`.
    static int Raycast(Ray ray, float length, std::span<Hit> hits, QueryFilter filter = {});
    static std::optional<Hit> RaycastFirst(Ray ray, float length = kInfinity, QueryFilter filter = {});
    /// Moves an upright box within the plane. A collider that it starts in is reported with distance 0 and
    /// point zero; one that it only grazes along its side is not reported.
    static int BoxCast(Bounds box, Vec3 direction, float length, std::span<Hit> hits,
                       QueryFilter filter = {});

    /// `degrees` turns the box about z.
    static int OverlapBox(Bounds box, std::span<Ref<Collider>> found, QueryFilter filter = {},
                          float degrees = 0);
    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found,
                             QueryFilter filter = {});
    static int OverlapCapsule(Vec3 from, Vec3 to, float radius, std::span<Ref<Collider>> found,
                              QueryFilter filter = {});

    /// The two pass through each other unnoticed, until this is undone.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    /// For the frame loop: moves the bodies, runs the contact hooks, and places the bodies for drawing.
    static void Step(float seconds);
    static void DeliverContacts();
    static void Interpolate();
};

} // namespace engine
