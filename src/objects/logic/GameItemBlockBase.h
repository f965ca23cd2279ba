#pragma once

#include "levels/items/IGameItem.h"
#include "objects/model/CollidableObject.h"

namespace Script {

/// A pick-up of an in-level item. A replay brings it back; a revive does not.
class GameItemBlockBase : public CollidableObject, public IRestorable, public IGameItem {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }
    bool CanCopy() const override { return false; }
    void RestoreToEdit() override { Restore(false); }
    void RestoreToPlay() override { Restore(true); }
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void EnterEditState() override { _zone->SetEnabled(false); }
    void EnterPlayState() override { _zone->SetEnabled(true); }
    /// It has been taken.
    virtual void OnDropItem() {}

private:
    void OnTaken();
    void Restore(bool collectable);

    Ref<PlayerEnterComponent> _zone;
};

} // namespace Script
