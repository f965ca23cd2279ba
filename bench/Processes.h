#pragma once

#include "PlayedInAWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// What a measure in a process of its own gave: its figures, or why it gave none.
struct Taken {
    std::vector<double> values;
    /// Empty unless the measure failed: its error, or how its process ended.
    std::string error;
};

/// Runs the measure in a fresh process, so that its peak and its start owe nothing to what ran before. A
/// measure that throws ends in that error, as a row of the bench does.
Taken InChild(const std::function<std::vector<double>()>& measure);

} // namespace bench
