/*
 * Draws small scenes through the engine and checks the captured pixels, the copies of textures
 * held on the card and the memory in use. The fixture spawns a camera at z = -10; a test adds
 * quads, sprites, texts or particles, and ColorAt or Capture renders a frame to look at. Things
 * with a smaller z are nearer to that camera. What the device holds changes only as frames are
 * drawn, so the number and order of captures matter in the tests about pictures let go or made
 * again.
 */
#include "engine/assets/Bundle.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Immediate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/gpu/Device.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <malloc.h>

namespace engine::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    Ref<SceneObject> Quad(Vec3 position, std::string_view fields = "") {
        // Doubled braces are literal ones to fmt, so empty fields give {"components":
        // {"MeshRenderer": {}}}.
        const auto quad = Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{{}}}}}}})", fields));
        quad->SetPosition(position);
        return quad;
    }
    /// A square of one colour, from a file, as a picture of content is.
    std::pair<Ref<SceneObject>, Ptr<Texture>> Square(Rgba color) {
        const Picture picture({8, 8}, color);
        // Made from an encoded file, the texture can be decoded again after the card has let its
        // copy go. Both object and texture are returned, so that a test can hide the one and ask
        // the device about the other.
        const auto texture = Make<Texture>(picture.Size(), picture.EncodePng(), Sampling{});
        const auto shown = Spawn("{}");
        shown->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(texture, Vec2(0.5f), 1.0f));
        return {shown, texture};
    }
    Rgba ColorAt(Vec2 world) {
        const Vec2i pixel = camera->WorldToScreen({world, 0});
        // Each call captures a new frame, so it sees what changed since the last one, and it also
        // counts as a frame for the device's choice of which pictures to keep.
        return GetEngine().Capture().At(pixel.x, pixel.y);
    }

    Ref<Camera> camera =
        Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})")->GetComponent<Camera>();
};

class Watcher : public Component {
public:
    std::string heard;

protected:
    void OnBecameVisible() override { heard += "+"; }
    void OnBecameInvisible() override { heard += "-"; }
};

class Ruler : public Component {
protected:
    void OnAfterCamera(Camera& camera) override {
        // The line is at z = 5, behind a quad at 0, and is drawn after the camera's own things.
        // Only a depth test can keep it behind the quad.
        Immediate(camera).Line({-4, 0.005f, 5}, {4, 0.005f, 5}, {0, 1, 0, 1});
    }
};

