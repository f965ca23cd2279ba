/*
 * Takes pictures from a dropped file or a simulated camera through the panels of the custom page,
 * and decodes what was written to check its pixels, size and format. The CustomImage fixture
 * starts in the model panel, whose results go to the player's library. PhotoBlock builds on it,
 * closes that panel and uses the album and camera panels, whose results belong to the level being
 * edited. Both then place a picture on the stage from the same palette page.
 */
#include "content_editors/images/CustomModuleItem.h"
#include "content_editors/images/CustomModulePanel.h"
#include "desktop/FrameSource.h"
#include "editor/EditingGame.h"
#include "editor/palette/CustomImages.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/files/LocalLevelHandler.h"

namespace Script {
namespace {

using engine::Picture, engine::Rgba, engine::Vec2i;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
// Positions in the page's list of entries as ClickEntry() counts them; 0 is the model panel.
constexpr int kAlbum = 1, kCamera = 2, kFirstPicture = 4;

class CustomImage : public testing::Test, public EditingGame {
protected:
    CustomImage() {
        OpenPage("page_custom");
        ClickEntry(0);
        WaitFor("importBtn");
    }

    /// The page begins with the buttons that open the three panels.
    void ClickEntry(int index) {
        // The list is looked up only after two frames, as a picture just saved adds an entry to
        // it.
        Frames(2);
        ClickAt(Find("scrollRect")
                    ->GetComponentsInChildren<PCResourceDragItem>()[index]
                    ->Rectangle()
                    .ScreenRect()
                    .Center());
    }
    void Import(std::string_view button, const std::string& name, const engine::Bytes& file) {
        Click(button);
        engine::Files::Replace(TempDir() / name, file);
        Frames(2);
        // The button is pressed first and the file then arrives as a drop on the window, so the
        // panel that is open takes it.
        Post(engine::FileDropEvent{TempDir() / name});
        Frames(4);
    }
    /// Red above blue.
    static Picture Flag(int side) {
        Picture flag({side, side}, kRed);
        // Rows count upward from the bottom, so pasting at {0, 0} paints the lower half.
        flag.Paste(Picture({side, side / 2}, kBlue), {0, 0});
        return flag;
    }
    Picture Save() {
        Click("CustomModulePanel/saveBtn");
        // The newest item of the library is at the back. value() throws if its file cannot be
        // read.
        return Picture::Decode(
            engine::Files::Read(CustomImages()->GetResourceDatas().back()->Path()).value());
    }
};

TEST_F(CustomImage, IsBakedUprightCutToItsModelAndDrawnOnTheStage) {
    // Each shape of the grid names its size in cells, as the palette does.
    const auto shapes = Find("CustomModulePanel")->GetComponentsInChildren<CustomModuleItem>();
    ASSERT_FALSE(shapes.empty());
    for (const Ref<CustomModuleItem>& shape : shapes)
        EXPECT_EQ(shape->text->GetText(), fmt::format("{} × {}", shape->data->width, shape->data->height));
    Import("importBtn", "flag.png", Flag(800).EncodePng());
    Click("officalModelToggle");
    const Picture baked = Save();
    EXPECT_EQ(baked.Size(), Vec2i(186));
    // Row 170 of 186 is near the top and row 15 near the bottom, so a picture baked upside down
    // would swap the two colours. The clear corner shows that the model's shape has been cut out.
    EXPECT_EQ(baked.At(93, 170), kRed);
    EXPECT_EQ(baked.At(93, 15), kBlue);
    EXPECT_EQ(baked.At(0, 0).a, 0);

    ClickEntry(kFirstPicture);
    ClickCell({10, 7});
    EXPECT_EQ(CentresOf(CustomImages()->GetResourceDatas().back()->relativeId).Count(), 1);
}

TEST_F(CustomImage, SceneryStaysAJpegOnlyWhileThePictureFillsTheFrame) {
    // A side of 800 covers the frame, while 300 leaves margins that must stay clear, and JPEG has
    // no transparency, so that one becomes a PNG.
    for (const auto& [side, format] : {std::pair(800, ".jpg"), std::pair(300, ".png")}) {
        if (!IsShown("importBtn")) ClickEntry(0);
        Click("decorteToggle");
        Import("importBtn", "flag.JPEG", Flag(side).EncodeJpeg());
        Save();
        EXPECT_EQ(std::string(CustomImages()->GetResourceDatas().back()->format), format);
    }
}

TEST_F(CustomImage, ABadFileChangesNothingAndAPictureDroppedOutsideComesBack) {
    // The first file cannot be decoded at all; the second is a valid PNG, but of a single pixel.
    for (const engine::Bytes& file : {engine::Bytes{}, Picture({1, 1}, kRed).EncodePng()}) {
        Import("importBtn", "bad.png", file);
        Click("Alert/ReturnBtn");
        EXPECT_FALSE(IsShown("saveParent"));
    }

    Import("importBtn", "small.png", Flag(100).EncodePng());
    const Ref<SceneObject> picture = Find("importImage");
    Drag(picture->Position(), Vec2(picture->Position()) + Vec2(500, 0));
    // The picture is 100 wide, so with its centre at 380 + 50 its left edge rests at 380, however
    // much farther it was dragged.
    EXPECT_NEAR(picture->LocalPosition().x, 380 + 50, 0.01);
    EXPECT_NEAR(picture->LocalPosition().y, 0, 0.01);
}

class PhotoBlock : public CustomImage {
protected:
    // The base constructor has left the model panel open over the page.
    PhotoBlock() { Click("CustomModulePanel/returnBtn"); }

