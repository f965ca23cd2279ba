/*
 * Checks where rectangles and layout groups put their children, how much work a frame takes, and
 * that the picture stays the same when the glyph atlas grows. The first tests compare rectangles
 * worked out by hand. The others run frames and read a counter or capture the screen, and their
 * captures have to follow the order in which the atlas changes.
 */
#include "GalleryTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Layouts = test::GalleryTest;

TEST_F(Layouts, ARectangleFollowsItsParentAndItsObjectAlsoWhileHidden) {
    const Ref<SceneObject> parent =
        Spawn(R"({"active": false, "components": {"RectTransform": {}}, "children": [
        {"components": {"RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 1], "position": [-10, 0], "size": [20, -8]}}}]})");
    const Ref<RectTransform> child = RectTransform::Of(*parent->Child(0));
    RectTransform::Of(*parent)->SetSize({200, 60});
    // The parent spans -100 to 100 by -30 to 30. The child hangs on its right edge: its centre is
    // at 100 - 10 = 90 and its width 20, so it starts at 80. It is 60 - 8 = 52 high.
    EXPECT_EQ(child->ScreenRect(), (Rect{80, -26, 20, 52}));
    child->Owner()->SetLocalPosition({50, 5, 0});
    // The anchor is at x 100 in the parent, so a local x of 50 is 50 to its left.
    EXPECT_EQ(child->AnchoredPosition(), Vec2(-50, 5));
}

TEST_F(Layouts, GroupsPlaceTheirActiveChildren) {
    // The rectangles are those of the third active child in a parent that spans 0 to 100 by -10 to
    // 10. In the flow two items of 40 and a gap of 10 fill 90, so the third starts a second line.
    // The first grid fits three columns of 30 with gaps of 5, and the one of two rows fills a
    // column before it starts the next.
    const std::pair<std::string, Rect> cases[] = {
        {R"("RowLayout": {"spacing": 10, "padding": 5, "align": "Right"})", {55, -10, 40, 20}},
        {R"("ColumnLayout": {"spacing": 10, "stretch": true})", {0, -70, 100, 20}},
        {R"("FlowLayout": {"spacing": [10, 10]})", {0, -40, 40, 20}},
        {R"("GridLayout": {"cellSize": [30, 10], "spacing": [5, 5]})", {70, 0, 30, 10}},
        {R"("GridLayout": {"cellSize": [30, 10], "rows": 2})", {30, 0, 30, 10}},
    };
    const std::string item = R"({"components": {"RectTransform": {"size": [40, 20]}}})";
    for (const auto& [group, third] : cases) {
        const Ref<SceneObject> root = Spawn(fmt::format(
            R"({{"components": {{"RectTransform": {{"size": [100, 20], "pivot": [0, 0.5]}}, {0}}}, "children": [{1}, {1}, {1}, {1}]}})",
            group, item));
        // A hidden child must take no place, so the last of the four stands third.
        root->Child(1)->SetActive(false);
        Layout::RebuildNow(*root);
        EXPECT_EQ(RectTransform::Of(*root->Child(3))->ScreenRect(), third) << group;
    }
}

TEST_F(Layouts, OnlyAChangedScreenIsLaidOut) {
    const int rebuilds = Layout::RebuildCount();
    // The pointer changes how the button looks, which alone must not lay anything out again.
    Post(MouseMoveEvent{PointOf("Play")});
    Frames(30);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);

    const Ref<SceneObject> dialog = Instantiate(Resources().LoadTemplate("toolkit/gallery_dialog"), canvas);
    const Ref<Text> message = dialog->Find("Frame/Body")->GetComponentInChildren<Text>();
    message->SetText("one");
    Frames();
    // The height is read after a frame, when the one-line message has been laid out. The second
    // line then adds 40.
    const float height = Get<RectTransform>("Frame")->Size().y;
    message->SetText("one\ntwo");
    Frames();
    EXPECT_FLOAT_EQ(Get<RectTransform>("Frame")->Size().y, height + 40);
}

TEST_F(Layouts, ThreeHundredControlsTakeAtMostTwentyDrawCalls) {
    const Ref<SceneObject> grid =
        Spawn(R"({"components": {"GridLayout": {"cellSize": [120, 48], "spacing": [6, 4]}}})");
    grid->SetParent(canvas, Keep::Local);
    RectTransform::Of(*grid)->Stretch();
    // Three kinds a hundred times over alternate in the grid, so the controls have to share draw
    // calls across kinds and neighbours to stay within twenty.
    for (int i = 0; i < 100; ++i)
        for (const char* control : {"BackBtn", "Check", "Search"})
            Instantiate(gallery->FindDeep(control), grid);
    Frames(2);
    // This draws the frame whose calls the next line counts.
    GetEngine().Capture();
    EXPECT_LE(Graphics::DrawCalls(), 20);
}

TEST_F(Layouts, TextAndShapesLookTheSameOnceTheGlyphAtlasHasGrown) {
    const Picture before = GetEngine().Capture();
    const int generation = GlyphAtlas::Generation();
    // Large ideographs, enough to outgrow the first size but not to fill the largest.
    for (char32_t ideograph = U'\u4E00'; ideograph < U'\u4E00' + 200; ++ideograph)
        GlyphAtlas::Find(ideograph, false, 96);
    EXPECT_GT(GlyphAtlas::GetTexture()->Height(), 256);
    EXPECT_GT(GlyphAtlas::Generation(), generation);
    const Picture after = GetEngine().Capture();
    // Glyphs drawn from their places in the smaller atlas would change the picture.
    EXPECT_TRUE(std::ranges::equal(after.Pixels(), before.Pixels()));
}

TEST_F(Layouts, TextAndShapesLookTheSameInTheFrameInWhichATextOfTheWorldGrowsTheAtlas) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    const Ref<TextRenderer> text =
        Spawn(R"({"components": {"TextRenderer": {}}})")->GetComponent<TextRenderer>();
    text->SetSize(3);
    // The first capture brings in the glyphs of the gallery, so that the growth measured below is
    // due to the new text.
    GetEngine().Capture();
    const int height = GlyphAtlas::GetTexture()->Height();
    // Ideographs drawn large in the world, after the overlay of the frame has been painted.
    std::u32string ideographs;
    for (char32_t ideograph = U'\u4E00'; ideograph < U'\u4E00' + 120; ++ideograph) ideographs += ideograph;
    text->SetText(unicode::Encode(ideographs));
    const Picture grown = GetEngine().Capture();
    // Without growth in that very frame the comparison below would prove nothing.
    ASSERT_GT(GlyphAtlas::GetTexture()->Height(), height);
    const Picture after = GetEngine().Capture();
    // The frame that grew the atlas has to equal the next one, which is drawn from the grown atlas
    // throughout. An overlay left with the old places would differ.
    EXPECT_TRUE(std::ranges::equal(grown.Pixels(), after.Pixels()));
}

} // namespace
} // namespace engine
