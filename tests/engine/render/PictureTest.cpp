#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Picture, SurvivesEncodingRightWayUp) {
    Picture picture({16, 32}, {255, 0, 0, 255});
    picture.Paste(Picture({16, 16}, {0, 0, 255, 200}), {0, 16});

    EXPECT_TRUE(std::ranges::equal(Picture::Decode(picture.EncodePng()).Pixels(), picture.Pixels()));
    const Picture lossy = Picture::Decode(picture.EncodeJpeg());
    EXPECT_GT(lossy.At(8, 2).r, 240);
    EXPECT_GT(lossy.At(8, 30).b, 240);
}

TEST(Picture, ALargeOneKeptInBandsComesBackWholeAndTheRightWayUp) {
    Picture picture({1024, 1030});
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(y >> 8), static_cast<std::uint8_t>(255 - x % 7)};
    const Bytes entry = Texture::EncodeEntry(picture, {.reduced = true});
    EXPECT_TRUE(std::ranges::equal(Texture::FromEntry(entry)->ReadBack().Pixels(), picture.Pixels()));
    EXPECT_THROW(Texture::FromEntry(Bytes(entry.begin(), entry.begin() + entry.size() / 2))->ReadBack(),
                 Error);
}

TEST(Picture, RefusesDamagedAndOversizedFiles) {
    const Bytes png = Picture({64, 64}).EncodePng();
    Bytes huge = png;
    huge[17] = 0x7F;
    for (const Bytes& file :
         {Bytes(), Bytes{'G', 'I', 'F', '8', '9', 'a'}, Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0},
          Bytes(png.begin(), png.begin() + 45), huge})
        EXPECT_THROW(Picture::Decode(file), Error);
}

TEST(Picture, ShrinkingKeepsClearPixelsFromTintingTheRest) {
    Picture picture({2, 1}, {0, 255, 0, 0});
    picture.At(0, 0) = {255, 0, 0, 255};
    EXPECT_EQ(picture.Scaled({1, 1}).At(0, 0), (Rgba{255, 0, 0, 128}));
}

TEST(Picture, ReadAtASmallerSizeIsTheFileScaledAndTheRightWayUp) {
    // Rows and columns of colours and clear pixels, each unlike its neighbours, under red rows at the top.
    Picture picture({301, 203});
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                static_cast<std::uint8_t>(x ^ y),
                                static_cast<std::uint8_t>((x + y) % 3 ? 255 : 0)};
    for (int y = 180; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = {255, 0, 0, 255};
    const Bytes png = picture.EncodePng();
    for (const Vec2i& size : {Vec2i(301, 203), Vec2i(150, 101), Vec2i(37, 200), Vec2i(1, 1)}) {
        const Picture read = Picture::Decode(png, size), scaled = picture.Scaled(size);
        ASSERT_EQ(read.Size(), size);
        int differing = 0;
        for (std::size_t i = 0; i < read.Pixels().size(); ++i) {
            const Rgba a = read.Pixels()[i], b = scaled.Pixels()[i];
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                   std::abs(a.a - b.a)}) > 1;
        }
        EXPECT_EQ(differing, 0) << size.x << " by " << size.y;
    }
    EXPECT_EQ(Picture::Decode(png, {50, 20}).At(25, 19), (Rgba{255, 0, 0, 255})) << "the top stays on top";
    EXPECT_THROW(Picture::Decode(Bytes(png.begin(), png.begin() + png.size() / 2), {50, 20}), Error);
}

TEST(Sprite, FillsAnAreaInsideItsBorder) {
    const auto sprite = Make<Sprite>(Make<Texture>(Picture({40, 10})));
    sprite->border = {10, 0, 10, 0};
    const auto widths = [&](SpriteMode mode, float width) {
        std::vector<SpriteQuad> quads;
        sprite->Fill(mode, {0, 0, width, 10}, 1, quads);
        std::vector<float> result;
        for (const SpriteQuad& quad : quads) result.push_back(quad.area.width);
        return result;
    };
    EXPECT_THAT(widths(SpriteMode::Sliced, 70), testing::ElementsAre(10, 50, 10));
    EXPECT_THAT(widths(SpriteMode::Sliced, 8), testing::ElementsAre(4, 4));
    EXPECT_THAT(widths(SpriteMode::Tiled, 70), testing::ElementsAre(10, 20, 20, 10, 10));
}

} // namespace
} // namespace engine