    Picture Confirm(Map<int, CustomBlockSaveItem> LevelCustomBlock::* kind) {
        Click("PreviewBtn");
        Click("confirmBtn");
        // The pointer to member lets the same steps serve album and camera blocks. The map must
        // hold an entry by now, as its first one is read.
        const auto blocks = *Levels().GetLocalLevelHandler()->GetCustomBlockData().*kind;
        return Picture::Decode(LevelSourceHandler().GetImage(blocks.begin()->second.FileName).value());
    }
};

TEST_F(PhotoBlock, ASmallFileIsEnlargedTurnedCroppedAndStaysWithItsLevel) {
    ClickEntry(kAlbum);
    Import("photographBtn", "flag.png", Flag(100).EncodePng());
    Click("rotationBtn");
    const Vec2 middle = Find("webCamRawImage")->Position();
    Drag(middle, middle + Vec2(150, 0));
    // The drag of 150 leaves no trace: the picture is back in the middle of its frame.
    EXPECT_LT(glm::distance(Find("webCamRawImage")->Position(), Find("photographImage")->Position()), 0.1f);
    const Picture crop = Confirm(&LevelCustomBlock::AlbumBlock);
    EXPECT_EQ(crop.Size(), Vec2i(80));
    // The quarter turn has brought the red upper half to the left. Column 42 is just past the
    // middle of 80, so a crop off centre by a few pixels would fail here.
    EXPECT_EQ(crop.At(0, 40), kRed);
    EXPECT_EQ(crop.At(42, 40), kBlue);

    ClickEntry(kFirstPicture);
    ClickCell({10, 7});
    const auto id = Levels().GetCurrentLevelId();
    Levels().SaveLevel();
    Levels().QuitEditLevel();
    Open([&] { Levels().EditLevel(id); });
    EXPECT_TRUE(std::ranges::any_of(ObjectManager::GetInstance()->GetEditObjects(), [](const auto& object) {
        const auto renderer =
            object->GetContainer()->template GetComponentInChildren<engine::SpriteRenderer>();
        // The crop's size of 80 by 80 tells it apart after the level has been saved, left and
        // loaded again.
        return renderer && renderer->GetSprite() && renderer->GetSprite()->texture->Size() == Vec2i(80);
    }));
}

TEST_F(PhotoBlock, ComesFromTheChosenCamera) {
    struct Still : desktop::FrameSource {
        explicit Still(Rgba color) : color(color) {}
        // Each poll has a frame ready, so the panel never waits for this source.
        std::optional<Picture> Poll() override { return Picture({64, 48}, color); }
        Rgba color;
    };
    ClickEntry(kCamera);
    WaitForText("No camera");
    Click("PhotographPanel/returnBtn");

    // The first camera gives red and the second blue, so a blue photograph proves that the button
    // changed the source.
    desktop::Cameras::Simulate({{false, [](Vec2i) { return std::make_unique<Still>(kRed); }},
                                {true, [](Vec2i) { return std::make_unique<Still>(kBlue); }}});
    ClickEntry(kCamera);
    Click("turnCameraBtn");
    Click("photographBtn");
    EXPECT_EQ(Confirm(&LevelCustomBlock::PhotoBlock).At(40, 40), kBlue);
}

} // namespace
} // namespace Script
