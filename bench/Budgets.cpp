#include "Budgets.h"
#include "BoughtGroupsPage.h"
#include "FullestStage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include <functional>
#include <optional>
#include <string>

namespace bench {
namespace {

/// The most that the costliest level's middle peak beyond the start menu's may stand against the fullest
/// stages'. One level's takes differ from each other by about a megabyte in 340, beyond the start menu's, and
/// their middle by less from one run of the bench to the next; 2 % is some 7 MB, several times that.
constexpr double kMostPeakAgainstTheFullest = 1.02;

/// A figure, or why there is none.
struct Outcome {
    std::optional<double> value;
    std::string missing = "not run";

    Outcome(std::optional<double> figure = {}) : value(figure) {}
    Outcome(double figure) : value(figure) {}
    static Outcome Skipped(std::string reason) {
        Outcome outcome;
        outcome.missing = "skipped: " + std::move(reason);
        return outcome;
    }
};

using Figure = std::function<Outcome(const Runs&, const ProcessFigures&)>;

struct Budget {
    std::string measure;
    Figure figure;
    double limit;
    std::string_view unit;
    /// A process figure of the same unit printed after the verdict, which no budget holds.
    std::string beside = {};
    /// Another figure printed after the verdict, in those words, which no budget holds either.
    Figure noted = {};
    std::string notedAs = {};
};

/// Why the run by that name has no figure: it was not run, or it ended in an error, which is named with it.
Outcome Unmeasured(const Runs& runs, const std::string& run) {
    const auto found = runs.find(run);
    if (found == runs.end()) return {};
    Outcome outcome;
    if (!found->second.error.empty())
        outcome.missing = fmt::format("{} failed: {}", run, found->second.error);
    return outcome;
}

/// The run by that name, if it was run and did not end in an error.
const Measured* Of(const Runs& runs, const std::string& run) {
    const auto found = runs.find(run);
    return found == runs.end() || !found->second.error.empty() ? nullptr : &found->second;
}

Outcome Time(const Runs& runs, const std::string& run) {
    const Measured* measured = Of(runs, run);
    return measured ? Outcome(measured->milliseconds) : Unmeasured(runs, run);
}

Outcome Counter(const Runs& runs, const std::string& run, const std::string& counter) {
    const Measured* measured = Of(runs, run);
    if (!measured) return Unmeasured(runs, run);
    const auto found = measured->counters.find(counter);
    return found == measured->counters.end() ? Outcome() : Outcome(found->second);
}

/// How many times longer the large case takes than the small one of 1,000.
Figure Ratio(std::string run, int large = 20'000) {
    return [run, large](const Runs& runs, const ProcessFigures&) -> Outcome {
        const Outcome small = Time(runs, run + "/1000"), big = Time(runs, fmt::format("{}/{}", run, large));
        if (!small.value) return small;
        if (!big.value) return big;
        if (*small.value <= 0) return {};
        return *big.value / *small.value;
    };
}

Figure TimeOf(std::string run) {
    return [run](const Runs& runs, const ProcessFigures&) { return Time(runs, run); };
}

Figure CounterOf(std::string run, std::string counter) {
    return [run, counter](const Runs& runs, const ProcessFigures&) { return Counter(runs, run, counter); };
}

Figure ProcessFigure(std::string name) {
    return [name](const Runs&, const ProcessFigures& figures) -> Outcome {
        if (const auto found = figures.values.find(name); found != figures.values.end()) return found->second;
        if (const auto found = figures.skipped.find(name); found != figures.skipped.end())
            return Outcome::Skipped(found->second);
        return {};
    };
}

/// The longest frame of a run that plays a level of each of some kinds.
Figure LongestOfEveryKind(std::string run) {
    return [run](const Runs& runs, const ProcessFigures&) -> Outcome {
        if (!Of(runs, run)) return Unmeasured(runs, run);
        // A run that found no kind measured nothing.
        if (!(Counter(runs, run, "kinds").value.value_or(0) > 0)) return Outcome::Skipped("it found no kind");
        // A kind whose objects were dropped would play cheaply.
        if (const double shortOf = Counter(runs, run, "short").value.value_or(0); shortOf > 0)
            return Outcome::Skipped(
                fmt::format("{} kinds' levels held fewer objects than they were given", shortOf));
        return Counter(runs, run, "longest_ms");
    };
}

const std::vector<Budget>& Budgets() {
    static const std::vector<Budget> budgets{
        {"Frame in play, 20,000 objects against 1,000", Ratio("FrameOfALevel"), 2, "x"},
        {"Frame in play at 20,000 objects, 99th percentile", CounterOf("FrameOfALevel/20000", "p99_ms"), 4,
         "ms"},
        {"Frame drawn at 1280x720, first built-in level", TimeOf("DrawnFrameOfTheFirstLevel"), 16.7, "ms"},
        {"Draw calls of that frame", CounterOf("DrawnFrameOfTheFirstLevel", "draw_calls"), 60, ""},
        {"Loading 20,000 objects against 1,000", Ratio("LoadALevel"), 25, "x"},
        {"Loading 20,000 objects", TimeOf("LoadALevel/20000"), 2000, "ms"},
        {"Editor action at 20,000 objects against 1,000", Ratio("PlaceSelectAndErase"), 2, "x"},
        {"Saving 20,000 objects", TimeOf("SaveLargeLevel"), 500, "ms"},
        // Before each collider took its own place back, a replay made every place anew: 8 ms.
        {"A stage's 20,000 resting colliders switched off and on again, as a replay does",
         TimeOf("ReplayOfRestingColliders/20000"), 5, "ms"},
        {"Server's level lists at 50,000 levels against 1,000", Ratio("ListTheServersLevels", 50'000), 2,
         "x"},
        {"Longest frame drawn in a window of a level of any limited kind at its count, end to end",
         LongestOfEveryKind("LimitedKindsAtTheirCounts"), 100, "ms"},
        {"Longest frame drawn in a window of a level of 2,000 of a kind with no count of its own, end to end",
         LongestOfEveryKind("UncountedKindsInOnePatch/2000"), 100, "ms"},
        {"Longest frame drawn in a window of a level of 20,000 of a kind with no count of its own, end to "
         "end",
         LongestOfEveryKind("UncountedKindsInOnePatch/20000"), 100, "ms"},
        {"Longest frame drawn in a window of a level of a kind with no count of its own filling a layer of "
         "the "
         "widest stage, end to end",
         LongestOfEveryKind("UncountedKindsFillingALayer"), 100, "ms"},
        {"Longest frame opening Online levels with covers, ten at the server's bound of 4096 x 4096",
         CounterOf("OpeningOnlineLevelsWithCovers", "longest_ms"),
         100,
         "ms",
         {},
         CounterOf("OpeningOnlineLevelsWithCovers", "peak_beyond_before_mb"),
         "peak beyond the start menu: {:.0f} MB"},
        {"Longest frame opening the player shop with icons, ten at the server's bound of 4096 x 4096",
         CounterOf("OpeningThePlayerShopWithIcons", "longest_ms"),
         100,
         "ms",
         {},
         CounterOf("OpeningThePlayerShopWithIcons", "peak_beyond_before_mb"),
         "peak beyond the start menu: {:.0f} MB"},
        {"Longest frame starting another player's level with ten blocks' pictures at the bound of 4096 x "
         "4096",
         CounterOf("StartingALevelWithPicturesOnItsBlocks", "longest_ms"),
         100,
         "ms",
         {},
         CounterOf("StartingALevelWithPicturesOnItsBlocks", "peak_beyond_before_mb"),
         "peak beyond what was held before: {:.0f} MB"},
        {kBoughtGroupsMeasure,
         ProcessFigure(kBoughtGroupsLongestFrame),
         100,
         "ms",
         {},
         ProcessFigure(kBoughtGroupsPeak),
         "peak beyond the start menu: {:.0f} MB"},
        {"Warm start to the login screen, CPU", ProcessFigure("warm start cpu ms"), 1000, "ms"},
        {"Peak memory at the start menu", ProcessFigure("start menu peak MB"), 200, "MB"},
        {"Peak memory with 20,000 objects", ProcessFigure("20,000 objects peak MB"), 400, "MB"},
        {"Memory after 50 plays of a level against after 5", ProcessFigure("50 plays against 5"), 1.05, "x"},
        {"In a window: launch to a login that takes input, warm", ProcessFigure("window warm start login s"),
         1.0, "s"},
        {"In a window: the same on a first start", ProcessFigure("window first start login s"), 1.5, "s"},
        {"In a window: peak memory at the login screen", ProcessFigure("window login peak MB"), 150, "MB"},
        {"In a window: peak after 30 s of the first level", ProcessFigure("window first level peak MB"), 220,
         "MB"},
        {"In a window: peak on the way in and 30 s of play", ProcessFigure("window way to a level peak MB"),
         200, "MB"},
        {"In a window: peak in the editor, 20,000 objects", ProcessFigure("window editor peak MB"), 240,
         "MB"},
    };
    return budgets;
}

/// The rows of the editor's fullest stages, each played as another player's download: each kind's start and
/// opening in the editor beyond their loading frames, which the pace of the loading sets whatever the game
/// does, with the whole of each beside; its peak while playing beyond what the same process held at the start
/// menu, with the whole peak beside, since what the game and the graphics driver hold before any level is
/// the login screen's own row; and its longest frame while loading. The
/// costliest level that the game reads from another player is held to the budgets of the stage of blocks,
/// whose objects it holds, and its peak to the highest of theirs.
std::vector<Budget> FullestStageBudgets() {
    struct Row {
        const char* measure;
        const char* ofTheCostliest;
        const char* figure;
        /// The budget of each stage, and of the costliest level.
        std::array<double, 4> limits;
        const char* unit;
        /// The figure printed beside it, if any.
        const char* beside = nullptr;
    };
    const std::array<Row, 4> kRows{
        {{"Starting another player's fullest stage beyond its loading frames",
          "Starting another player's costliest level beyond its loading frames",
          "beyond loading ms",
          {1000, 1000, 1000, 1000},
          "ms",
          "start ms"},
         {"Peak memory playing the editor's fullest stage beyond the start menu's",
          "Peak memory playing the costliest level that the game reads beyond the start menu's",
          "peak beyond the start menu MB",
          {450, 150, 300, 450},
          "MB",
          "peak MB"},
         {"Opening the editor's fullest stage in the editor beyond its loading frames",
          "Opening the costliest level that the game reads in the editor beyond its loading frames",
          "editor beyond loading ms",
          {1000, 1000, 1000, 1000},
          "ms",
          "editor ms"},
         {"Longest frame while loading the editor's fullest stage",
          "Longest frame while loading the costliest level that the game reads",
          "loading frame ms",
          {100, 100, 100, 100},
          "ms"}}};
    constexpr std::array kKinds{StageKind::Blocks, StageKind::Pictures, StageKind::Groups};
    std::vector<Budget> budgets;
    for (const Row& row : kRows) {
        const auto add = [&](std::string measure, StageKind kind, double limit) {
            budgets.push_back({std::move(measure), ProcessFigure(FigureOf(kind, row.figure)), limit, row.unit,
                               row.beside ? FigureOf(kind, row.beside) : std::string()});
        };
        for (std::size_t at = 0; at < kKinds.size(); ++at)
            add(fmt::format("{}: {}", row.measure, NameOf(kKinds[at])), kKinds[at], row.limits[at]);
        add(row.ofTheCostliest, StageKind::Costliest, row.limits.back());
    }
    // The costliest level holds what the editor's fullest stage of blocks holds, and more of it than a
    // player's editor can: it must cost the player no more than the fullest stages do. Each side is the
    // middle of its takes of what the level itself holds at its peak, beyond the start menu's, like with
    // like; the margin is what the middle of one level's takes moves by from one run of the bench to the
    // next.
    const auto peakAgainstTheFullest = [kKinds](const Runs& runs, const ProcessFigures& figures) -> Outcome {
        const std::string peak = "peak beyond the start menu MB";
        const Outcome costliest = ProcessFigure(FigureOf(StageKind::Costliest, peak))(runs, figures);
        if (!costliest.value) return costliest;
        double highest = 0;
        for (const StageKind kind : kKinds) {
            const Outcome fullest = ProcessFigure(FigureOf(kind, peak))(runs, figures);
            if (!fullest.value) return fullest;
            highest = std::max(highest, *fullest.value);
        }
        return Outcome(*costliest.value / highest);
    };
    budgets.push_back({"Peak memory of the costliest level that the game reads against the editor's fullest "
                       "stages, beyond the start menu's, the middle takes",
                       peakAgainstTheFullest, kMostPeakAgainstTheFullest, "x"});
    return budgets;
}

/// Three significant digits, or all of a figure's whole ones, or as many more as show which side of its
/// budget the figure lies on: a ratio of 1.002 against 1 is printed so, not as 1, and 1,142 ms as 1142,
/// not 1.14e+03.
std::string Shown(double figure, double limit) {
    constexpr int kMostDigits = 12;
    const int whole =
        std::abs(figure) >= 1 ? static_cast<int>(std::floor(std::log10(std::abs(figure)))) + 1 : 0;
    for (int digits = std::clamp(whole, 3, kMostDigits);; ++digits) {
        std::string shown = fmt::format("{:.{}g}", figure, digits);
        if (digits == kMostDigits || (std::stod(shown) <= limit) == (figure <= limit)) return shown;
    }
}

} // namespace

int CheckBudgets(const Runs& runs, const ProcessFigures& figures, Judged judged) {
    int missed = 0, unmeasured = 0;
    fmt::print("\n{:<112} {:>12} {:>10}\n", "Measure", "Figure", "Budget");
    std::vector<Budget> all = judged == Judged::All ? Budgets() : std::vector<Budget>();
    if (judged != Judged::BoughtGroupsPage) std::ranges::move(FullestStageBudgets(), std::back_inserter(all));
    const auto isOfThePage = [](const Budget& budget) { return budget.measure == kBoughtGroupsMeasure; };
    if (judged == Judged::BoughtGroupsPage)
        std::ranges::copy_if(Budgets(), std::back_inserter(all), isOfThePage);
    for (const Budget& budget : all) {
        const Outcome outcome = budget.figure(runs, figures);
        const std::optional<double>& figure = outcome.value;
        const std::string limit = fmt::format("{:g} {}", budget.limit, budget.unit);
        // A row that was not measured keeps nothing.
        const bool kept = figure && *figure <= budget.limit;
        missed += kept ? 0 : 1;
        unmeasured += figure ? 0 : 1;
        const std::string verdict = kept ? "kept" : figure ? "MISSED" : "MISSED, " + outcome.missing;
        std::string besides;
        if (const auto found = figures.values.find(budget.beside);
            !budget.beside.empty() && found != figures.values.end())
            besides = fmt::format(" (whole: {:.0f} {})", found->second, budget.unit);
        if (budget.noted)
            if (const Outcome noted = budget.noted(runs, figures); noted.value)
                besides += fmt::format(" ({})", fmt::format(fmt::runtime(budget.notedAs), *noted.value));
        fmt::print("{:<112} {:>12} {:>10}  {}{}\n", budget.measure,
                   figure ? fmt::format("{} {}", Shown(*figure, budget.limit), budget.unit) : std::string(),
                   limit, verdict, besides);
    }
    if (!missed)
        fmt::print("Every budget kept\n");
    else if (unmeasured)
        fmt::print("{} budget(s) missed, {} of them not measured\n", missed, unmeasured);
    else
        fmt::print("{} budget(s) missed\n", missed);
    return missed;
}

} // namespace bench
