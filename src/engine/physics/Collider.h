#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Body;
struct Shape;

/// The shape with which an object takes part in physics. It belongs to the nearest `Body` on its object or
/// above, and without one it stands still unless it is moved.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger stops nothing, and reports what enters and leaves it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// A trigger meets only the colliders on these layers, so that what it has no use for costs it nothing;
    /// a solid collider meets every layer whatever this says.
    LayerMask Meets() const { return _meets; }
    void SetMeets(LayerMask layers);
    /// In the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    /// Coulomb friction; that of a contact is the lower of the two.
    float friction = 0.6f;

    /// The upright box around it, also while it is disabled.
    Bounds WorldBounds() const;
    Ref<Body> AttachedBody() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnMoved() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }
    void OnParentChanged() override { Rebind(); }

    virtual Shape WorldShape() const = 0;
    /// Has the shape worked out again before it is next used.
    void Invalidate();

private:
    friend class Body;
    friend class ColliderIndex;
    friend class Physics;

    /// Has its body looked for again.
    void Rebind();

    /// Made by the first collider that it is told to pass through.
    std::unique_ptr<List<Ref<Collider>>> _ignored;
    Vec3 _center{};
    LayerMask _meets = Layers::kAll;
    bool _isTrigger = false;
    int _slot = -1;
    /// The slot that it had when it was last switched off, which it takes again if it is still free.
    int _lastSlot = -1;
};

} // namespace engine
