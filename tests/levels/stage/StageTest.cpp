/*
 * Drives the level editor and checks what surrounds the level: backgrounds, ground, ruler, grid,
 * effects, camera shake and colour. Each test starts its own EditingGame, acts through its
 * modules, view or buttons, and then measures the scene by renderer bounds, ray casts or screen
 * rectangles. Results that need frames or a worker thread are waited for before they are read. The
 * helpers look the scene up afresh at each call, so they keep working after a background has been
 * replaced.
 */
#include "core/stage/Stage.h"
#include "editor/EditingGame.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/Background.h"
#include "levels/stage/BackgroundController.h"
#include "levels/stage/BackgroundItem.h"
#include "levels/stage/EffectModule.h"
#include "levels/stage/StageModule.h"
#include "physics/EffectManager.h"
#include "physics/settings/BeatSettings.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/BackgroundUIConfigData.h"
#include "support/Allocations.h"

#include <set>
#include <thread>

namespace Script {
namespace {

using engine::Renderer;

Ref<SceneObject> BackgroundContent() {
    return GameApplication::Current()
        .AppStage()
        ->GetContainer<ForeBackgroundContainer>()
        ->GetBackground()
        ->GetContent();
}

/// Whether a layer's pictures together span the view's width.
bool SpansView(const BackgroundItem& layer) {
    // Sweeps from the view's left edge. In a view from 0 to 20, pictures at 0..12 and 10..22 carry
    // the reach to 12, then 22, and pass; if the second lay at 13..25, the gap would hold the
    // reach at 12. With no pictures the reach stays at the left edge and the answer is false.
    const Rect view = EditingGame::View().GetViewBounds();
    List<Ref<Renderer>> pictures = layer.Owner()->GetComponentsInChildren<Renderer>();
    // The sweep needs the left edges in order: a picture met before the one that leads up to it
    // would be skipped for good.
    std::ranges::sort(pictures, {},
                      [](const Ref<Renderer>& picture) { return picture->WorldBounds().Min().x; });
    float reached = view.x;
    for (const Ref<Renderer>& picture : pictures)
        if (picture->WorldBounds().Min().x <= reached)
            reached = std::max(reached, picture->WorldBounds().Max().x);
    return reached >= view.Max().x;
}

// Casts from z -20 with a reach of 40 and asks for the Ground layer alone, so things on other
// layers do not count as solid.
bool IsSolid(Vec2 point) {
    return engine::Physics::RaycastFirst({{point, -20}}, 40, {engine::Layers::Mask({"Ground"})}).has_value();
}

TEST(Stage, EveryLayerOfEveryBackgroundKeepsCoveringAMovingView) {
    EditingGame game;
    const Vec3 start = game.View().GetPosition();
    for (const auto& row : DataConfigManager::GetInstance()->GetBackgroundUIData()->backgroundDatas) {
        // The steps below add up within a row, so each background must begin again from the same
        // place.
        game.View().MoveTo(start);
        game.Levels().CreateBackground(row->ResourceId, {});
        const auto controller = BackgroundContent()->GetComponent<BackgroundController>();
        EXPECT_EQ(game.Levels().BackgroundColor, controller->InitColor);
        for (const float move : {3.0f, 17.0f, 41.0f, 900.0f, -35.0f, -700.0f}) {
            // The view and the controller get the same step, as the layers are moved by the
            // controller and not by the view itself.
            game.View().Move({move, 0});
            controller->PlayMove({move, 0, 0}, false);
            for (const auto& layer : BackgroundContent()->GetComponentsInChildren<BackgroundItem>())
                EXPECT_TRUE(!layer->IsLoopX || SpansView(*layer))
                    << row->Info << " " << layer->Owner()->Name() << " " << move;
        }
    }
}

TEST(Stage, ACustomBackgroundIsDecodedAsideAndTilesItsPictureWithinBounds) {
    EditingGame game;
    LevelSourceHandler().SaveImage(engine::Picture({400, 1200}).EncodePng(), "background/tall");
    const auto layersAt = [&](float scale) {
        const auto info = Make<BackgroundInfo>();
        info->Scale = scale;
        info->HSpeed = 0.4f;
        info->ImageName = {"tall"};
        // On the second and third call the earlier layers must be gone when this returns, or the
        // check for emptiness below would find them.
        game.Levels().CreateBackground(1009, info);
        const auto layers = [] { return BackgroundContent()->GetComponentsInChildren<BackgroundItem>(); };
        // The picture is decoded aside: never within the call that builds the background.
        EXPECT_TRUE(layers().empty());
        game.WaitUntil("the picture has been decoded", [&] { return !layers().empty(); });
        return layers();
    };
    const auto layers = layersAt(1);
    // Ten views make 150 units, and 150 / 12 is 12.5, which takes 13 rows.
    EXPECT_EQ(layers.Count(), 13) << "ten views of 15 units, in rows of 12";
    // Half of the HSpeed of 0.4 given above.
    EXPECT_FLOAT_EQ(layers.back()->speedMutil, 0.2f);
    EXPECT_TRUE(SpansView(*layers.back()));

    // At this scale a row would be 12 * 0.002 = 0.024 units high and 150 units would take 6250 of
    // them, so the count has to be capped.
    EXPECT_LE(layersAt(0.002f).Count(), 128);
    // Announced ahead of the call that raises it. A scale of zero gives no size to tile by, yet
    // one layer must still come.
    game.ExpectError("Render is error");
    EXPECT_EQ(layersAt(0).Count(), 1);
}

TEST(Stage, ALargeBackdropsWorkerHoldsNoMoreThanItsStripsAndHandsThemOverWhole) {
    if (!engine::test::AllocationsAreCounted()) GTEST_SKIP() << "allocations are not counted";
    EditingGame game;
    // Too large for one frame to hand to the card, so laid in strips, and held smaller than its own size.
    engine::Picture picture({4096, 4096});
    // Dividing by 16 maps 0..4095 onto 0..255, so the colour values fit their bytes without
    // wrapping.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>(y / 16), 90,
                                255};
    const Bytes file = picture.EncodePng();
    picture = {};
    LevelSourceHandler().SaveImage(file, "background/largest");
    const auto info = Make<BackgroundInfo>();
    info->ImageName = {"largest"};

