#include "objects/model/ViewComponents.h"

#include "objects/model/Role.h"

namespace Script {

Ptr<Role> LogicObjectComp::role() const { return _object.As<Role>(); }

} // namespace Script
