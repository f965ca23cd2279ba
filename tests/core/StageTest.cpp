/*
 * Checks the stage and its camera together: how points map to cells, how the view is held inside
 * its area, what is drawn, and how the camera follows a runner or shakes. Many expected numbers
 * follow from the starting view, 1280 by 720 pixels at 72 pixels to a cell, which makes it 10
 * cells high and about 17.8 wide. The camera's position is the middle of the view, so its limits
 * lie half a view inside the edges of the area. Tests of motion fix the runner's position by hand
 * and then run a known time or number of frames.
 */
#include "core/stage/Stage.h"

#include "core/application/CoreException.h"
#include "core/camera/GameCamera.h"
#include "core/stage/StageGizmosMusicProgressBar.h"
#include "core/stage/StageGizmosPreLocate.h"
#include "core/stage/StageGizmosRefGrid.h"
#include "core/stage/StageGizmosTrack.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "support/Framework.h"

namespace ZemCore::test {
namespace {

using engine::Rgba;
using StageTest = FrameworkTest;

TEST_F(StageTest, PointsBecomeCells) {
    // Below zero the fraction is cut off and one is subtracted, so -0.25 gives -1, and a whole -1
    // gives -2 just as -1.5 does. Zero itself stays 0.
    for (const auto& [x, column] : {std::pair(2.999f, 2), {0.0f, 0}, {-0.25f, -1}, {-1.0f, -2}, {-1.5f, -2}})
        EXPECT_EQ(stage->GetRefGridPointByWorldPosition({x, 3}), Vec2(column, 3)) << x;
    // Pixel 221 divided by 72 is 3.07 and pixel 149 is 2.07, hence cell (3, 2).
    EXPECT_EQ(stage->GetRefGridPointAtScreenPoint({72 * 3 + 5, 72 * 2 + 5}), Vec3(3, 2, 0));
    // The result is the middle of the cell, and z passes through unchanged.
    EXPECT_EQ(stage->GetGridPositionAtPosition({3.2f, 7.9f, -4}), Vec3(3.5f, 7.5f, -4));
    // Row 2 is the first that can be edited, and column 3000 already lies outside.
    EXPECT_TRUE(stage->IsPointInStageEditArea({0, 2}));
    EXPECT_FALSE(stage->IsPointInStageEditArea({0, 1}) || stage->IsPointInStageEditArea({3000, 2}));
}

TEST_F(StageTest, ADragStopsAtTheEdgesOfTheViewArea) {
    const float width = camera->GetViewSize().x;
    // The cases build on one another, as the view stays where the last drag left it. From corner
    // (3, 2), a drag by (-5, 1) stops at x = 0 but still rises to y = 3. The last one stops with
    // the right edge at 100.
    const std::pair<Vec2, Vec2> drags[] = {
        {{-3, 0}, {0, 0}}, {{3, 2}, {3, 2}}, {{-5, 1}, {0, 3}}, {{500, 500}, {100 - width, 10}}};
    for (const auto& [delta, corner] : drags) {
        stage->Drag(delta);
        EXPECT_LT(glm::distance(camera->GetViewBounds().Min(), corner), 1e-4) << delta.x;
    }
    stage->SetColumnCount(10'000);
    EXPECT_EQ(stage->GetViewArea().width, 3000);

    // The area is only 4 wide, narrower than the view, so there is no room to drag. The view is
    // centred on it instead: 2 + 4 / 2 = 4.
    stage->ResetViewArea(2, 0, 4, 20);
    stage->Drag({9, 0});
    EXPECT_EQ(camera->GetPosition().x, 4);
}

TEST_F(StageTest, TheViewStaysInItsAreaWhenItIsZoomedOrTheWindowIsResized) {
    camera->SetLevel(5);
    camera->SetLevel(6);
    EXPECT_EQ(camera->GetViewSize().y, 14);
    EXPECT_LT(glm::length(camera->GetViewBounds().Min()), 1e-4);

    engine::Display::SetSize({2100, 700});
    Frames();
    // The height of 14 is kept and the width follows the window: 14 * 2100 / 700 = 42.
    EXPECT_EQ(camera->GetViewSize(), Vec2(42, 14));
    EXPECT_LT(glm::length(camera->GetPositionFromScreenPoint({0, 0})), 1e-4);
}

TEST_F(StageTest, CrossedClippingPlanesAreRefused) {
    // Equal planes are refused already, not just ones in the wrong order.
    config->GameCameraConfigData->ClippingPlaneNear = config->GameCameraConfigData->ClippingPlaneFar;
    EXPECT_THROW(Make<GameCamera>(application.Get(), config->GameCameraConfigData, nullptr), CoreException);
}

TEST_F(StageTest, TheGridTheObjectsAndTheMarkersAreDrawn) {
    stage->GetGizmos<StageGizmosRefGrid>()->SetRefGridVisible(true);
    // The view now begins at x = 40 and ends near 57.8, so column 57 is the last one in sight, and
    // only in part.
    stage->Drag({40, 0});
    Place(kSmall, {43.5f, 2.5f});
    Place(kLarge, {47, 3});
    stage->GetGizmos<StageGizmosPreLocate>()->DrawLocation({{.Point = {50, 5}}});
    Frames();

    const engine::Picture picture = GetEngine().Capture();
    // The brightest pixel around a point, since a hairline may fall on either side of it.
    const auto around = [&](Vec2 point) {
        const engine::Vec2i pixel = camera->GetScreenPointFromWorldPosition({point, 0});
        Rgba best;
        // Starting one pixel lower on both axes puts the wanted pixel in the middle of the patch.
        // Brightness is judged by green and blue alone.
        const engine::Picture patch = picture.Cropped(pixel - 1, {3, 3});
        for (const Rgba& color : patch.Pixels())
            if (color.g + color.b > best.g + best.b) best = color;
        return best;
    };
    EXPECT_EQ(around({43.5f, 2.5f}), Rgba(0x3F, 0xD9, 0xC4, 255));
    EXPECT_EQ(around({47, 3}), Rgba(0xFF, 0xC2, 0x47, 255)) << "the grid lies behind the objects";
    EXPECT_EQ(around({50.5f, 5.5f}), Rgba(0, 0, 255, 255));
    EXPECT_GT(around({55.5f, 2}).g, 120) << "the ground line";
    EXPECT_GT(around({57, 7.5f}).b, 60) << "the last column in view";
    // The middle of a cell has no blue, which shows that the value before it came from a grid
    // line.
    EXPECT_EQ(around({56.5f, 7.5f}).b, 0);
}

TEST_F(StageTest, ThePlayLineMovesEachStepAndTheTrackSkipsStandingStill) {
    const auto line = stage->GetGizmos<StageGizmosMusicProgressBar>();
    const auto track = stage->GetGizmos<StageGizmosTrack>();
    const auto object = Place(kSmall, {1, 3});
    line->Start(20, 4, 6);
    track->StartTrack(object);
    Run(1);
    line->Stop();
    object->SetPosition(2, 3);
    Run(1);
    // After one second the line is at 4 + 6 = 10. It stays there through the second Run, because
    // Stop came in between.
    EXPECT_NEAR(line->GetPosition().x, 10, 0.13);
    // The list opens with a zero entry. Two seconds of running then add one entry per distinct
    // position, placed 0.5 below the object's own y.
    EXPECT_THAT(track->GetTrackList(), testing::ElementsAre(Vec3(), Vec3(1, 2.5f, -5), Vec3(2, 2.5f, -5)));
}

struct Runner : IMove {
    void Move(Vec2) override {}
    void MoveTo(Vec2) override {}
    float GetVerticalSpeed() const override { return 0; }
    float GetHorizontalSpeed() const override { return 8; }
    float GetCurrentHorizontalSpeed() const override { return 0; }
    Vec3 GetSize() const override { return Vec3(1); }
    Vec3 GetPosition() const override { return {position, 0}; }

    Vec2 position{2, 5};
};

TEST_F(StageTest, TheCameraWaitsForTheRunnerAndThenScrollsWithoutIt) {
    Runner runner;
    camera->StartFollow(&runner);
    Run(0.5);
    EXPECT_FALSE(camera->GetIsStartMove());

    runner.position.x = 6.4f;
    WaitUntil("the camera starts", [&] { return camera->GetIsStartMove(); });
    // The left edge starts from 6.4 + 0.16 - 6.5 = 0.06 and has already moved on by one frame, 8 /
    // 60, to about 0.193.
    EXPECT_NEAR(camera->GetViewBounds().x, 6.4 + 0.16 - 6.5 + 8.0 / 60, 1e-4);
    const float start = camera->GetPosition().x;
    // The runner stays at 6.4 while the camera moves on by 8. The second after Pause must add
    // nothing.
    Run(1);
    camera->Pause();
    Run(1);
    EXPECT_NEAR(camera->GetPosition().x, start + 8, 1e-3);
}

TEST_F(StageTest, TheCameraKeepsTheRunnerBetweenItsBands) {
    struct Case {
        float cameraY, runnerY, expected;
    };
    // One frame lasts 0.02 seconds. A runner 0.5 away moves nothing, 2 away moves the camera by
    // 0.01, and 2.6 away by 0.1. Far ones carry it to its limits, 5 and 15, which are half a view
    // inside an area 20 high.
    const Case cases[] = {{5, 5.5f, 5},   {5, 7, 5.01f},    {5, 7.6f, 5.1f}, {5, 40, 15},
                          {10, 8, 9.99f}, {10, 7.4f, 9.9f}, {10, -3, 5}};
    Runner runner;
    camera->StartFollow(&runner);
    SetFrameRate(50);
    Frames(2);
    for (const Case& given : cases) {
        // Each case sets the camera's height anew, since the one before has moved it, and then
        // runs a single frame.
        camera->MoveTo({camera->GetPosition().x, given.cameraY});
        runner.position.y = given.runnerY;
        Frames();
        EXPECT_NEAR(camera->GetPosition().y, given.expected, 1e-4) << given.runnerY;
    }
}

TEST_F(StageTest, FollowingAgainBeforeTheViewScrollsEasesNoFaster) {
    Runner runner;
    // As a replay does while the runner has not yet reached the line at which the view starts.
    camera->StartFollow(&runner);
    // Were the easing applied once per call, the frame below would move the camera by 0.02 and not
    // by 0.01.
    camera->StartFollow(&runner);
    SetFrameRate(50);
    Frames(2);
    camera->MoveTo({camera->GetPosition().x, 5});
    runner.position.y = 7;
    Frames();
    EXPECT_NEAR(camera->GetPosition().y, 5.01f, 1e-4);
}

TEST_F(StageTest, AShakeMovesTheHolderAndEndsAtRest) {
    const Vec3 position = camera->GetPosition();
    camera->Shake(1, 0.5f, 0.1f);
    // The offset is there as soon as Shake returns, before any frame. It sits on the container, so
    // the camera's own position stays as it was.
    EXPECT_NE(camera->GetCameraContainer()->Position(), Vec3());
    Run(1);
    EXPECT_EQ(camera->GetCameraContainer()->Position(), Vec3());
    EXPECT_EQ(camera->GetPosition(), position);
}

} // namespace
} // namespace ZemCore::test
