/*
 * Writes small drawings and folder settings into a temporary art folder, packs them, and checks
 * the sprites and textures that come out. Each call of Packed reads the folder as it is then, so a
 * test writes its files first.
 */
#include "engine/assets/Bundle.h"
#include "engine/render/Sprite.h"
#include "pack/Steps.h"
#include "support/EngineTest.h"

namespace pack {
namespace {

using namespace engine;

class ArtTest : public test::EngineTest {
protected:
    void Write(const std::string& name, std::string_view text) {
        Files::Replace(TempDir() / "art" / name, text);
    }
    Ptr<Bundle> Packed() {
        Project project(TempDir(), TempDir() / "cache");
        PackArt(project);
        return Bundle::FromEntries(project.resources.Entries());
    }
};

// The post takes its 10 pixels per unit from the folder above its own, so its view box of 10 by 20
// measures 1 by 2 units, while its own pivot wins over the folder's. The tile sets neither and
// takes both.
TEST_F(ArtTest, DrawingsShareAnAtlasAndTakeTheNearestSettings) {
    Write("props/folder.json", R"({"pixelsPerUnit": 10, "pivot": [0, 0]})");
    Write("props/deep/post.svg", R"(<svg viewBox="0 0 10 20" data-pivot="0.5 0" data-density="2">
        <defs><rect id="top" width="10" height="10"/></defs><use href="#top" y="10" fill="#F00"/></svg>)");
    Write("props/tile.svg", R"(<svg width="7" height="7"><rect width="7" height="7" fill="#00F"/></svg>)");
    Write("props/wall.svg", R"(<svg width="8" height="8" data-repeat="true"/>)");

    const Ptr<Bundle> bundle = Packed();
    const auto post = bundle->Load<Sprite>("props/deep/post"), tile = bundle->Load<Sprite>("props/tile");
    EXPECT_EQ(post->WorldSize(), Vec2(1, 2));
    EXPECT_EQ(post->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(tile->pivot, Vec2(0));
    EXPECT_EQ(post->texture, tile->texture);
    // A repeating drawing has a texture to itself, as its coordinates must span all of it.
    EXPECT_EQ(bundle->Load<Sprite>("props/wall")->Uv(), (Rect{0, 0, 1, 1}));

    const Picture atlas = post->texture->ReadBack();
    // Density 2 makes the post 20 by 40 texels, with rows counted from the bottom. The square is
    // moved to the drawing's lower half, so row 5 is red and row 35 is empty.
    EXPECT_EQ(atlas.At(post->rect.x + 5, post->rect.y + 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(atlas.At(post->rect.x + 5, post->rect.y + 35).a, 0);
    // Three texels outside the tile its edge colour must still go on, so that filtering there
    // picks up no gap.
    EXPECT_EQ(atlas.At(tile->rect.x - 3, tile->rect.y - 3), (Rgba{0, 0, 255, 255}))
        << "tiles must meet without a seam";
}

TEST_F(ArtTest, HalvedCopiesAreKeptUnlessNoDrawingOfTheTextureAsks) {
    Write("props/big.svg", R"(<svg width="800" height="8" data-reduced="false"/>)");
    Write("props/small.svg", R"(<svg width="8" height="8" data-reduced="false"/>)");
    Write("props/tile.svg", R"(<svg width="8" height="8"/>)");
    Write("screens/folder.json", R"({"reduced": false})");
    Write("screens/icon.svg", R"(<svg width="8" height="8"/>)");

    const Ptr<Bundle> bundle = Packed();
    // The sixth byte of a texture's entry says whether it keeps them.
    const auto reduced = [&](std::string_view texture) {
        return bundle->Read("texture", texture).value()[5];
    };
    // The wide drawing has its own texture and opts out alone. In the props atlas the tile does
    // not opt out, which keeps the copies for the small one too; on the screens the folder opts
    // out for its only drawing.
    EXPECT_EQ(reduced("props/big"), 0);
    EXPECT_EQ(reduced("atlases/props/1"), 1);
    EXPECT_EQ(reduced("atlases/screens/1"), 0);
}

TEST_F(ArtTest, WhatCannotBeDrawnFailsNamingTheFile) {
    // In turn: no size, an element left open, an element that is not supported, a paint that does
    // not exist, and a use that refers to itself.
    for (const char* svg :
         {R"(<svg/>)", R"(<svg width="8" height="8"><g></svg>)", R"(<svg width="8" height="8"><text/></svg>)",
          R"x(<svg width="8" height="8"><rect fill="url(#gone)"/></svg>)x",
          R"(<svg width="8" height="8"><use id="a" href="#a"/></svg>)"}) {
        Write("bad.svg", svg);
        EXPECT_THAT([&] { Packed(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("bad.svg"))) << svg;
    }
}

} // namespace
} // namespace pack
