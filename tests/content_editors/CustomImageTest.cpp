#include "content_editors/images/CustomModulePanel.h"
#include "editor/EditingGame.h"
#include "editor/palette/CustomImages.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/files/Files.h"
#include "engine/ui/RawImage.h"

namespace Script {
namespace {

using engine::Picture, engine::Rgba, engine::Vec2i;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class CustomImage : public testing::Test, public EditingGame {
protected:
    CustomImage() {
        OpenPage("page_custom");
        ClickEntry(0);
        WaitFor("importBtn");
    }

    /// The page begins with the button that opens the panel.
    void ClickEntry(int index) {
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
        Post(engine::FileDropEvent{TempDir() / name});
        Frames(4);
    }
    /// Red above blue.
    static Picture Flag(int side) {
        Picture flag({side, side}, kRed);
        flag.Paste(Picture({side, side / 2}, kBlue), {0, 0});
        return flag;
    }
    Picture Save() {
        Click("CustomModulePanel/saveBtn");
        return Picture::Decode(
            engine::Files::Read(CustomImages()->GetResourceDatas().back()->Path()).value());
    }
};

TEST_F(CustomImage, IsBakedUprightCutToItsModelAndDrawnOnTheStage) {
    Import("importBtn", "flag.png", Flag(800).EncodePng());
    Click("officalModelToggle");
    const Picture baked = Save();
    EXPECT_EQ(baked.Size(), Vec2i(186));
    EXPECT_EQ(baked.At(93, 170), kRed);
    EXPECT_EQ(baked.At(93, 15), kBlue);
    EXPECT_EQ(baked.At(0, 0).a, 0);

    ClickEntry(1);
    ClickCell({10, 7});
    EXPECT_EQ(CentresOf(CustomImages()->GetResourceDatas().back()->relativeId).Count(), 1);
}

TEST_F(CustomImage, SceneryStaysAJpegOnlyWhileThePictureFillsTheFrame) {
    for (const auto& [side, format] : {std::pair(800, ".jpg"), std::pair(300, ".png")}) {
        if (!IsShown("importBtn")) ClickEntry(0);
        Click("decorteToggle");
        Import("importBtn", "flag.JPEG", Flag(side).EncodeJpeg());
        Save();
        EXPECT_EQ(std::string(CustomImages()->GetResourceDatas().back()->format), format);
    }
}

TEST_F(CustomImage, ABadFileChangesNothingAndAPictureDroppedOutsideComesBack) {
    for (const engine::Bytes& file : {engine::Bytes{}, Picture({1, 1}, kRed).EncodePng()}) {
        Import("importBtn", "bad.png", file);
        Click("Alert/ReturnBtn");
        EXPECT_FALSE(IsShown("saveParent"));
    }

    Import("importBtn", "small.png", Flag(100).EncodePng());
    const Ref<SceneObject> picture = Find("importImage");
    Drag(picture->Position(), Vec2(picture->Position()) + Vec2(500, 0));
    EXPECT_NEAR(picture->LocalPosition().x, 380 + 50, 0.01);
    EXPECT_NEAR(picture->LocalPosition().y, 0, 0.01);
}

} // namespace
} // namespace Script