TEST_F(DrawingTest, SortsByQueueThenDepthThenOrderThenAge) {
    Quad({0, 0, 0}, R"("color": "#F00")");
    Quad({0, 0, 0}, R"("color": "#0F0")");
    // With queue, depth and order equal, the younger quad is on top.
    EXPECT_EQ(ColorAt({}), kGreen);
    Quad({0, 0, 0}, R"("color": "#00F", "order": -1)");
    Quad({0, 0, 1}, R"("color": "#00F", "order": 9)");
    // Neither blue quad shows: one has a lower order at the same depth, and the other is farther
    // away, which its order of 9 does not make up for.
    EXPECT_EQ(ColorAt({}), kGreen);
    // The queue outranks depth: this quad is 50 units behind the others and still ends on top.
    Quad({0, 0, 50}, R"("color": "#F00", "material": {"queue": 4000})");
    EXPECT_EQ(ColorAt({}), kRed);
    // Five quads, one of them with a material of its own, still go out in a single draw call.
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(DrawingTest, HairlinesPassBehindNearerThings) {
    Spawn("{}")->AddComponent<Ruler>();
    Quad({}, R"("color": "#F00")");
    EXPECT_EQ(ColorAt({0, 0.005f}), kRed);
    EXPECT_EQ(ColorAt({2, 0.005f}), kGreen);
}

TEST_F(DrawingTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const auto renderer = Quad({-2, 0, 0})->GetComponent<Renderer>();
    Quad({2, 0, 0});
    renderer->OwnMaterial()->color = kRed.ToColor();
    renderer->OwnMaterial()->queue = 10;
    // Changed after the copy was made, the default material reaches the right quad alone. The left
    // one no longer looks at it.
    Material::Default()->color = kBlue.ToColor();
    EXPECT_EQ(ColorAt({-2, 0}), kRed);
    EXPECT_EQ(ColorAt({2, 0}), kBlue);
}

TEST_F(DrawingTest, AnOwnMaterialIsCopiedAgainForAnotherSharedOneAndForACopyOfItsRenderer) {
    const auto renderer = Quad({-2, 0, 0})->GetComponent<Renderer>();
    const Ptr<Material> own = renderer->OwnMaterial();
    EXPECT_EQ(renderer->OwnMaterial(), own) << "it is copied once";
    // Handing the renderer its own copy must not make it take that copy for a shared material, or
    // the next OwnMaterial would copy it once more.
    renderer->SetSharedMaterial(own);
    EXPECT_EQ(renderer->OwnMaterial(), own) << "handed back, it stays its own";

    const auto copy = Instantiate(renderer);
    copy->Owner()->SetPosition({2, 0, 0});
    // The new renderer starts out showing the original's own material, but does not own it. Its
    // first OwnMaterial therefore copies, and the two colours set below stay apart.
    EXPECT_EQ(copy->SharedMaterial(), own);
    copy->OwnMaterial()->color = kBlue.ToColor();
    own->color = kRed.ToColor();
    EXPECT_EQ(ColorAt({-2, 0}), kRed);
    EXPECT_EQ(ColorAt({2, 0}), kBlue);

    const Ptr<Material> shared = Make<Material>();
    renderer->SetSharedMaterial(shared);
    // A new shared material ends the use of the earlier copy: OwnMaterial has to copy this one
    // instead of giving back `own`.
    renderer->OwnMaterial()->color = kGreen.ToColor();
    EXPECT_NE(renderer->SharedMaterial(), shared);
    EXPECT_TRUE(shared->color == Color::White()) << "a shared material is never changed through one renderer";
    EXPECT_EQ(ColorAt({-2, 0}), kGreen);
}

TEST_F(DrawingTest, VisibilityFollowsMovesLayersAndSwitchesWithoutRasterising) {
    const auto quad = Quad({100, 0, 0});
    const auto watcher = quad->AddComponent<Watcher>();
    // Runs a change and two frames, then returns what was heard and empties it, so that each check
    // sees the effect of its own change only. Frames is used, not Capture, as visibility must not
    // depend on pixels.
    const auto after = [&](auto change) {
        change();
        Frames(2);
        return std::exchange(watcher->heard, "");
    };
    EXPECT_EQ(after([] {}), "");
    EXPECT_EQ(after([&] { camera->Owner()->SetPosition({92, 0, -10}); }), "+");
    // The camera stands at z = -10, so -20 puts the quad behind it.
    EXPECT_EQ(after([&] { quad->SetPosition({100, 0, -20}); }), "-");
    // The quad now reaches from 4.9 to 5.9. Its centre is above the view, but its lower edge is
    // still inside, and that is enough to be visible.
    EXPECT_EQ(after([&] { quad->SetPosition({100, 5.4f, 0}); }), "+");
    EXPECT_EQ(after([&] { camera->layerMask = 0; }), "-");
    EXPECT_EQ(after([&] { camera->layerMask = Layers::kAll; }), "+");
    EXPECT_EQ(after([&] { quad->GetComponent<Renderer>()->SetEnabled(false); }), "-");
}

TEST_F(DrawingTest, ATargetSetsTheAspectAndReadsBackBottomFirstWithAlpha) {
    camera->target = Make<RenderTarget>(20, 10);
    camera->clearColor = {};
    // The view is ten units high and the target ten pixels, so a quad of one unit fills just the
    // pixel at the lower right. That pixel is in row 0, since rows count from the bottom. Its red
    // stays at 255 beside an alpha of 128: the colour is not multiplied by the alpha.
    Quad({9.5f, -4.5f, 0}, R"("color": "#FF000080")");
    camera->Render();
    const Picture picture = camera->target->ReadBack();
    EXPECT_EQ(picture.At(19, 0), (Rgba{255, 0, 0, 128}));
    EXPECT_EQ(picture.At(19, 9).a, 0);
}

TEST_F(DrawingTest, AnEdgeFadeClearsTheBorderOfATargetAndLeavesItsMiddle) {
    camera->target = Make<RenderTarget>(60, 40);
    camera->clearColor = {};
    Quad({})->SetLocalScale({100, 100, 1});
    // The effect is found by its registered name, so the test needs no header for its type.
    camera->Owner()->AddComponent(TypeRegistry::Get().Named("EdgeFade"));
    camera->Render();
    const Picture picture = camera->target->ReadBack();
    EXPECT_EQ(picture.At(30, 20), (Rgba{255, 255, 255, 255}));
    // The reach is a share of the shorter side, the same in both directions.
    for (const auto& [x, y] : {std::pair{0, 20}, {59, 20}, {30, 0}, {30, 39}})
        EXPECT_LT(picture.At(x, y).a, 40);
    // Three pixels in from the left must have faded as much as three pixels up from the bottom,
    // though the target is wider than it is high. The next check has the alpha grow inwards.
    EXPECT_EQ(picture.At(3, 20), picture.At(30, 3));
    EXPECT_LT(picture.At(1, 20).a, picture.At(4, 20).a);
}

TEST_F(DrawingTest, ScreenAndWorldPointsConvertBothWays) {
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 world = camera->ScreenToWorld(Vec3(100, 700, 12));
        EXPECT_LT(glm::distance(camera->WorldToScreen(world), Vec3(100, 700, 12)), 0.01f);
        // A quad placed at the converted point has to cover the pixel the conversion began with,
        // which ties the arithmetic of both projections to what is really drawn.
        Quad(world, R"("color": "#F00")");
        EXPECT_EQ(GetEngine().Capture().At(100, 700), kRed);
    }
}

TEST_F(DrawingTest, AChangedTextureIsDrawnAnew) {
    Quad({0, 0, 5}, R"("color": "#0F0")")->SetLocalScale({20, 20, 1});
    const auto texture = Make<Texture>(Picture({8, 8}, kRed));
    Spawn("{}")->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(texture, Vec2(0.5f), 1.0f));
    EXPECT_EQ(ColorAt({0, 2}), kRed);
    // Rows count from the bottom, so an update of four rows at row 4 changes the upper half of the
    // sprite, where y is above 0, and must leave the lower half red.
    texture->Update(Picture({8, 4}, kBlue), {0, 4});
    EXPECT_EQ(ColorAt({0, 2}), kBlue);
    EXPECT_EQ(ColorAt({0, -2}), kRed);
    // A solid texture hides what lies behind it; once part of it is clear, that part shows it again.
    texture->Update(Picture({8, 4}, Rgba{}), {0, 0});
    EXPECT_EQ(ColorAt({0, -2}), kGreen);
    EXPECT_EQ(ColorAt({0, 2}), kBlue);
}

TEST_F(DrawingTest, ALargePackedTextureArrivesWholeWithItsClearPartsShowingThrough) {
    // Tall enough to reach the card in several bands, and stored as a file, as the packed art is.
    Picture picture({512, 512}, kRed);
    // The upper half is blue at an alpha of 128, the lower half solid red. At 64 texels to a unit
    // the sprite is 8 units high, so y = 3 falls in the upper half and y = -3 in the lower.
    for (int y = 256; y < 512; ++y)
        for (int x = 0; x < 512; ++x) picture.At(x, y) = {0, 0, 255, 128};
    const auto texture = Make<Texture>(picture.Size(), picture.EncodePng(), Sampling{.reduced = true});
    Quad({0, 0, 5}, R"("color": "#0F0")")->SetLocalScale({20, 20, 1});
    Spawn("{}")->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(texture, Vec2(0.5f), 64.0f));

    EXPECT_EQ(ColorAt({0, -3}), kRed);
    // Over the green quad the blend gives green 255 * (1 - 128 / 255) = 127 and blue 128. A
    // difference of 1 is allowed for rounding.
    const Rgba veiled = ColorAt({0, 3});
    EXPECT_EQ(veiled.r, 0);
    EXPECT_NEAR(veiled.g, 127, 1);
    EXPECT_NEAR(veiled.b, 128, 1);
    EXPECT_EQ(texture->ReadBack().At(7, 300), (Rgba{0, 0, 255, 128}));
}

TEST_F(DrawingTest, APictureLetGoWhileUnseenIsDrawnAgainWhenItReturns) {
    const Ref<SceneObject> red = Square(kRed).first;
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    red->SetActive(false);
    // Two frames pass without the red square, as a picture drawn in the frame just before is not
    // yet given up.
    GetEngine().Capture();
    GetEngine().Capture();
    // A new picture on the card makes the unseen one give way.
    const Ref<SceneObject> blue = Square(kBlue).first;
    EXPECT_EQ(ColorAt({0, 0}), kBlue);
    blue->SetActive(false);
    // The red square's texture still has its file, from which the card's copy can be made again.
    red->SetActive(true);
    EXPECT_EQ(ColorAt({0, 0}), kRed);
}

TEST_F(DrawingTest, AChangeOfScreenLetsTheLastScreensPicturesGoAsTheNextOnesCome) {
    const gpu::Device& device = gpu::Device::Get();
    const auto [red, redPicture] = Square(kRed);
    GetEngine().Capture();
    // Drawn in the frame before, a picture may yet be drawn in this one, so a new one leaves it.
    red->SetActive(false);
    const auto [green, greenPicture] = Square(kGreen);
    GetEngine().Capture();
    EXPECT_EQ(device.HeldCopies(*redPicture), 1);

    green->SetActive(false);
    const auto [blue, bluePicture] = Square(kBlue);
    // Green was drawn in the last frame, which by itself would keep its copy, as it kept the red
    // one above. This call lifts that protection, and the copy goes as the blue picture arrives.
    Graphics::LetGoOfTheLastScreen();
    EXPECT_EQ(ColorAt({0, 0}), kBlue);
    EXPECT_EQ(device.HeldCopies(*greenPicture), 0)
        << "the last screen's picture stays as the next one's comes";
    EXPECT_EQ(device.HeldCopies(*bluePicture), 1);
    // Letting go drops only the card's copy: the texture is still whole and is drawn again when
    // its object returns.
    blue->SetActive(false);
    green->SetActive(true);
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
}

TEST_F(DrawingTest, ArtKeptReadyIsDrawnInAFrameThatDecodesAsideAndOutlastsAChangeOfScreen) {
    const gpu::Device& device = gpu::Device::Get();
    const auto [lantern, lanternPicture] = Square(kRed);
    // Comes before the frame that decodes aside: what is not ready by then may be left out of that
    // frame, and the square has to be in it at once.
    lanternPicture->KeepReady();
    Graphics::DecodeAside(true);
    EXPECT_EQ(ColorAt({0, 0}), kRed) << "left out of the frame, to be decoded aside";
    // Turned off again, so that the blue square further down appears in the very frame that is
    // checked.
    Graphics::DecodeAside(false);

    lantern->SetActive(false);
    GetEngine().Capture();
    GetEngine().Capture();
    const auto [next, nextPicture] = Square(kBlue);
    Graphics::LetGoOfTheLastScreen();
    EXPECT_EQ(ColorAt({0, 0}), kBlue);
    EXPECT_EQ(device.HeldCopies(*lanternPicture), 1) << "let go as the next screen's pictures came";
}

TEST_F(DrawingTest, APictureFromAFileKeepsOnlyTheFileBesideTheCardsCopy) {
    if (!AllocationsAreCounted()) GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    Picture picture({512, 512});
    // Red follows x and green follows y, so a picture that is shifted or turned over would not
    // match.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 2), 90, 255};
    // Encoded before the first measurement, so the difference below is only what the texture
    // itself takes. The pixels would need 512 * 512 * 4 = 1,048,576 bytes.
    const Bytes file = picture.EncodePng();

    const std::ptrdiff_t before = BytesInUse();
    const Ptr<Texture> texture = Texture::Decode(file);
    // Well under the million bytes of its pixels.
    EXPECT_LT(BytesInUse() - before, static_cast<std::ptrdiff_t>(file.size()) + 1024);
    Spawn("{}")->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(texture, Vec2(0.5f), 64.0f));
    EXPECT_EQ(ColorAt({}), picture.At(256, 256));
    EXPECT_EQ(texture->ReadBack().Pixels().size(), picture.Pixels().size());
    // The pixels are no longer kept decoded, so reading back has to bring them out of the file
    // again, and without loss.
    EXPECT_TRUE(std::ranges::equal(texture->ReadBack().Pixels(), picture.Pixels()));
}

TEST_F(DrawingTest, APartOfASharedFileIsHandedItsPixelsAndReadsItsPartOfTheFileAfter) {
    // Red but for the part, which is blue and a row of green.
    Picture picture({64, 32}, kRed);
    // The green row is near the bottom, so a part read upside down would differ. The red beside it
    // would show up if the corner were left out of account.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 40; x < picture.Width(); ++x) picture.At(x, y) = y == 3 ? kGreen : kBlue;
    const auto file = std::make_shared<const Bytes>(picture.EncodePng());
    const Vec2i corner(40, 0), size(24, 32);
    // The texture gets its pixels ready cropped, together with the whole file and the corner at
    // which its part begins. The file is shared, so other parts could use it without a copy.
    const auto part = Make<Texture>(picture.Cropped(corner, size), file, corner, Sampling{});
    Spawn("{}")->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(part, Vec2(0.5f), 4.0f));
    EXPECT_EQ(ColorAt({}), kBlue);
    // Its pixels went to the card; what it reads now comes from its part of the file.
    EXPECT_TRUE(std::ranges::equal(part->ReadBack().Pixels(), picture.Cropped(corner, size).Pixels()));
}

/// Stripes a texel wide, half of them clear, so that every halving changes every pixel; drawn at a chosen
/// number of texels to a pixel.
class ReducedPictureTest : public DrawingTest {
protected:
    Ptr<Texture> Stripes(int side = 256) {
        Picture stripes({side, side});
        // The pattern repeats after three texels, which halving by two never lines up with. The 2
        // x 2 block at (0, 0) holds two of the blue texels and the one at (2, 0) only one, so
        // their averages differ.
        for (int y = 0; y < stripes.Height(); ++y)
            for (int x = 0; x < stripes.Width(); ++x)
                stripes.At(x, y) = (x + 2 * y) % 3 ? Rgba{200, 40, 0, 255} : Rgba{0, 90, 255, 100};
        return Make<Texture>(stripes.Size(), stripes.EncodePng(), Sampling{.reduced = true});
    }
    Ref<SceneObject> Show(const Ptr<Texture>& texture) {
        const auto shown = Spawn("{}");
        shown->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(texture, Vec2(0.5f), 1.0f));
        return shown;
    }
    Picture DrawnAt(const Ref<SceneObject>& shown, float texelsPerPixel) {
        // The sprite has one texel to a unit, so its scale is also the size of a texel in units.
        // Dividing by the measured pixels in a unit gives the wanted ratio whatever the view: 256
        // texels at 4.5 to a pixel cover about 57 pixels.
        const float pixelsPerUnit =
            static_cast<float>(camera->WorldToScreen({1, 0, 0}).x - camera->WorldToScreen({}).x);
        const float scale = 1 / texelsPerPixel / pixelsPerUnit;
        shown->SetLocalScale({scale, scale, 1});
        return GetEngine().Capture();
    }
    // Counts the pixels in which red, green or blue is off by more than 1, which leaves room for
    // rounding. Alpha is not compared. Both pictures must have the same size, as the index runs
    // over the first and is used on both.
    static int Differing(const Picture& one, const Picture& other) {
        int differing = 0;
        for (std::size_t i = 0; i < one.Pixels().size(); ++i) {
            const Rgba a = one.Pixels()[i], b = other.Pixels()[i];
            differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
        }
        return differing;
    }

    /// The largest copy that the card holds measures `side`, and there are that many copies down from it.
    static void ExpectHeld(const Texture& texture, int side, int copies) {
        EXPECT_EQ(gpu::Device::Get().HeldSize(texture), Vec2i(side, side));
        EXPECT_EQ(gpu::Device::Get().HeldCopies(texture), copies);
    }
};

TEST_F(ReducedPictureTest, APictureDrawnSmallIsHeldSmallUntilAFrameDrawsItLargerAndLooksTheSameEitherWay) {
    const Ptr<Texture> texture = Stripes();
    const auto shown = Show(texture);
    // About four and a half texels to a pixel: only the copy halved twice is sampled.
    const Picture far = DrawnAt(shown, 4.5f);
    // Halved twice, 256 becomes 64, and that is the one copy on the card.
    ExpectHeld(*texture, 64, 1);

    // At about 0.56 texels to a pixel the picture is enlarged, which needs the full 256. It is
    // made again with the copies 256, 128 and 64, so the smaller view needs no further change.
    DrawnAt(shown, 4.5f / 8);
    ExpectHeld(*texture, 256, 3);

    // Drawn small again from the whole set of copies, it shows what the reduced one showed.
    EXPECT_EQ(Differing(far, DrawnAt(shown, 4.5f)), 0);
    // Makes sure that the picture shows at all, as two empty frames would also differ in no pixel.
    EXPECT_NE(far.At(far.Width() / 2, far.Height() / 2), far.At(0, 0));
}

TEST_F(ReducedPictureTest, APictureDrawnAtItsSizeHoldsNoReducedCopyUntilAFrameDrawsItSmaller) {
    const Ptr<Texture> texture = Stripes();
    const auto shown = Show(texture);
    const Picture whole = DrawnAt(shown, 1.2f);
    ExpectHeld(*texture, 256, 1);

    // The reduced copies are made on the card from the one it holds, and look as those made from the file.
    const Picture small = DrawnAt(shown, 4.5f);
    ExpectHeld(*texture, 256, 3);
    // The first sprite is hidden, so that the comparison shows only a new texture, one that never
    // had its full size on the card and was reduced on its way there.
    shown->SetActive(false);
    const Picture fromTheFile = DrawnAt(Show(Stripes()), 4.5f);
    EXPECT_EQ(Differing(small, fromTheFile), 0);
    // The view at the larger size must differ, or the match above would say nothing about the
    // reduced copies.
    EXPECT_GT(Differing(small, whole), 0);
}

TEST_F(ReducedPictureTest, APictureReducedOnItsWayToTheCardIsDecodedOnce) {
    if (!AllocationsAreCounted()) GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    constexpr int kSide = 1024;
    const Ptr<Texture> texture = Stripes(kSide);
    const auto shown = Show(texture);
    DrawnAt(shown, 4.5f);
    ExpectHeld(*texture, kSide / 4, 1);

    // Made again with every copy when drawn at its size, from a file of four megabytes' pixels.
    const std::ptrdiff_t before = BytesInUse();
    // Starts a new peak, so that only the frame that makes the picture again is measured.
    TakePeakBytesInUse();
    DrawnAt(shown, 1.2f);
    ExpectHeld(*texture, kSide, 3);
    // The decoded pixels take 4,194,304 bytes. One and a half times that leaves room for one
    // decoded picture and the work around it, but not for two, which need 8,388,608.
    constexpr std::ptrdiff_t kPixels = kSide * kSide * 4;
    EXPECT_LT(TakePeakBytesInUse() - before, kPixels * 3 / 2)
        << "a second copy of the decoded pixels was made";
}

/// What the process holds in all, the driver's storage of textures with it.
std::size_t HeldByTheProcess() {
    // glibc counts blocks from its heap in uordblks and blocks mapped on their own in hblkhd.
    // Large ones are usually mapped, so a texture's storage could be missed if only the first were
    // read.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST_F(ReducedPictureTest, APictureMadeAgainAsAFrameIsDrawnLeavesNoOtherPictureWithTheDriver) {
    if (!AllocationsAreCounted()) GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    // Far behind, pictures over the whole screen, which keep the driver busy for a while.
    std::vector<Ref<SceneObject>> behind;
    for (int i = 0; i < 6; ++i) {
        behind.push_back(Square(kGreen).first);
        // Each square is 8 units wide and scaled by 4, at a depth of its own between 9 and 8.5.
        // They lie behind the stripes at 5 and are drawn before them.
        behind.back()->SetPosition({0, 0, 9.0f - static_cast<float>(i) * 0.1f});
        behind.back()->SetLocalScale({4, 4, 1});
    }
    const Ptr<Texture> stripes = Stripes();
    const auto remade = Show(stripes);
    remade->SetPosition({0, 0, 5});
    DrawnAt(remade, 1.2f);

    const std::size_t before = HeldByTheProcess();
    // Eight megabytes on the card, drawn after the picture that is made again.
    const Ptr<Texture> large =
        Make<Texture>(Vec2i(2048, 1024), Picture({2048, 1024}, kRed).EncodePng(), Sampling{});
    const auto front = Spawn("{}");
    front->AddComponent<SpriteRenderer>()->SetSprite(Make<Sprite>(large, Vec2(0.5f), 1024.0f));
    DrawnAt(remade, 1.2f);
    // Shows that the measure does see the driver's storage. Without this, the upper bound at the
    // end could hold even if nothing were ever counted.
    ASSERT_GT(HeldByTheProcess(), before + (6 << 20));
    // Drawn smaller, it is made again with its reduced copies in the middle of the frame.
    DrawnAt(remade, 4.5f);
    ExpectHeld(*stripes, 256, 3);

    // The object is only hidden, and `large` still refers to the texture, so what has to go is the
    // card's copy and the driver's storage for it, not the texture. Three frames are drawn for
    // that to happen.
    front->SetActive(false);
    Graphics::LetGoOfTheLastScreen();
    for (int frame = 0; frame < 3; ++frame) GetEngine().Capture();
    EXPECT_EQ(gpu::Device::Get().HeldCopies(*large), 0);
    EXPECT_LT(HeldByTheProcess(), before + (2 << 20)) << "the driver still holds the large picture";
}

TEST_F(DrawingTest, ATargetShownBeforeAnythingDrewIntoItIsClearAndLeavesTheRestOnTheScreen) {
    Spawn(R"({"position": [0, 0, 5]})")
        ->AddComponent<SpriteRenderer>()
        ->SetSprite(Make<Sprite>(Make<RenderTarget>(8, 8), Vec2(0.5f), 1.0f));
    Quad({0, 0, 0}, R"("color": "#F00")");
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    // The point (2, 2) is inside the sprite, which is 8 units wide, but outside the red quad. It
    // has to look like the corner of the screen, where nothing is drawn.
    EXPECT_EQ(ColorAt({2, 2}), GetEngine().Capture().At(0, 0));
}

TEST_F(DrawingTest, BloomSpillsOnlyFromBrightThings) {
    Quad({-4, 0, 0});
    Quad({4, 0, 0}, R"("color": "#444")");
    camera->Owner()->AddComponent(TypeRegistry::Get().Named("Bloom"));
    // The quads end at 0.5, so 0.58 is just outside them. White has to spill over that edge, while
    // the dark grey one must leave the background exactly black.
    EXPECT_GT(ColorAt({-4, 0.58f}).r, 4);
    EXPECT_EQ(ColorAt({4, 0.58f}), kBlack);
}

TEST_F(DrawingTest, EveryShaderOfTheContentCompiles) {
    int count = 0;
    for (const std::string& name : Resources().Names(Asset::kAssetKind))
        if (const auto shader = Resources().Load<Shader>(name)) {
            Quad({})->GetComponent<Renderer>()->SetSharedMaterial(Make<Material>(shader));
            ++count;
        }
    GetEngine().Capture();
    EXPECT_GT(count, 0);
    EXPECT_GT(Graphics::DrawCalls(), 1);
}

TEST_F(DrawingTest, ParticlesKeepTimeUnseenAndSwitchTheirObjectOff) {
    const auto puff = Spawn(R"({"position": [500, 0, 0], "components": {"ParticleSystem":
        {"burst": 5, "rate": 10, "duration": 1, "lifetime": [0.5, 0.5], "deactivateWhenDone": true}}})");
    const auto particles = puff->GetComponent<ParticleSystem>();
    // The burst gives 5, and the rate adds its first particle at once.
    EXPECT_EQ(particles->ParticleCount(), 6);
    Run(0.75);
    // The burst died at 0.5. Of the particles made every 0.1 s, those from 0.3 to 0.7 are still
    // alive, which makes 5. The object is at x = 500, far out of view, so time has to run on
    // unseen.
    EXPECT_EQ(particles->ParticleCount(), 5);
    Run(0.7);
    // Emission ends at 1 s and the last particle lives 0.5 s at most, so all is over by 1.5. At
    // 1.45 the system still plays; at 1.55 it has switched its object off.
    EXPECT_TRUE(particles->IsPlaying());
    Run(0.1);
    EXPECT_FALSE(puff->IsActiveSelf());

    particles->loop = true;
    puff->SetActive(true);
    Run(5.25);
    particles->Stop();
    // The loop that began at 5 s gave a new burst of 5, and the rate's particles from 4.8 to 5.2
    // add another 5. Stop ends the emission but leaves these alive, so the system counts as
    // stopped only after their 0.5 s.
    EXPECT_EQ(particles->ParticleCount(), 10);
    Run(0.6);
    EXPECT_TRUE(particles->IsStopped());
}

TEST_F(DrawingTest, UnscaledParticlesPlayOnWhileTheGameIsPaused) {
    const auto rings = Spawn(R"({"children": [
        {"name": "Paused", "components": {"ParticleSystem": {"burst": 1, "lifetime": [0.3, 0.3]}}},
        {"name": "Real", "components": {"ParticleSystem": {"burst": 1, "lifetime": [0.3, 0.3], "unscaled": true}}}]})");
    Time::SetScale(0);
    Run(0.5);
    // With the scale at 0 this particle does not age, while the unscaled one outlives its 0.3 s
    // within the half second that is run.
    EXPECT_EQ(rings->Find("Paused")->GetComponent<ParticleSystem>()->ParticleCount(), 1);
    EXPECT_EQ(rings->Find("Real")->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_TRUE(rings->Find("Real")->GetComponent<ParticleSystem>()->IsStopped());
    // The scale is set on Time itself and not on these objects, so it is put back at the end.
    Time::SetScale(1);
}

TEST_F(DrawingTest, ASceneOfEveryRendererDraws) {
    const auto scene = Spawn(R"({"children": [
        {"position": [0, 0, 9], "components": {"SpriteRenderer": {"sprite": "backdrops/marsh", "color": "#666"}}},
        {"name": "Sprite", "position": [-4, 3, 0], "components": {"SpriteRenderer": {"sprite": "backdrops/title"}}},
        {"name": "Text", "position": [4, 3, 0],
         "components": {"TextRenderer": {"text": "Lanterns at dusk\n黄昏的灯笼", "size": 0.7}}},
        {"name": "Line", "components": {"LineRenderer": {"points": [[-8, -3, 0], [-6, 0, 0], [-5, -3, 0], [-3, -1, 0]],
         "startWidth": 0.4, "cornerVertices": 6, "startColor": "#3FD9C4", "endColor": "#FF4D6D"}}},
        {"name": "Particles", "position": [-1, -3, 0], "components": {"ParticleSystem": {"loop": true, "rate": 80,
         "spread": 40, "speed": [4, 6], "acceleration": [0, -6], "lifetime": [1, 1.4], "startColor": "#FFC247",
         "material": "materials/additive"}}},
        {"name": "Rig", "position": [2, -2, 0], "children": [{"name": "Arm"}], "components": {"SkinnedRenderer": {
         "pieces": [{"sprite": "backdrops/firefly", "scale": [4, 4]},
                    {"sprite": "backdrops/title", "bone": "Arm", "position": [1, 0], "scale": [0.25, 0.25]}]}}},
        {"name": "Screen", "position": [6.5, -2, 0], "scale": [3, 3, 1], "layer": "UI", "components": {"MeshRenderer": {}}},
        {"name": "Second", "position": [-1, -1.5, -10],
         "components": {"Camera": {"size": 2, "depth": -1, "hiddenLayers": ["UI"]}}}]})");
    // The second camera draws into the texture that "Screen" shows. That quad is on the UI layer,
    // which this camera hides, so the texture is never drawn into itself.
    const auto target = scene->Find("Second")->GetComponent<Camera>()->target = Make<RenderTarget>(256, 256);
    scene->Find("Screen")->GetComponent<Renderer>()->OwnMaterial()->texture = target;
    scene->FindDeep("Arm")->SetLocalEuler({0, 0, 50});
    // Longer than the longest particle lifetime of 1.4 s, so the stream of particles is full when
    // the picture is taken.
    Run(1.5);
    SavePng(engine::test::PicturePath("hollowmere_renderers.png"));

    const Picture whole = GetEngine().Capture();
    EXPECT_GT(target->ReadBack().At(128, 250).b, 0);
    // Switches one component off at a time and expects the frame to change, which proves that each
    // of them adds something to the picture. It is switched on again so that the next is compared
    // with the same whole.
    for (const char* name : {"Sprite", "Text", "Line", "Particles", "Rig", "Screen"}) {
        Component& component = *scene->Find(name)->Components().front();
        component.SetEnabled(false);
        EXPECT_FALSE(std::ranges::equal(GetEngine().Capture().Pixels(), whole.Pixels())) << name;
        component.SetEnabled(true);
    }
}

TEST_F(DrawingTest, TextsShownAlikeShareOneLayoutAndAChangedOneGoesItsOwnWay) {
    const auto text = [&](std::string_view fields) {
        return Spawn(fmt::format(R"({{"components": {{"TextRenderer": {{{}}}}}}})", fields))
            ->GetComponent<TextRenderer>();
    };
    const auto first = text(R"("text": "Reeds", "size": 0.7)"),
               second = text(R"("text": "Reeds", "size": 0.7)");
    // The layouts are compared by identity: two renderers with the same words and settings hold
    // the same one.
    EXPECT_EQ(first->GetLayout(), second->GetLayout());
    // Set in another way, the same words are laid out apart.
    EXPECT_NE(text(R"("text": "Reeds", "size": 0.7, "bold": true)")->GetLayout(), first->GetLayout());
    EXPECT_NE(text(R"("text": "Reeds", "size": 0.5)")->GetLayout(), first->GetLayout());

    const float wide = first->WorldBounds().Size().x;
    second->SetText("Reeds and rushes");
    EXPECT_GT(second->WorldBounds().Size().x, wide);
    // The first text still has its five glyphs. The second moved to another layout and did not
    // change the one they shared.
    EXPECT_EQ(first->GetLayout()->glyphs.Count(), 5);
    EXPECT_FLOAT_EQ(first->WorldBounds().Size().x, wide);
    // Back at the same words, the second renderer finds the shared layout again instead of making
    // an equal one.
    second->SetText("Reeds");
    EXPECT_EQ(first->GetLayout(), second->GetLayout());
}

TEST_F(DrawingTest, AHeldTextIsShownFromItsHolderWhichItKeepsAndACopyOfTheRendererSharesIt) {
    struct Words : Counted {
        std::string text = "Reeds and rushes by the water";
    };
    const auto renderer = Spawn(R"({"components": {"TextRenderer": {"text": "Reeds", "size": 0.7}}})")
                              ->GetComponent<TextRenderer>();
    const float alone = renderer->WorldBounds().Size().x;
    Ptr<Words> words = Make<Words>();
    // Points into the holder and is used after `words` has been cleared, which is valid only as
    // long as a renderer keeps the holder alive.
    const std::string* const held = &words->text;
    renderer->SetText(words->text, words);
    EXPECT_EQ(renderer->GetText().data(), held->data()) << "the words are not copied";
    EXPECT_GT(renderer->WorldBounds().Size().x, alone);

    const int living = Counted::Living();
    words = nullptr;
    EXPECT_EQ(Counted::Living(), living) << "the renderer keeps its holder";
    const auto copy = Instantiate(renderer);
    EXPECT_EQ(copy->GetText().data(), held->data());
    // The cast to const void* gives the address of the complete object, whichever base the
    // reference points to, and that is what the type's writer is handed. The JSON has to carry the
    // words themselves, as it cannot refer to a holder.
    const Json written = copy->GetType().Write(dynamic_cast<const void*>(copy.Get()));
    EXPECT_EQ(written["text"].AsString(), "Reeds and rushes by the water") << "as it is stored";

    copy->SetText("Reeds");
    EXPECT_EQ(renderer->GetText(), "Reeds and rushes by the water");
    // The copy has already moved on to words of its own, so this was the last use of the holder,
    // and the count of living objects falls by one.
    renderer->SetText("Rushes");
    EXPECT_EQ(Counted::Living(), living - 1) << "the last renderer that shows them lets the holder go";
    EXPECT_FLOAT_EQ(copy->WorldBounds().Size().x, alone);
}

TEST_F(DrawingTest, TextsHoldTheirLayoutsOnlyNearTheViewAndOneThatComesBackDrawsTheSame) {
    // Far more than the recent ones may keep, each different, one in view at a time.
    constexpr int kTexts = 70, kLines = 25;
    constexpr float kApart = 40;
    List<Ref<TextRenderer>> texts;
    List<Bounds> measured;
    for (int i = 0; i < kTexts; ++i) {
        std::string words;
        for (int line = 0; line < kLines; ++line)
            words += fmt::format("{:02} reeds and rushes 芦苇 {:02} over the marsh\n", i, line);
        const auto text =
            Spawn(R"({"components": {"TextRenderer": {"size": 0.3}}})")->GetComponent<TextRenderer>();
        text->Owner()->SetPosition({kApart * static_cast<float>(i), 0, 0});
        text->SetText(words);
        texts.push_back(text);
        measured.push_back(text->WorldBounds());
    }
    // Guards the test's own premise: all the texts together need more than twice the glyphs that
    // may be kept, so some layouts have to be dropped.
    ASSERT_GT(texts.front()->GetLayout()->glyphs.Count() * kTexts, 2 * TextRenderer::kRecentGlyphs);
    const auto look = [&](int at) {
        camera->Owner()->SetPosition({kApart * static_cast<float>(at), 0, -10});
        Frames(2);
        return GetEngine().Capture();
    };
    const Picture first = look(0);
    for (int at = 0; at < kTexts; ++at) {
        look(at);
        ASSERT_TRUE(texts[at]->IsVisible());
        // Beyond the recent ones, only the layout of the text in view may be held.
        ASSERT_LE(TextRenderer::GlyphsLaidOut(),
                  TextRenderer::kRecentGlyphs +
                      static_cast<std::size_t>(texts[at]->GetLayout()->glyphs.Count()))
            << at;
    }
    // A text whose layout was dropped must still give the bounds measured at the start, bit for
    // bit.
    for (int i = 0; i < kTexts; ++i) EXPECT_EQ(texts[i]->WorldBounds(), measured[i]) << i;
    EXPECT_TRUE(std::ranges::equal(look(0).Pixels(), first.Pixels()));
    SavePng(engine::test::PicturePath("hollowmere_text_back_in_view.png"));
}

TEST_F(DrawingTest, ARigMeasuresTheBonesItShowsWithoutAllocating) {
    const auto rig =
        Spawn(R"({"position": [2, -2, 0], "children": [{"name": "Arm"}], "components": {"SkinnedRenderer": {
        "pieces": [{"sprite": "backdrops/firefly", "scale": [4, 4]},
                   {"sprite": "backdrops/title", "bone": "Arm", "position": [3, 0], "rotation": 30, "scale": [0.25, 0.25]}]}}})");
    const Ref<SceneObject> arm = rig->FindDeep("Arm");
    arm->SetLocalEuler({0, 0, 50});
    const auto renderer = rig->GetComponent<SkinnedRenderer>();
    // Compares the quick measurement with the bounds of the mesh that is really baked, moved into
    // the world. Only x and y are checked. The measured bounds are returned, so later steps can
    // compare against them.
    const auto expectBaked = [&] {
        const Bounds baked = renderer->Bake()->LocalBounds().Transformed(rig->LocalToWorld());
        const Bounds measured = renderer->WorldBounds();
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(measured.center[axis], baked.center[axis], 1e-4f) << axis;
            EXPECT_NEAR(measured.extents[axis], baked.extents[axis], 1e-4f) << axis;
        }
        return measured;
    };
    const Bounds whole = expectBaked();

    bool steady = true;
    const std::size_t before = AllocationCount();
    // Results are gathered in a bool and checked after the loop, so that the test framework does
    // no work of its own between the two allocation counts.
    for (int i = 0; i < 100; ++i) steady = steady && renderer->WorldBounds() == whole;
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(steady);

    arm->SetActive(false);
    // A switched-off bone takes its piece out of both the measurement and the baked mesh, which
    // makes the rig narrower.
    EXPECT_LT(expectBaked().Size().x, whole.Size().x);
    renderer->SetPieces({});
    // Without pieces the bounds shrink to a point at the object's position, not at the world's
    // origin.
    EXPECT_EQ(renderer->WorldBounds(), (Bounds{rig->Position(), {}}));
}

} // namespace
} // namespace engine::test
