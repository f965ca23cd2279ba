#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

extern char** environ;

namespace {

/// Whether a test's full name fits one pattern of a filter, with its '*' and '?'.
bool Fits(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*')
        for (std::size_t skipped = 0;; ++skipped) {
            if (Fits(name.substr(skipped), pattern.substr(1))) return true;
            if (skipped == name.size()) return false;
        }
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) &&
           Fits(name.substr(1), pattern.substr(1));
}

/// The tests that passed, by what the run printed.
std::vector<std::string> Passed(const std::string& printed) {
    constexpr std::string_view kPassed = "[       OK ] ";
    std::vector<std::string> names;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(kPassed))
            names.push_back(line.substr(kPassed.size(), line.find(" (") - kPassed.size()));
    return names;
}

/// Runs the tests of this program that the filter names, disabled ones too, one after the other in a process
/// of their own, as a whole run of the program does; what they printed is told if they fail, or if a pattern
/// of the filter names no test that passed, so that a renamed step fails its guard.
testing::AssertionResult PassInOneProcess(const std::string& filter) {
    const engine::test::TempFolder folder;
    const std::string printed = (folder.Path() / "printed").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string program = "/proc/self/exe", only = "--gtest_filter=" + filter,
                disabled = "--gtest_also_run_disabled_tests";
    char* arguments[] = {program.data(), only.data(), disabled.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return testing::AssertionFailure() << "the program could not be started again";
    int status = 0;
    waitpid(child, &status, 0);
    const std::string text = engine::Files::ReadText(printed).value_or("");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return testing::AssertionFailure() << text;
    const std::vector<std::string> passed = Passed(text);
    std::istringstream patterns(filter);
    for (std::string pattern; std::getline(patterns, pattern, ':');)
        if (std::ranges::none_of(passed, [&](const std::string& name) { return Fits(name, pattern); }))
            return testing::AssertionFailure() << "no test of \"" << pattern << "\" ran:\n" << text;
    return testing::AssertionSuccess();
}

// Two tests of a whole run, which the guard below runs one after the other in a process of their own: alone,
// each would pass whatever the other left.

TEST(InOneProcessSteps, DISABLED_ATestSetsTheLanguageBackAfterItsGameHasGone) {
    {
        const GameDriver game;
    }
    engine::Localization::SetLanguage("en");
}

TEST(InOneProcessSteps, DISABLED_TheNextTestsGameKeepsItsPreferencesThroughARestart) {
    GameDriver game;
    engine::Preferences::SetString("InOneProcess", "kept");
    game.Restart();
    EXPECT_EQ(engine::Preferences::GetString("InOneProcess"), "kept");
}

TEST(InOneProcess, AGameAfterATestThatSetTheLanguageBackKeepsItsPreferencesThroughARestart) {
    EXPECT_TRUE(
        PassInOneProcess("InOneProcessSteps.DISABLED_ATestSetsTheLanguageBackAfterItsGameHasGone:"
                         "InOneProcessSteps.DISABLED_TheNextTestsGameKeepsItsPreferencesThroughARestart"));
}

// A list closed late in one game's run would, if its frame were kept, stand for a key used in the next game's
// first frames, and Back on its menu would ask nothing.

TEST(InOneProcessSteps, DISABLED_AGameClosesAListLateInItsRun) {
    GameDriver game;
    game.EnterAsGuest();
    game.Click("SettingBtn");
    game.WaitFor("resolutionDropdown");
    game.Run(20);
    const auto list = game.Find("resolutionDropdown")->GetComponent<engine::Dropdown>();
    list->Open();
    game.Frames(1);
    list->Close();
}

TEST(InOneProcessSteps, DISABLED_TheNextGameAsksToQuitFromItsMenu) {
    GameDriver game;
    game.EnterAsGuest();
    game.Run(0.5);
    game.Press(engine::Key::Escape);
    game.WaitFor("Alert");
}

TEST(InOneProcess, AGameAfterOneThatClosedAListLateStillAsksToQuitFromItsMenu) {
    EXPECT_TRUE(PassInOneProcess("InOneProcessSteps.DISABLED_AGameClosesAListLateInItsRun:"
                                 "InOneProcessSteps.DISABLED_TheNextGameAsksToQuitFromItsMenu"));
}

TEST(InOneProcess, AGuardFailsWhereAStepThatItNamesDidNotRun) {
    EXPECT_FALSE(PassInOneProcess("InOneProcessSteps.DISABLED_ATestSetsTheLanguageBackAfterItsGameHasGone:"
                                  "InOneProcessSteps.DISABLED_AStepThatIsNoLongerThere"));
    EXPECT_FALSE(PassInOneProcess("NoSuchSteps.*"));
}

// Every dialog dims the screen alike however the player roamed before, in a game of its own after the roam.
TEST(InOneProcess, DialogsDimAlikeInAGameAfterARoamThroughTheWholeGame) {
    EXPECT_TRUE(PassInOneProcess("RandomPlayer.*:Dialogs.DimWhatIsBelowThemAlike"));
}

} // namespace
