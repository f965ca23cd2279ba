#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/ui/RectTransform.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

using engine::Rect;

/// How far from the middle of a round mark its dark icon reaches, as a share of the mark's side. The disc
/// around the icon is light, and only the inner part of it is looked at, clear of its rim and its glow.
float IconReach(const engine::Picture& shot, const Rect& mark) {
    const Vec2 middle = mark.Center();
    const float side = mark.width, inner = side * 0.4f;
    float reach = 0;
    for (int y = static_cast<int>(middle.y - inner); y <= static_cast<int>(middle.y + inner); ++y)
        for (int x = static_cast<int>(middle.x - inner); x <= static_cast<int>(middle.x + inner); ++x) {
            const float distance = glm::length(Vec2(x, y) - middle);
            const engine::Rgba pixel = shot.At(x, y);
            if (distance <= inner && pixel.r + pixel.g + pixel.b < 240) reach = std::max(reach, distance);
        }
    return reach / side;
}

TEST(TouchControls, TheWholeScreensMarksKeepTheShapesOfTheirIconsWhileHeld) {
    LevelDriver game({.form = engine::Form::Phone});
    game.Play(HandMadeLevel{.length = 400});
    const Vec2 screen = game.GetEngine().Capture().Size();
    for (const auto& [mark, finger] : {std::pair("JumpMark", Vec2(screen.x * 0.75f, screen.y * 0.6f)),
                                       std::pair("AttackMark", Vec2(screen.x * 0.25f, screen.y * 0.6f))}) {
        const Rect place = engine::RectTransform::Of(*game.Find(mark))->ScreenRect();
        const float up = IconReach(game.GetEngine().Capture(), place);
        game.Post(engine::FingerEvent{1, finger});
        game.Frames(2);
        const engine::Picture shot = game.GetEngine().Capture();
        const float held = IconReach(shot, place);
        engine::Files::Replace(engine::test::PicturePath(fmt::format("hollowmere_touch_held_{}.png", mark)),
                               shot.EncodePng());
        game.Post(engine::FingerEvent{1, finger, false});
        game.Frames(2);
        EXPECT_GT(up, 0.15f) << mark << ": the icon shows";
        EXPECT_GT(held, up * 0.8f) << mark << ": the held icon is as large as its own, not a dot";
    }
}

} // namespace
} // namespace Script
