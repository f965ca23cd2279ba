#pragma once

#include "FullestStage.h"

#include <map>
#include <string>
#include <vector>

namespace bench {

/// One benchmark run: its time per iteration in milliseconds and its counters, or the error that ended it.
struct Measured {
    double milliseconds = 0;
    std::map<std::string, double> counters;
    /// Empty unless the run ended in an error, and then it measured nothing.
    std::string error;
};
/// By the run's name, as "FrameOfALevel/20000".
using Runs = std::map<std::string, Measured>;

/// Figures that need a fresh process of their own (peak memory, a start), by name, and why those that could
/// not be measured here were skipped.
struct ProcessFigures {
    std::map<std::string, double> values;
    std::map<std::string, std::string> skipped;
};

/// Which of the fullest stages are measured, and in how many takes each: fewer while working on one.
struct StageChoice {
    std::vector<StageKind> kinds{StageKind::Blocks, StageKind::Pictures, StageKind::Groups,
                                 StageKind::Costliest};
    int takes = 5;
};

/// Measures them in child processes, or only those of the editor's fullest stages and of the costliest level
/// that the game reads. Call it before anything has started a thread.
ProcessFigures MeasureProcessFigures(bool fullestStagesOnly = false, const StageChoice& stages = {});

/// Which rows are judged: all, or only those of what alone was measured.
enum class Judged { All, FullestStages, BoughtGroupsPage };

/// Prints each figure beside its budget, and returns how many were missed. A figure whose benchmark was not
/// run, or that was skipped, misses its budget and says why.
int CheckBudgets(const Runs& runs, const ProcessFigures& figures, Judged judged = Judged::All);

} // namespace bench
