#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

extern char** environ;

namespace {

/// Runs the tests of this program that the filter names, disabled ones too, one after the other in a process
/// of their own, as a whole run of the program does; what they printed is told if they fail.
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << engine::Files::ReadText(printed).value_or("");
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

// Every dialog dims the screen alike however the player roamed before, in a game of its own after the roam.
TEST(InOneProcess, DialogsDimAlikeInAGameAfterARoamThroughTheWholeGame) {
    EXPECT_TRUE(PassInOneProcess("RandomPlayer.*:Dialogs.DimWhatIsBelowThemAlike"));
}

} // namespace
