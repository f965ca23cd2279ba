#pragma once

#include "core/Prelude.h"

namespace Script {

/// The first free name for a copy: "Run (1)" for "Run", and "Run (4)" for "Run (3)".
std::string NameOfCopy(const std::string& name, const List<std::string>& taken);

} // namespace Script