    // This thread waits, so what is taken meanwhile is the worker's.
    const std::ptrdiff_t before = engine::test::ProcessBytesInUse();
    // The result is dropped on purpose: the call starts the peak afresh, so that building and
    // encoding the picture above does not count.
    engine::test::TakeProcessPeakBytesInUse();
    CustomBackground::DecodeAhead(info);
    while (CustomBackground::IsDecodingAhead()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::ptrdiff_t peak = engine::test::TakeProcessPeakBytesInUse() - before;

    game.Levels().CreateBackground(1009, info);
    const auto strips = [] { return BackgroundContent()->GetComponentsInChildren<engine::SpriteRenderer>(); };
    game.WaitUntil("the backdrop is laid", [&] { return !strips().empty(); });
    // The layer is tiled with copies that share the strips' textures.
    std::set<const engine::Texture*> textures;
    // The set keeps one entry per texture, so tiled copies do not add to the sum below.
    for (const Ref<engine::SpriteRenderer>& strip : strips())
        textures.insert(strip->GetSprite()->texture.Get());
    std::ptrdiff_t held = 0;
    // Counts four bytes to a pixel.
    for (const engine::Texture* texture : textures)
        held += std::ptrdiff_t{texture->Width()} * texture->Height() * 4;
    ASSERT_GT(textures.size(), 1u);
    ASSERT_LT(held, std::ptrdiff_t{4096} * 4096 * 4) << "held at its own size";
    // Leaves room for the file, the strips and an eighth more: with 32 MiB of strips, the file
    // plus 36 MiB. The size is cast so that both sides are signed.
    EXPECT_LT(peak, std::ptrdiff_t(file.size()) + held + held / 8)
        << "bytes at once, for strips of " << held << " and a file of " << file.size();
}

TEST(Stage, TheGroundStaysUnderATestRunAndGoesWithIt) {
    EditingGame game;
    game.Levels().SetEditPoint({3, 2});
    // Shows that the ground found later comes from the test run and was not there before.
    EXPECT_FALSE(IsSolid({5.5f, 1.5f}));
    game.Levels().PlayEditLevel(true);
    for (int second = 0; second < 8; ++second) {
        game.Run(1);
        const Rect view = game.View().GetViewBounds();
        // Samples one point per column, from the edit point's x of 3 or the view's left edge,
        // whichever is further right. The 0.01 keeps the samples off the exact border between
        // columns.
        for (float x = std::max(view.x, 3.0f) + 0.01f; x < view.Max().x; ++x)
            ASSERT_TRUE(IsSolid({x, 1.5f})) << x;
    }
    // Without this, a run that stood still would pass the loop above.
    EXPECT_GT(game.View().GetPosition().x, 50);
    EXPECT_FALSE(IsSolid({-0.5f, 5})) << "only a Free level has a start wall";

    // Read before the run is ended, since ending it may move the view.
    const float x = game.View().GetPosition().x;
    game.Levels().PlayEditLevel(false);
    EXPECT_FALSE(IsSolid({x, 1.5f}));
}

// The wall is probed low and high at x -0.5, where the test above finds nothing in the default
// mode.
TEST(Stage, AFreeLevelHasAWallAndGroundToItsEnd) {
    EditingGame game(LevelMode::Free);
    game.Levels().PlayEditLevel(true);
    EXPECT_TRUE(IsSolid({-0.5f, 2.2f}));
    EXPECT_TRUE(IsSolid({-0.5f, 31}));
    EXPECT_TRUE(IsSolid({2990.5f, 1.5f}));
}

TEST(Stage, TheRulerCountsEveryTenColumnsFromInsideTheLevel) {
    EditingGame game;
    const Ref<SceneObject> ruler = game.Find("LevelLength");
    ASSERT_TRUE(ruler);
    const auto labels = ruler->GetComponentsInChildren<engine::TextRenderer>();
    ASSERT_GT(labels.size(), 2u);
    // The third label, at index 2, must read "2" and start at an x from 20 up to but not including
    // 21. This relies on the labels being returned from left to right.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const engine::Bounds box = labels[i]->WorldBounds();
        EXPECT_EQ(labels[i]->GetText(), std::to_string(i));
        // Each number reads from its own column on, the first one whole inside the level.
        EXPECT_GE(box.Min().x, static_cast<float>(i) * 10) << i;
        EXPECT_LT(box.Min().x, static_cast<float>(i) * 10 + 1) << i;
    }
}

TEST(Stage, TheRulerStandsWholeAboveThePaletteAndLeavesTestRunsAlone) {
    // std::pair turns both string literals into plain pointers, so the two entries share one type
    // despite their different lengths.
    for (const auto [form, bar] : {std::pair(engine::Form::Desktop, "PCSourceListPanel/scrollRect/Bar"),
                                   std::pair(engine::Form::Phone, "MobileSourceListPanel")}) {
        EditingGame game(LevelMode::Parkour, form);
        const auto shown = [&] {
            const Ref<engine::Camera> camera = engine::Camera::Main();
            List<Rect> numbers;
            // Looked up at each call, so a ruler that is absent and one whose labels are all
            // switched off both give an empty list.
            const Ref<SceneObject> ruler = game.Find("LevelLength");
            if (!ruler) return numbers;
            for (const auto& label : ruler->GetComponentsInChildren<engine::TextRenderer>()) {
                if (!label->IsEnabled()) continue;
                const engine::Bounds box = label->WorldBounds();
                numbers.push_back(
                    Rect::FromMinMax(camera->WorldToScreen(box.Min()), camera->WorldToScreen(box.Max())));
            }
            return numbers;
        };
        for (const bool farther : {false, true}) {
            if (farther) {
                // The second pass repeats the checks after the zoom key, when the numbers stand
                // elsewhere on the screen.
                game.Press(engine::Key::Minus);
                game.Run(0.2);
            }
            const Rect palette = engine::RectTransform::Of(*game.Find(bar))->ScreenRect();
            const List<Rect> numbers = shown();
            EXPECT_GE(numbers.size(), 2u) << bar << farther;
            for (const Rect& number : numbers) {
                // Screen y grows upwards here, so the number's lower edge must not fall below the
                // palette's top.
                EXPECT_GE(number.y, palette.Max().y) << bar << farther;
                EXPECT_GE(number.x, palette.x) << bar << farther;
                EXPECT_LE(number.Max().x, palette.Max().x) << bar << farther;
            }
        }
        game.Click("EditorRunBtn");
        game.Run(0.5);
        EXPECT_THAT(shown(), testing::IsEmpty()) << bar;
        // The same button ends the test run, and the numbers must then return.
        game.Click("EditorRunBtn");
        game.Run(0.5);
        EXPECT_FALSE(shown().empty()) << bar;
    }
}

TEST(Stage, ABlockOnTheRulersRowHidesItsNumber) {
    EditingGame game(LevelMode::Parkour, engine::Form::Phone);
    game.Run(0.2);
    const auto labels = game.Find("LevelLength")->GetComponentsInChildren<engine::TextRenderer>();
    ASSERT_GT(labels.size(), 1u);
    // Taken before the block is placed. Label 1 is used, the one that stands at column 10.
    const Vec3 number = labels[1]->WorldBounds().center;
    EditingGame::Pick(EditingGame::kBlock);
    // Flooring the centre gives the cell that holds it: (10.4, 1.3) becomes (10, 1).
    game.ClickCell(engine::Vec2i(glm::floor(Vec2(number))));
    // Guards the loop below, which would pass unchecked if the click had placed nothing.
    ASSERT_EQ(EditingGame::CentresOf(EditingGame::kBlock).size(), 1u);
    for (const auto& block : ObjectManager::GetInstance()->GetEditObjects())
        for (const auto& picture : block->GetContainer()->GetComponentsInChildren<engine::SpriteRenderer>())
            EXPECT_LT(picture->WorldBounds().center.z, number.z)
                << "the block is drawn in front of the number";
}

TEST(Stage, TheGridChoiceIsKeptForTheAccount) {
    EditingGame game;
    const std::string id = game.Levels().GetCurrentLevelId();
    // The second argument decides whether the choice is kept: the grid, passed true, stays hidden
    // after the restart, while the handle, passed false, is visible again.
    RequireModule<StageModule>().GridVisible(false, true);
    RequireModule<StageModule>().HandleVisible(false, false);

    game.Restart().EnterAsGuest();
    game.Open([&] { game.Levels().EditLevel(id); });
    // The module is fetched again, because the restart may have replaced the one used above.
    EXPECT_FALSE(RequireModule<StageModule>().GetGridVisible());
    EXPECT_TRUE(RequireModule<StageModule>().GetHandleVisible());
}

TEST(Stage, AnEffectIsReusedUntilTheLevelIsLeft) {
    EditingGame game;
    EffectModule& effects = RequireModule<EffectModule>();
    const auto dust = effects.PlayStageEffect(EffectDefine::JumpDust, {1, 1});
    // The same effect must come back, moved to the new point, and not a second one.
    EXPECT_EQ(effects.PlayStageEffect(EffectDefine::JumpDust, {7, 3}), dust);
    const Ref<SceneObject> object = dust->GetEffectObject();
    EXPECT_EQ(object->Position(), Vec3(7, 3, 0));
    EXPECT_TRUE(effects.PlayStageEffect(EffectDefine::DigEffect, {})->GetEffectObject());

    game.Levels().QuitEditLevel();
    // The reference is still held here; it turns false because leaving the level destroyed the
    // object.
    EXPECT_FALSE(object);
}

TEST(Stage, AShakeEndsAtRestAndAColourFadesToItsTarget) {
    EditingGame game;
    EffectManager::Shake(1, 0.1f, 3);
    EffectManager::ColorTo({1, 0, 0, 1}, 0.5f);
    // At 0.15 of the 0.5 the fade is under way, so green has not yet reached its target of 0.
    game.Run(0.15);
    EXPECT_NE(game.View().GetCameraContainer()->Position(), Vec3());
    EXPECT_GT(game.Levels().BackgroundColor.g, 0);
    // Brings the total to 0.75, past the end of the fade. Both checks are exact, so shake and fade
    // must land on their end values and not merely come close.
    game.Run(0.6);
    EXPECT_EQ(game.View().GetCameraContainer()->Position(), Vec3());
    EXPECT_EQ(game.Levels().BackgroundColor, (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace Script
