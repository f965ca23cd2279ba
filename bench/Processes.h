#pragma once

#include "PlayedInAWindow.h"

#include <functional>
#include <vector>

namespace bench {

/// Runs the measure in a fresh process, so that its peak and its start owe nothing to what ran before. An
/// empty list means that it failed.
std::vector<double> InChild(const std::function<std::vector<double>()>& measure);

} // namespace bench
