/*
 * Checks that pictures survive encoding, scaling and reading in parts, that textures read back
 * what they were given, and how a sprite is cut into quads. Pictures are mostly filled with
 * patterns that betray a misplaced pixel, then encoded, read back and compared with the same
 * result reached another way. Row 0 is the bottom row, so high values of y are the top of the
 * image. The memory tests take the peak once before the work and drop it, so that the second
 * reading covers the work alone; they are skipped where allocations are not counted.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/Allocations.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Picture, SurvivesEncodingRightWayUp) {
    Picture picture({16, 32}, {255, 0, 0, 255});
    // Alpha 200 rather than 255 makes the exact PNG comparison cover alpha too. JPEG carries no
    // alpha, and blue must still come out above 240: colour multiplied by alpha would give about
    // 200.
    picture.Paste(Picture({16, 16}, {0, 0, 255, 200}), {0, 16});

    EXPECT_TRUE(std::ranges::equal(Picture::Decode(picture.EncodePng()).Pixels(), picture.Pixels()));
    const Picture lossy = Picture::Decode(picture.EncodeJpeg());
    EXPECT_GT(lossy.At(8, 2).r, 240);
    EXPECT_GT(lossy.At(8, 30).b, 240);
}

TEST(Picture, ALargeOneKeptInBandsComesBackWholeAndTheRightWayUp) {
    // At four bytes a pixel this is 4,218,880 bytes, six rows more than 4 MiB. Red repeats every
    // 256 columns, but green and blue hold the low and high byte of y, so no two rows are alike:
    // row 1029 has green 5 and blue 4.
    Picture picture({1024, 1030});
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(y >> 8), static_cast<std::uint8_t>(255 - x % 7)};
    const Bytes entry = Texture::EncodeEntry(picture, {.reduced = true});
    EXPECT_TRUE(std::ranges::equal(Texture::FromEntry(entry)->ReadBack().Pixels(), picture.Pixels()));
    // Reading back is inside the expectation as well, so the cut entry may be refused either when
    // the texture is made or when its pixels are asked for.
    EXPECT_THROW(Texture::FromEntry(Bytes(entry.begin(), entry.begin() + entry.size() / 2))->ReadBack(),
                 Error);
}

TEST(Picture, RefusesDamagedAndOversizedFiles) {
    const Bytes png = Picture({64, 64}).EncodePng();
    Bytes huge = png;
    // A PNG holds its width in bytes 16 to 19, highest byte first. This turns 64 into 0x007F0040,
    // which is 8,323,136 pixels.
    huge[17] = 0x7F;
    // In turn: nothing at all, another format's signature, a JPEG that ends just after its start,
    // a PNG cut 12 bytes past its 33 bytes of signature and header, and the one with the huge
    // width.
    for (const Bytes& file :
         {Bytes(), Bytes{'G', 'I', 'F', '8', '9', 'a'}, Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0},
          Bytes(png.begin(), png.begin() + 45), huge})
        EXPECT_THROW(Picture::Decode(file), Error);
}

TEST(Picture, ShrinkingKeepsClearPixelsFromTintingTheRest) {
    Picture picture({2, 1}, {0, 255, 0, 0});
    picture.At(0, 0) = {255, 0, 0, 255};
    // Alpha is the plain mean, 127.5 rounded to 128, while colours are weighted by alpha, so the
    // clear green pixel adds nothing. An unweighted mean would give red and green of about 128
    // each.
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
    // Its own size, about half, a strong shrink across with almost none in height, and a single
    // pixel: both sides must scale independently.
    for (const Vec2i& size : {Vec2i(301, 203), Vec2i(150, 101), Vec2i(37, 200), Vec2i(1, 1)}) {
        const Picture read = Picture::Decode(png, size), scaled = picture.Scaled(size);
        ASSERT_EQ(read.Size(), size);
        int differing = 0;
        for (std::size_t i = 0; i < read.Pixels().size(); ++i) {
            const Rgba a = read.Pixels()[i], b = scaled.Pixels()[i];
            // The largest difference over the four channels decides, and a rounding difference of
            // 1 is let through. Anything more in a single pixel fails the size.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                   std::abs(a.a - b.a)}) > 1;
        }
        EXPECT_EQ(differing, 0) << size.x << " by " << size.y;
    }
    // Row 19 of 20 covers the file's rows from about 193 to 203, well inside the red ones that
    // start at 180, so the mean is pure red.
    EXPECT_EQ(Picture::Decode(png, {50, 20}).At(25, 19), (Rgba{255, 0, 0, 255})) << "the top stays on top";
    EXPECT_THROW(Picture::Decode(Bytes(png.begin(), png.begin() + png.size() / 2), {50, 20}), Error);
}

/// Colours that change along both sides, with clear pixels, so that any part misplaced or scaled apart shows.
Picture Gradient(Vec2i size) {
    // Red repeats after 256 columns and green after 256 rows; blue climbs by one for each four
    // steps of x + y and so tells the repeats apart. Each ninth column, from column 0, is clear.
    Picture picture(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5),
                                static_cast<std::uint8_t>((x + y) / 4),
                                static_cast<std::uint8_t>(x % 9 ? 255 : 0)};
    return picture;
}

TEST(Picture, ReadInPartsIsEachPartOfTheWholeReadAtThatSizeAndPartsMeetWithNoSeam) {
    const Picture picture = Gradient({301, 203});
    const Bytes png = picture.EncodePng();
    struct Case {
        const char* name;
        Bytes file;
        Vec2i size;
    };
    const Case cases[] = {{"PNG, its own size", png, picture.Size()},
                          {"PNG, smaller", png, {150, 101}},
                          {"PNG, larger", png, {400, 260}},
                          {"JPEG, smaller", picture.EncodeJpeg(), {150, 101}}};
    for (const Case& c : cases) {
        // The whole, read at that size as its parts are.
        const Picture whole = Picture::Decode(c.file, c.size);
        // Strips side by side, one of them of rows, one reaching past the picture's corner.
        std::vector<PicturePart> parts;
        // The last strip overruns the right edge unless 64 divides the width: at 301 it starts at
        // 256 and would end at 320. What lies outside must match what Cropped gives for the same
        // area.
        for (int left = 0; left < c.size.x; left += 64) parts.push_back({{left, 0}, {64, c.size.y}});
        // Lies within the first strip, so parts may overlap, and the results must come in the
        // order of the parts asked for.
        parts.push_back({{10, 30}, {20, 7}});
        // Five pixels each way are inside the picture and five outside.
        parts.push_back({c.size - 5, {10, 10}});
        const std::vector<Picture> read = Picture::DecodeParts(c.file, c.size, parts);
        ASSERT_EQ(read.size(), parts.size()) << c.name;
        // Compared with no tolerance, unlike the scaled read above: a part that rounds differently
        // at its edge would show as a seam.
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_TRUE(
                std::ranges::equal(read[i].Pixels(), whole.Cropped(parts[i].corner, parts[i].size).Pixels()))
                << c.name << ", the part at " << parts[i].corner.x << ", " << parts[i].corner.y;
    }
    EXPECT_THROW(Picture::DecodeParts(Bytes(png.begin(), png.begin() + png.size() / 2), {50, 20},
                                      std::vector<PicturePart>{{{}, {50, 20}}}),
                 Error);
}

TEST(Picture, ReadInPartsHoldsNoPictureOfTheWholeBesideThem) {
    if (!test::AllocationsAreCounted()) GTEST_SKIP() << "allocations are not counted";
    const Picture picture = Gradient({1600, 1200});
    const struct {
        const char* name;
        Bytes file;
        Vec2i size;
    } cases[] = {{"PNG, its own size", picture.EncodePng(), picture.Size()},
                 {"PNG, smaller", picture.EncodePng(), {1100, 825}},
                 {"JPEG, smaller", picture.EncodeJpeg(), {1100, 825}}};
    for (const auto& [name, file, size] : cases) {
        std::vector<PicturePart> strips;
        // Both widths divide by four, giving strips of 400 or 275. The minimum keeps the last
        // strip inside for a width that does not, so the strips cover the picture exactly once.
        for (int left = 0; left < size.x; left += size.x / 4)
            strips.push_back({{left, 0}, {std::min(size.x / 4, size.x - left), size.y}});
        const std::ptrdiff_t before = test::BytesInUse();
        test::TakePeakBytesInUse();
        const std::vector<Picture> read = Picture::DecodeParts(file, size, strips);
        const std::ptrdiff_t held = test::BytesInUse() - before;
        const std::ptrdiff_t peak = test::TakePeakBytesInUse() - before;
        EXPECT_GE(held, std::ptrdiff_t{size.x} * size.y * 4) << name;
        // One eighth is left for working memory: at 1600 by 1200 the strips take 7,680,000 bytes
        // and 960,000 more are allowed. A second whole picture would double the figure.
        EXPECT_LT(peak, held + held / 8) << name << ": bytes at once, for strips of " << held;
    }
}

TEST(Texture, APartOfALargerFileIsReadAgainAloneAsTheCardAsksForIt) {
    if (!test::AllocationsAreCounted()) GTEST_SKIP() << "allocations are not counted";
    const auto file = std::make_shared<const Bytes>(Gradient({1600, 1200}).EncodePng());
    const Vec2i wholeSize(1100, 825);
    const PicturePart part{{300, 0}, {275, 825}};
    // Made before the measurement starts, since decoding the whole here takes far more than the
    // limit below.
    const Picture expected = Picture::Decode(*file, wholeSize).Cropped(part.corner, part.size);
    const Texture texture(expected, file, part.corner, {.reduced = true}, wholeSize);
    // The first time from the pixels that it was given; after that from the file.
    EXPECT_TRUE(std::ranges::equal(texture.ReadBack().Pixels(), expected.Pixels()));
    const std::ptrdiff_t before = test::BytesInUse();
    test::TakePeakBytesInUse();
    const Picture read = texture.ReadBack();
    const std::ptrdiff_t peak = test::TakePeakBytesInUse() - before;
    EXPECT_TRUE(std::ranges::equal(read.Pixels(), expected.Pixels()));
    // The part takes 907,500 bytes, so the limit is 1,815,000. The whole at 1100 by 825 would take
    // 3,630,000 and fail.
    EXPECT_LT(peak, 2 * std::ptrdiff_t(read.Pixels().size_bytes()))
        << "bytes at once, for a part of " << read.Pixels().size_bytes();
}

TEST(Texture, OneOfAFileIsCheckedWithNoPictureOfItMade) {
    if (!test::AllocationsAreCounted()) GTEST_SKIP() << "allocations are not counted";
    const Picture picture = Gradient({1600, 1200});
    Bytes damaged = picture.EncodePng();
    damaged.resize(damaged.size() / 2);
    // A damaged file gives a null texture here, where Picture::Decode throws.
    EXPECT_FALSE(Texture::Decode(damaged));
    for (const Bytes& file : {picture.EncodePng(), picture.EncodeJpeg()}) {
        const std::ptrdiff_t before = test::BytesInUse();
        test::TakePeakBytesInUse();
        const Ptr<Texture> texture = Texture::Decode(file);
        const std::ptrdiff_t peak = test::TakePeakBytesInUse() - before;
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Size(), picture.Size());
        EXPECT_EQ(texture->PixelBytesKept(), 0u);
        // Room for the file twice and 1 MiB of working memory. The size is known and the file
        // checked although no pixels are kept.
        EXPECT_LT(peak, 2 * std::ptrdiff_t(file.size()) + (1 << 20))
            << "bytes at once, for a file of " << file.size();
    }
}

TEST(Picture, AGrowingVectorOfPicturesMovesThemAlong) {
    if (!test::AllocationsAreCounted()) GTEST_SKIP() << "allocations are not counted";
    std::vector<Picture> made(9, Picture({40, 40}));
    // No space is reserved, so the vector has to regrow. On regrowth std::vector copies elements
    // that can be copied unless their move is noexcept, so Picture's move must stay noexcept.
    std::vector<Picture> grown;
    const std::size_t before = test::AllocationCount();
    for (Picture& picture : made) grown.push_back(std::move(picture));
    // Only the vector's own storage, a few times over: a copy of each picture would take one more each time.
    EXPECT_LT(test::AllocationCount() - before, made.size());
}

TEST(Sprite, FillsAnAreaInsideItsBorder) {
    // The border takes 10 from the left and right of the 40, leaving a middle 20 wide. Top and
    // bottom have none, so the quads form a single row.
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
    // The borders need 20 and only 8 is there, so both shrink by 0.4 to 4, and no quad is made for
    // the empty middle.
    EXPECT_THAT(widths(SpriteMode::Sliced, 8), testing::ElementsAre(4, 4));
    // The middle 50 is filled with tiles of 20, 20 and a cut one of 10; the final 10 is the right
    // border.
    EXPECT_THAT(widths(SpriteMode::Tiled, 70), testing::ElementsAre(10, 20, 20, 10, 10));
}

} // namespace
} // namespace engine
