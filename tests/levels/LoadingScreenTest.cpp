#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/Device.h"
#include "engine/ui/Image.h"
#include "levels/files/LevelLimits.h"
#include "levels/stage/Background.h"
#include "levels/stage/ViewModule.h"
#include "shell/ui/PromptRotation.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

#include <thread>

namespace Script {
namespace {

/// A way to a level that opens it behind the loading screen: the steps up to the press, and the press.
struct Opening {
    std::string name;
    std::function<void(GameDriver&)> reach;
    std::function<void(GameDriver&)> press;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

/// Made in more loading frames than one, and all in the first view.
void InstallOwnLevel(GameDriver& game) {
    game.EnterAsGuest();
    HandMadeLevel level{.length = 40};
    for (int column = 3; column < level.length; ++column)
        for (int row = 2; row < 21; ++row) level.Put(LevelDriver::kStone, column, row);
    LevelDriver::Install(level);
    game.OpenOwnLevels();
}

const Opening kOpenings[] = {
    {"TheAdventure", [](GameDriver& game) { game.OpenAdventureMap(); },
     [](GameDriver& game) { game.Click("Level1/playObj"); }},
    {"OwnLevels", InstallOwnLevel, [](GameDriver& game) { game.ClickOnLevel("Run", "playBtn"); }},
    {"OnlineLevels",
     [](GameDriver& game) {
         game.EnterAsGuest();
         OpenFirstHouseLevel(game);
         ClickWhenAnswered(game, "PlayBtn1");
     },
     [](GameDriver& game) { ClickWhenAnswered(game, "startGameBtn"); }},
    {"TheEditor", InstallOwnLevel, [](GameDriver& game) { game.ClickOnLevel("Run", "editBtn"); }},
};

/// Drawn as in a window.
class BehindTheLoadingScreen : public testing::TestWithParam<Opening> {
protected:
    GameDriver game{app::Options{.drawsHeadless = true}};
};

TEST_P(BehindTheLoadingScreen, NoFrameFromThePressToTheLevelsFirstDecodesHereAndTheLanternStaysOnTheCard) {
    GetParam().reach(game);
    GetParam().press(game);
    // A level of the adventure or another player's waits for the server's leave first.
    game.WaitUntil("the loading screen", [] { return PromptRotation::IsShow(); });
    const Ptr<engine::Texture> lantern = SharedElement<PromptRotation>()->Icon->GetSprite()->texture;
    // From the press's own frame.
    int frames = 0, decodedHere = 0, lanternLetGo = 0;
    bool shown = false;
    game.WaitUntil("the level's first frame", [&] {
        if (shown) return true;
        ++frames;
        decodedHere += engine::Graphics::PicturesDecoded();
        if (PromptRotation::IsShow() && engine::gpu::Device::Get().HeldCopies(*lantern) == 0) ++lanternLetGo;
        shown = !PromptRotation::IsShow();
        return false;
    });
    EXPECT_EQ(decodedHere, 0) << "pictures decoded on the main thread in " << frames << " frames";
    EXPECT_EQ(lanternLetGo, 0) << "frames of the loading screen without its lantern on the card";
}

TEST_P(BehindTheLoadingScreen, NothingOfTheSceneIsDrawnWhileTheLevelIsMadeAndItsFirstFrameDrawsIt) {
    LevelManager& levels = LevelDriver::Levels();
    bool making = false, isMade = false;
    const Action<> begin = [&] { making = true; }, made = [&] { making = false, isMade = true; };
    levels.LevelPlayEvent += begin;
    levels.LevelEditEvent += begin;
    levels.LevelPlayInitedEvent += made;
    levels.LevelEditInitedEvent += made;
    GetParam().reach(game);
    GetParam().press(game);
    int framesMaking = 0, drawnWhileMaking = 0;
    game.WaitUntil("the level's first frame", [&] {
        if (making) {
            ++framesMaking;
            drawnWhileMaking += engine::Graphics::SceneDrawCalls() > 0 ? 1 : 0;
        }
        return isMade && !PromptRotation::IsShow();
    });
    levels.LevelPlayEvent -= begin;
    levels.LevelEditEvent -= begin;
    levels.LevelPlayInitedEvent -= made;
    levels.LevelEditInitedEvent -= made;
    ASSERT_GT(framesMaking, 0) << "the level was made within the frame of its press";
    EXPECT_EQ(drawnWhileMaking, 0) << "frames of " << framesMaking
                                   << " that drew the scene behind the loading screen";
    EXPECT_GT(engine::Graphics::SceneDrawCalls(), 0) << "the level's first frame";
}

/// The pictures that the main thread decodes from the click until a frame has drawn everything, and the
/// frames that were shown with pictures left out.
std::pair<int, int> DecodedHereAndShownPartly(GameDriver& game, std::string_view button) {
    game.Click(button);
    int decodedHere = 0, shownPartly = 0;
    game.WaitUntil("a whole frame", [&] {
        decodedHere += engine::Graphics::PicturesDecoded();
        if (engine::Graphics::AwaitsPictures() && !engine::Graphics::WithholdsFrame()) ++shownPartly;
        return !engine::Graphics::AwaitsPictures();
    });
    return {decodedHere, shownPartly};
}

TEST(DrawnEditorRun, NeitherTheRunNorTheReturnAfterALongOneDecodesHereOrShowsAFrameWithPicturesLeftOut) {
    GameDriver game(app::Options{.drawsHeadless = true});
    game.EnterAsGuest();
    HandMadeLevel ground{.length = 200};
    for (int column = 0; column < ground.length; ++column) ground.Put(LevelDriver::kStone, column, 6);
    LevelDriver::Install(ground);
    game.ClickOnLevel("Run", "editBtn").WaitForEditor();
    EXPECT_EQ(DecodedHereAndShownPartly(game, "EditorRunBtn"), std::pair(0, 0)) << "the run";
    // Long enough for the card to let go of the editor's pictures.
    game.Run(11);
    ASSERT_FALSE(game.IsShown("SaveLevelBtn")) << "the run ended by itself";
    EXPECT_EQ(DecodedHereAndShownPartly(game, "EditorRunBtn"), std::pair(0, 0)) << "the return";
}

INSTANTIATE_TEST_SUITE_P(, BehindTheLoadingScreen, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<Opening>& info) { return info.param.name; });

/// One's own level, with a backdrop of as many pixels as the editor's import takes: it is more than a frame
/// hands to the card, and its worker is done only after the level is made.
void InstallLevelWithTheLargestBackdrop(GameDriver& game) {
    game.EnterAsGuest();
    HandMadeLevel level;
    const auto side = static_cast<int>(std::sqrt(static_cast<double>(LevelLimits::kPicturePixels)));
    level.backdrop = engine::Picture({side, side}, {40, 50, 90, 255}).EncodePng();
    LevelDriver::Install(level);
    game.OpenOwnLevels();
}

const Opening kOpeningsOfTheLargestBackdrop[] = {
    {"Play", InstallLevelWithTheLargestBackdrop,
     [](GameDriver& game) { game.ClickOnLevel("Run", "playBtn"); }},
    {"Edit", InstallLevelWithTheLargestBackdrop,
     [](GameDriver& game) { game.ClickOnLevel("Run", "editBtn"); }},
};

using TheLargestBackdrop = BehindTheLoadingScreen;

TEST_P(TheLargestBackdrop, IsInTheLevelsFirstFrameAndNoFrameOnTheWayHandsTheCardMoreThanAFramesShare) {
    GetParam().reach(game);
    GetParam().press(game);
    game.WaitUntil("the loading screen", [] { return PromptRotation::IsShow(); });
    const auto backdrop = [] {
        return GameApplication::Current()
            .AppStage()
            ->GetContainer<ForeBackgroundContainer>()
            ->GetBackground();
    };
    std::int64_t most = 0;
    int frames = 0;
    std::optional<bool> laidWhenShown;
    bool startedCovered = false;
    // And the frames just after, in which a backdrop laid late would be handed over.
    game.WaitUntil("the level's first frames", [&] {
        ++frames;
        most = std::max(most, engine::Graphics::PicturePixelsHanded());
        startedCovered = startedCovered || (PromptRotation::IsShow() && LevelDriver::Levels().IsLevelStarted);
        if (!laidWhenShown && !PromptRotation::IsShow()) laidWhenShown = backdrop()->IsLaid();
        return laidWhenShown && backdrop()->IsLaid() && frames > 30;
    });
    EXPECT_TRUE(*laidWhenShown) << "the loading screen went before the backdrop was laid";
    EXPECT_LE(most, 2 * engine::Graphics::kPicturePixelsAFrame) << "pixels handed to the card in one frame";
    EXPECT_FALSE(startedCovered) << "the count ran out behind the loading screen, " << frames << " frames";
    ASSERT_FALSE(backdrop()->GetContent()->GetComponentsInChildren<engine::SpriteRenderer>().empty());
}

TEST_P(TheLargestBackdrop, IsDecodedWhileTheLevelIsMade) {
    GetParam().reach(game);
    LevelManager& levels = LevelDriver::Levels();
    // Its objects take a while to make, as a large level's do: as long as the picture takes to decode beside
    // them, however busy the machine, and two seconds more.
    bool slept = false;
    const Action<> slowly = [&] {
        if (std::exchange(slept, true)) return;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (CustomBackground::IsDecodingAhead() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(2));
    };
    bool made = false;
    const Action<> note = [&] { made = true; };
    levels.GetLocalLevelHandler()->LevelObjectLoadEvent += slowly;
    levels.LevelPlayInitedEvent += note;
    levels.LevelEditInitedEvent += note;
    GetParam().press(game);
    // Counted until the backdrop is laid, not until the loading screen goes, which also waits for the level's
    // other pictures, decoded on workers that a busy machine slows.
    int framesSinceMade = 0;
    std::optional<int> laidAfter;
    game.WaitUntil("the level's first frame", [&] {
        framesSinceMade += made ? 1 : 0;
        const Ptr<Background> backdrop =
            GameApplication::Current().AppStage()->GetContainer<ForeBackgroundContainer>()->GetBackground();
        if (made && !laidAfter && backdrop && backdrop->IsLaid()) laidAfter = framesSinceMade;
        return laidAfter && !PromptRotation::IsShow();
    });
    levels.GetLocalLevelHandler()->LevelObjectLoadEvent -= slowly;
    levels.LevelPlayInitedEvent -= note;
    levels.LevelEditInitedEvent -= note;
    ASSERT_TRUE(slept);
    // A frame to lay it, and one for each of its strips.
    EXPECT_LE(*laidAfter, 10) << "frames once the level was made before its backdrop was laid";
}

/// The backdrop's parts, each with the size that it is held at and the size that the present view draws it at
/// on the screen.
struct HeldPart {
    const engine::Texture* texture;
    Vec2 drawn;
};

Ptr<Background> TheBackdrop() {
    return GameApplication::Current().AppStage()->GetContainer<ForeBackgroundContainer>()->GetBackground();
}

std::vector<HeldPart> HeldParts() {
    const GameCamera& view = *GameApplication::Current().AppCamera();
    const float pixelsPerUnit = view.GetScreenPixelDimensions().y / view.GetViewSize().y;
    std::vector<HeldPart> parts;
    for (const Ref<engine::SpriteRenderer>& part :
         TheBackdrop()->GetContent()->GetComponentsInChildren<engine::SpriteRenderer>())
        parts.push_back(
            {part->GetSprite()->texture.Get(), Vec2(part->WorldBounds().extents) * 2.0f * pixelsPerUnit});
    return parts;
}

void PlayOrEditWithTheLargestBackdrop(GameDriver& game, const Opening& opening) {
    opening.reach(game);
    opening.press(game);
    int frames = 0;
    game.WaitUntil("the level's first frames", [&] {
        frames += !PromptRotation::IsShow() && TheBackdrop() && TheBackdrop()->IsLaid();
        return frames > 10;
    });
    // The level opens in a play's view, or in the editor's farther one.
    GameApplication::Current().AppCamera()->SetViewSize(RequireModule<ViewModule>().GetPlayCameraSize());
    game.Frames(3);
}

TEST_P(TheLargestBackdrop, IsHeldNoLargerThanAPlayDrawsItAndKeepsNoPixelsThatTheCardHolds) {
    PlayOrEditWithTheLargestBackdrop(game, GetParam());
    int onTheCard = 0;
    std::size_t kept = 0;
    const std::vector<HeldPart> parts = HeldParts();
    ASSERT_FALSE(parts.empty());
    for (const auto& [texture, drawn] : parts) {
        EXPECT_LE(texture->Width(), std::ceil(drawn.x) + 1)
            << "held of " << texture->Width() << " by " << texture->Height() << ", drawn " << drawn.x
            << " by " << drawn.y;
        EXPECT_LE(texture->Height(), std::ceil(drawn.y) + 1);
        if (engine::gpu::Device::Get().HeldSize(*texture) != engine::Vec2i()) {
            ++onTheCard;
            kept += texture->PixelBytesKept();
        }
    }
    EXPECT_GT(onTheCard, 0) << "of " << parts.size() << " parts";
    EXPECT_EQ(kept, 0u) << "bytes of pixels kept that the card holds";
}

TEST_P(TheLargestBackdrop, IsReadAgainLargerOnceTheViewComesCloserAndUntilThenShowsWhatItHolds) {
    PlayOrEditWithTheLargestBackdrop(game, GetParam());
    const std::vector<HeldPart> before = HeldParts();
    // As the editor's closest view, or a block that zooms the camera in.
    GameCamera& view = *GameApplication::Current().AppCamera();
    view.SetLevel(view.GetConfig()->ZoomSizeList.Count());
    ASSERT_LT(view.GetViewSize().y, 2 * RequireModule<ViewModule>().GetPlayCameraSize());
    EXPECT_EQ(HeldParts().front().texture, before.front().texture)
        << "the parts show what they hold meanwhile";
    game.WaitUntil("the backdrop is read again",
                   [&] { return HeldParts().front().texture != before.front().texture; });
    const std::vector<HeldPart> after = HeldParts();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [texture, drawn] : after) {
        // The file's own size bounds it.
        EXPECT_GE(texture->Height(), std::min(std::floor(drawn.y) - 1, 4096.0f));
        EXPECT_LE(texture->Height(), std::ceil(drawn.y) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, TheLargestBackdrop, testing::ValuesIn(kOpeningsOfTheLargestBackdrop),
                         [](const testing::TestParamInfo<Opening>& info) { return info.param.name; });

} // namespace
} // namespace Script
