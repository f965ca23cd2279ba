#pragma once

#include "objects/model/CollidableObject.h"
#include "objects/model/records/RoleRecords.h"

namespace Script {

/// A character: the player, a boss or a turret.
class Role : public CollidableObject {
public:
    using CollidableObject::CollidableObject;
    /// In degrees; its shots fan out around this.
    virtual int getFaceAngle() const { return 0; }
};

} // namespace Script
