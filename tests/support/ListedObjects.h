#pragma once

#include <string>

namespace Script {

/// What the object manager's lists of each kind and its queries by class give, against a walk of every
/// registered object and the members of its groups: empty when they agree in what they hold and in its
/// order, else a line for each that differs.
std::string ListsAgainstAWalk();

} // namespace Script
