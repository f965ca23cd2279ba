/*
 * Puts trigger blocks into a level and checks when each takes effect as the runner reaches it, and
 * what a stop restores. Each test builds its own game, places blocks, then starts the run. Effects
 * are read from outside: a shake as the camera container leaving the zero position, a sound as its
 * source playing, a zoom as the height of the view.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/TextRenderer.h"
#include "objects/BuildingGame.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {
namespace {

using testing::ElementsAre;

constexpr int kColour = 80, kShake = 81, kZoom = 82, kRacingPace = 86, kChime = 88, kHint = 92;

TEST(TriggerBlocks, ColourSpeedSoundAndShakeActOnceInEachRun) {
    BuildingGame game;
    constexpr Color kBefore{1, 0, 0, 1}, kAhead{0, 1, 0, 1};
    game.Put(kColour, {0, 8})->Record<ColorBlockData>().currentColor = kBefore;
    game.Put(kColour, {18, 8})->Record<ColorBlockData>().currentColor = kAhead;
    game.Put(kRacingPace, {20, 9});
    game.Put(kShake, {22, 9});
    const auto chime =
        game.Put(kChime, {12, 2})->GetContent()->Find("target")->GetComponent<engine::AudioSource>();
    List<Color> colours;
    // Keeps just the two colours set above and drops repeats, so other colours sent on the way do
    // not disturb the expected order.
    game.Levels().BackgroundColorToEvent += [&](Color colour) {
        if ((colour == kBefore || colour == kAhead) && (colours.empty() || colours.back() != colour))
            colours.push_back(colour);
    };

    for (int run = 0; run < 2; ++run) {
        game.StartTest();
        EXPECT_EQ(game.Runner().GetHorizontalSpeed(), 10);
        int chimes = 0;
        bool sounding = false;
        game.WaitUntil("the view shakes", [&] {
            // Counts starts, not frames: silent, playing, playing, silent gives one. The next line
            // clears the flag once the sound ends, so a second start would count too.
            if (chime->IsPlaying() && !std::exchange(sounding, true)) ++chimes;
            sounding = chime->IsPlaying();
            return game.View().GetCameraContainer()->Position() != Vec3();
        });
        EXPECT_EQ(chimes, 1);
        // The shake stands in column 22, whose middle is 22.5. The pace block in column 20 has
        // been passed by then, hence 14 instead of 10.
        EXPECT_NEAR(game.Feet().x, 22.5, 1);
        EXPECT_EQ(game.Runner().GetHorizontalSpeed(), 14);
        game.Run(1.5);
        game.StopTest();
    }
    EXPECT_THAT(colours, ElementsAre(kBefore, kAhead, kBefore, kAhead));
}

TEST(TriggerBlocks, AShakeActsAsTheRunnerComesIntoItFromEitherSide) {
    BuildingGame game(LevelMode::Free);
    game.Put(kShake, {4, 2});
    game.Put(kShake, {16, 2});
    int shakes = 0;
    bool shaking = false;
    const auto walkTo = [&](float x, engine::Key key) {
        // The condition also does the watching: it counts each change from still to shaking while
        // the key is held.
        game.HoldUntil(key, [&] {
            const bool now = game.View().GetCameraContainer()->Position() != Vec3();
            shakes += now && !std::exchange(shaking, now);
            shaking = now;
            return key == engine::Key::A ? game.Feet().x <= x : game.Feet().x >= x;
        });
        game.Run(0.5);
    };
    game.StartTest();
    game.Runner().SetPosition(10, 3);
    // Starts between the two shakes, at 4 and 16, and reaches neither.
    walkTo(9, engine::Key::A);
    EXPECT_EQ(shakes, 0);
    walkTo(3, engine::Key::A);
    EXPECT_EQ(shakes, 1);
    // Crosses column 4 again before entering 16 from the left, yet the total grows by just one.
    walkTo(17, engine::Key::D);
    EXPECT_EQ(shakes, 2);
}

TEST(TriggerBlocks, AZoomLastsUntilTheRunEndsAndARateOfZeroDoesNothing) {
    BuildingGame game(LevelMode::Free);
    game.Put(kZoom, {6, 2})->Record<CameraZoomingBlockData>().zoomingRate = 0;
    game.Put(kZoom, {10, 2})->Record<CameraZoomingBlockData>().zoomingRate = 2;
    const float editing = game.View().GetViewSize().y;
    game.StartTest();
    // Measured apart from the editing height, because the zoom is compared with the view in play
    // and the stop with the view before it.
    const float playing = game.View().GetViewSize().y;
    game.WalkTo(7);
    game.Run(2.5);
    EXPECT_EQ(game.View().GetViewSize().y, playing);
    game.WalkTo(11);
    game.Run(2.5);
    EXPECT_FLOAT_EQ(game.View().GetViewSize().y, playing / 2);
    game.StopTest();
    EXPECT_EQ(game.View().GetViewSize().y, editing);
}

TEST(TriggerBlocks, AHintShowsInPlayOnlyWhileThePlayerIsInItsArea) {
    BuildingGame game(LevelMode::Free);
    const auto hint = game.Put(kHint, {8, 2});
    const auto label = hint->GetContent()->GetComponentInChildren<engine::TextRenderer>();
    EXPECT_EQ(hint->Record<TextBlockData>().BlockText, label->GetText());
    game.StartTest();
    List<bool> shown;
    // Enters the area once from each side and leaves it both ways.
    for (const float x : {6, 9, 13, 9, 6}) {
        game.WalkTo(x);
        shown.push_back(label->IsEnabled());
    }
    EXPECT_THAT(shown, ElementsAre(false, true, false, true, false));
    game.StopTest();
    // The last walk left the label hidden, so it is the stop that shows it again.
    EXPECT_TRUE(label->IsEnabled());
}

} // namespace
} // namespace Script
