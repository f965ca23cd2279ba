/*
 * Casts the container's level object to a role; without one the angle is 0.
 */
#include "objects/model/ViewComponents.h"

#include "objects/model/Role.h"

namespace Script {

Ptr<Role> LogicObjectComp::role() const { return _object.As<Role>(); }
float LogicObjectComp::GetFaceAngle() const { return role() ? role()->getFaceAngle() : 0; }

} // namespace Script
