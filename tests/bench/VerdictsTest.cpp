#include "Budgets.h"
#include "FullestStage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace bench {
namespace {

/// The fullest stages' figures, each well within its budget, the costliest level's peak below theirs; the
/// whole start and opening, which the loading's pace makes long, are no budget's.
ProcessFigures WithinEveryBudget() {
    ProcessFigures figures;
    for (const StageKind kind :
         {StageKind::Blocks, StageKind::Pictures, StageKind::Groups, StageKind::Costliest})
        for (const auto& [which, value] :
             std::array<std::pair<const char*, double>, 5>{{{"start ms", 6200},
                                                            {"editor ms", 6400},
                                                            {"loading frame ms", 50},
                                                            {"beyond loading ms", 500},
                                                            {"editor beyond loading ms", 600}}})
            figures.values[FigureOf(kind, which)] = value;
    // The whole peaks lie above the budgets, which judge each level's own beyond the start menu's.
    struct Peaks {
        StageKind kind;
        double whole;
        double beyond;
    };
    for (const auto& [kind, whole, beyond] :
         {Peaks{StageKind::Blocks, 499, 445}, Peaks{StageKind::Pictures, 211, 65},
          Peaks{StageKind::Groups, 381, 235}, Peaks{StageKind::Costliest, 490, 430}}) {
        figures.values[FigureOf(kind, "peak MB")] = whole;
        figures.values[FigureOf(kind, "peak beyond the start menu MB")] = beyond;
    }
    return figures;
}

struct Verdict {
    int missed;
    std::string printed;
};

Verdict Judge(const ProcessFigures& figures, const Runs& runs = {}, Judged judged = Judged::FullestStages) {
    testing::internal::CaptureStdout();
    const int missed = CheckBudgets(runs, figures, judged);
    std::fflush(stdout);
    return {missed, testing::internal::GetCapturedStdout()};
}

/// The printed line of the row of that measure, or nothing.
std::string LineOf(const std::string& printed, const std::string& measure) {
    const std::size_t at = printed.find(measure + " ");
    return at == std::string::npos ? std::string() : printed.substr(at, printed.find('\n', at) - at);
}

TEST(BenchVerdicts, EveryBudgetIsKeptOnlyWhenEveryRowWasMeasuredAndKept) {
    const Verdict kept = Judge(WithinEveryBudget());
    EXPECT_EQ(kept.missed, 0) << kept.printed;
    EXPECT_NE(kept.printed.find("Every budget kept"), std::string::npos) << kept.printed;

    // A stage that the editor could not make, or that the game refused, leaves its rows without a figure.
    ProcessFigures refused = WithinEveryBudget();
    refused.values.erase(FigureOf(StageKind::Groups, "editor beyond loading ms"));
    for (const char* peak : {"peak MB", "peak beyond the start menu MB"})
        refused.values.erase(FigureOf(StageKind::Groups, peak));
    refused.skipped[FigureOf(StageKind::Groups, "peak beyond the start menu MB")] =
        "another player's download of it did not start whole";
    const Verdict unmeasured = Judge(refused);
    // Its two rows, and the costliest's peak against the stages', which needs every stage's.
    EXPECT_EQ(unmeasured.missed, 3) << unmeasured.printed;
    EXPECT_EQ(unmeasured.printed.find("Every budget kept"), std::string::npos) << unmeasured.printed;
    EXPECT_NE(unmeasured.printed.find("3 budget(s) missed, 3 of them not measured"), std::string::npos)
        << unmeasured.printed;
    EXPECT_NE(unmeasured.printed.find("skipped: another player's download of it did not start whole"),
              std::string::npos)
        << unmeasured.printed;
}

TEST(BenchVerdicts, ARowThatEndedInAnErrorIsAMissThatNamesTheRowAndTheError) {
    struct Case {
        const char* measure;
        const char* run;
        /// What the row had set before its error, each within the budget.
        Measured before;
    };
    // Each way that a figure is read from a row: its time, a counter, one of the two of a ratio, and the
    // frames of every kind.
    for (const Case& row : {
             Case{"Saving 20,000 objects", "SaveLargeLevel", {.milliseconds = 100}},
             Case{
                 "Longest frame opening the player shop with icons, ten at the server's bound of 4096 x 4096",
                 "OpeningThePlayerShopWithIcons",
                 {.counters = {{"longest_ms", 9}, {"peak_beyond_before_mb", 30}}}},
             Case{"Frame in play, 20,000 objects against 1,000", "FrameOfALevel/20000", {.milliseconds = 1}},
             Case{"Longest frame drawn in a window of a level of 20,000 of a kind with no count of its own, "
                  "end "
                  "to end",
                  "UncountedKindsInOnePatch/20000",
                  {.counters = {{"kinds", 40}, {"short", 0}, {"longest_ms", 20}}}},
         }) {
        Runs runs{{"FrameOfALevel/1000", {.milliseconds = 1}}};
        runs[row.run] = row.before;
        runs[row.run].error = "6 of the 10 pictures were shown";
        const Verdict verdict = Judge({}, runs, Judged::All);
        const std::string line = LineOf(verdict.printed, row.measure);
        ASSERT_FALSE(line.empty()) << row.measure << "\n" << verdict.printed;
        EXPECT_NE(line.find(fmt::format("MISSED, {} failed: 6 of the 10 pictures were shown", row.run)),
                  std::string::npos)
            << line;

        // Without its error, the same row keeps its budget.
        runs[row.run].error.clear();
        const std::string kept = LineOf(Judge({}, runs, Judged::All).printed, row.measure);
        EXPECT_NE(kept.find("kept"), std::string::npos) << kept;
    }
}

TEST(BenchVerdicts, EachStagesRowMissesJustPastItsOwnBudgetAndPrintsTheWholeBesideATimeOrAPeak) {
    struct Case {
        StageKind kind;
        const char* figure;
        double past;
        const char* row;
        const char* beside;
    };
    for (const Case& row : {
             Case{StageKind::Blocks, "beyond loading ms", 1001,
                  "Starting another player's fullest stage beyond its loading frames: blocks", "6200 ms"},
             Case{StageKind::Costliest, "beyond loading ms", 1001,
                  "Starting another player's costliest level beyond its loading frames", "6200 ms"},
             Case{StageKind::Groups, "editor beyond loading ms", 1001,
                  "Opening the editor's fullest stage in the editor beyond its loading frames: groups",
                  "6400 ms"},
             Case{StageKind::Blocks, "peak beyond the start menu MB", 451,
                  "Peak memory playing the editor's fullest stage beyond the start menu's: blocks", "499 MB"},
             Case{StageKind::Pictures, "peak beyond the start menu MB", 151,
                  "Peak memory playing the editor's fullest stage beyond the start menu's: pictures",
                  "211 MB"},
             Case{StageKind::Groups, "peak beyond the start menu MB", 301,
                  "Peak memory playing the editor's fullest stage beyond the start menu's: groups", "381 MB"},
             Case{StageKind::Costliest, "peak beyond the start menu MB", 451,
                  "Peak memory playing the costliest level that the game reads beyond the start menu's",
                  "490 MB"},
             Case{StageKind::Pictures, "loading frame ms", 101,
                  "Longest frame while loading the editor's fullest stage: pictures", ""},
         }) {
        ProcessFigures figures = WithinEveryBudget();
        // Just within it, then just past it.
        figures.values[FigureOf(row.kind, row.figure)] = row.past - 1;
        const Verdict within = Judge(figures);
        EXPECT_EQ(within.missed, 0) << row.row << "\n" << within.printed;
        // Printed with all of its whole digits, as 1000, not 1e+03.
        EXPECT_EQ(LineOf(within.printed, row.row).find("e+"), std::string::npos) << within.printed;
        figures.values[FigureOf(row.kind, row.figure)] = row.past;
        const Verdict past = Judge(figures);
        EXPECT_EQ(past.missed, 1) << row.row << "\n" << past.printed;
        const std::string line = LineOf(past.printed, row.row);
        ASSERT_FALSE(line.empty()) << row.row << "\n" << past.printed;
        EXPECT_NE(line.find("MISSED"), std::string::npos) << line;
        if (*row.beside)
            EXPECT_NE(line.find(fmt::format("(whole: {})", row.beside)), std::string::npos) << line;
        EXPECT_NE(line.find(fmt::format(" {:g} ", row.past)), std::string::npos) << line;
    }
}

TEST(BenchVerdicts, TheCostliestsMiddlePeakIsHeldToTheHighestOfTheStagesWithinTheMarginAndIsPrintedSo) {
    struct Case {
        /// Beyond the start menu's, the middle of its takes.
        double costliest;
        double groups;
        const char* printed;
        bool missed;
    };
    // The stage of blocks holds 440 MB beyond the start menu's, the highest of the stages unless the groups'
    // is set higher.
    for (const Case& row : {Case{440, 235, "1 x", false}, Case{448.8, 235, "1.02 x", false},
                            Case{449, 235, "1.0205 x", true}, Case{460, 235, "1.05 x", true},
                            Case{469.2, 460, "1.02 x", false}, Case{480, 460, "1.04 x", true}}) {
        ProcessFigures figures = WithinEveryBudget();
        figures.values[FigureOf(StageKind::Costliest, "peak beyond the start menu MB")] = row.costliest;
        figures.values[FigureOf(StageKind::Groups, "peak beyond the start menu MB")] = row.groups;
        figures.values[FigureOf(StageKind::Blocks, "peak beyond the start menu MB")] = 440;
        // The costliest's and the groups' own rows, which some of these miss, are not judged here.
        const Verdict verdict = Judge(figures);
        const std::size_t line = verdict.printed.find("against the editor's fullest stages");
        ASSERT_NE(line, std::string::npos) << verdict.printed;
        const std::string shown = verdict.printed.substr(line, verdict.printed.find('\n', line) - line);
        EXPECT_EQ(shown.find("MISSED") != std::string::npos, row.missed) << shown;
        EXPECT_NE(shown.find(fmt::format(" {} ", row.printed)), std::string::npos) << shown;
    }
}

} // namespace
} // namespace bench
