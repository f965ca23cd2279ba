#pragma once

#include "objects/model/CollidableObject.h"

namespace Script {

/// A level object that leaves the physical work to one component on its container, which brings the collider.
template <class Item>
class PhysicalObject : public CollidableObject {
public:
    using CollidableObject::CollidableObject;

protected:
    bool NeedCreateCollider() const override { return false; }

    /// Adds the component. False if it is there already, as when the content has been replaced.
    bool AddItem() {
        if (_item) return false;
        _item = _container->template AddComponent<Item>();
        _item->Init(this);
        _item->onChangedByPlay += {this, [this] { NoteChangedByPlay(); }};
        return true;
    }

    /// Switching a component off and on again resets it.
    void RestartItem() const {
        _item->SetEnabled(false);
        _item->SetEnabled(true);
    }

    Ref<Item> _item;
};

} // namespace Script
