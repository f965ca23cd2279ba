#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace {

// Two tests that a whole run of the binary runs one after the other in one process.

TEST(InOneProcess, ATestSetsTheLanguageBackAfterItsGameHasGone) {
    {
        const GameDriver game;
    }
    engine::Localization::SetLanguage("en");
}

TEST(InOneProcess, TheNextTestsGameKeepsItsPreferencesThroughARestart) {
    GameDriver game;
    engine::Preferences::SetString("InOneProcess", "kept");
    game.Restart();
    EXPECT_EQ(engine::Preferences::GetString("InOneProcess"), "kept");
}

} // namespace
