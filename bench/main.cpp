#include "BoughtGroupsPage.h"
#include "Budgets.h"
#include "engine/base/SanitizerOptions.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Shows each run as the console does, and keeps what it measured.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.run_type != Run::RT_Iteration) continue;
            // By function and arguments alone, as "FrameOfALevel/20000", whatever the run's options.
            const auto& name = run.run_name;
            bench::Measured& measured = runs[name.function_name + (name.args.empty() ? "" : "/" + name.args)];
            if (run.error_occurred) {
                // A row that ended in an error measured nothing, whatever it reported before.
                measured = {.error = run.error_message};
                continue;
            }
            measured.milliseconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            for (const auto& [name, counter] : run.counters) measured.counters[name] = counter.value;
        }
    }

    bench::Runs runs;
};

/// Removes the flag from the arguments, and says whether it was there.
bool TakeFlag(int& argc, char** argv, std::string_view flag) {
    char** const end = argv + argc;
    char** const found = std::find(argv + 1, end, flag);
    if (found == end) return false;
    std::rotate(found, found + 1, end);
    --argc;
    return true;
}

/// Removes every `--flag=value` from the arguments, and gives their values.
std::vector<std::string> TakeValues(int& argc, char** argv, std::string_view flag) {
    std::vector<std::string> values;
    const std::string prefix = std::string(flag) + "=";
    for (int at = 1; at < argc;) {
        if (std::string_view argument = argv[at]; argument.starts_with(prefix)) {
            values.emplace_back(argument.substr(prefix.size()));
            std::rotate(argv + at, argv + at + 1, argv + argc);
            --argc;
        } else {
            ++at;
        }
    }
    return values;
}

} // namespace

/// Runs the benchmarks, then judges every figure against its budget; the exit status is the number missed.
/// `--benchmark_filter` narrows the runs, `--no_process_figures` skips the measures that start the game in
/// processes of their own, and `--fullest_stages` measures and judges only the editor's fullest stages and
/// the costliest level that the game reads, and `--bought_groups` only the palette's page of bought groups;
/// `--stage=blocks` (given again for more) measures only those
/// stages, and `--takes=N` takes each that many times. A row left unmeasured is a miss.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool processFigures = !TakeFlag(argc, argv, "--no_process_figures");
    const bool fullestStagesOnly = TakeFlag(argc, argv, "--fullest_stages");
    const bool boughtGroupsOnly = TakeFlag(argc, argv, "--bought_groups");
    bench::StageChoice stages;
    if (const std::vector<std::string> named = TakeValues(argc, argv, "--stage"); !named.empty()) {
        stages.kinds.clear();
        for (const std::string& name : named) {
            const auto kind = bench::StageNamed(name);
            if (!kind) {
                std::fprintf(stderr, "No fullest stage is called %s\n", name.c_str());
                return 1;
            }
            stages.kinds.push_back(*kind);
        }
    }
    for (const std::string& takes : TakeValues(argc, argv, "--takes"))
        stages.takes = std::max(std::atoi(takes.c_str()), 1);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // Made before the measures' own processes, so that what they leave goes with this one's.
    engine::test::RunFolder();
    // Before the benchmarks, whose games leave threads behind that a fork would not carry.
    bench::ProcessFigures figures;
    if (boughtGroupsOnly)
        bench::MeasureTheBoughtGroupsPage(figures);
    else if (processFigures)
        figures = bench::MeasureProcessFigures(fullestStagesOnly, stages);
    Collector collector;
    if (!fullestStagesOnly && !boughtGroupsOnly) benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    const bench::Judged judged = boughtGroupsOnly    ? bench::Judged::BoughtGroupsPage
                                 : fullestStagesOnly ? bench::Judged::FullestStages
                                                     : bench::Judged::All;
    return std::min(bench::CheckBudgets(collector.runs, figures, judged), 100);
}
