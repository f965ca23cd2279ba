#pragma once

#include "objects/model/CollidableObject.h"

namespace Script {

/// Solid ground, once play has begun.
class Block : public CollidableObject {
public:
    using CollidableObject::CollidableObject;

protected:
    void InitContainer() override;
    void ContentUpdated() override;
    void EnterEditState() override;
    void EnterPlayState() override;
};

/// Where a level ends: the player's controller knows its zone by the tag.
class EndPoint : public CollidableObject, public IRestorable {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }
    void RestoreToEdit() override {}
    void RestoreToPlay() override {}

protected:
    void ContentUpdated() override;
};

} // namespace Script
