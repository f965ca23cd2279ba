/*
 * Checks that large backdrop pictures are read in the background, held no larger than they are
 * drawn, and kept only if they can be decoded. Both tests open the BackgroundSettingPanel through
 * a UI event and let the game run before they ask for the panel. The first follows an imported
 * picture to its tile in the library, the second drives the import view itself with a good file
 * and then a damaged one.
 */
#include "content_editors/CustomBackgroundData.h"
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "core/events/UIEventDispatcher.h"
#include "editor/EditingGame.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "net/resources/SentPictures.h"
#include "shell/storage/LocalStorageManager.h"
#include "support/LevelsAtTheBounds.h"
#include "support/TempFolder.h"

namespace Script {
namespace {

TEST(BackdropLibrary, AnImportedBackdropAtTheBoundIsReadAsideOnceAtTheSizeAtWhichItsTileDrawsIt) {
    EditingGame game;
    const engine::test::TempFolder scratch;
    bounds::ImportBackdrop(game, bounds::FlatPicture(scratch.Path(), {4096, 2048}));
    UIEventDispatcher::GetInstance()->Dispatch(
        UICoreEvent(UICoreEvent::OPEN, typeid(BackgroundSettingPanel)));
    game.Run(0.5);
    const Ref<BackgroundSettingPanel> panel =
        UIEventDispatcher::GetInstance()->GetPanel<BackgroundSettingPanel>();
    panel->UserDefinedToggle->SetIsOn(true);
    const auto tiles = panel->Owner()->GetComponentsInChildren<CustomBackgroundItem>();
    // The panel also holds tiles that are inactive or have no backdrop set, so the first one that
    // is both active and filled is taken.
    const auto imported = std::ranges::find_if(tiles, [](const Ref<CustomBackgroundItem>& tile) {
        return tile->Bginfo && tile->Owner()->IsActiveSelf();
    });
    ASSERT_NE(imported, tiles.end());
    const Ref<engine::RawImage> shown = (*imported)->ItemObj;
    game.WaitUntil("the backdrop is read", [&] { return shown->IsEnabled() && shown->GetTexture(); });

    // At the import's scale, one copy of the picture spans less than the tile, as it will the stage.
    const Ptr<BackgroundInfo> info = (*imported)->Bginfo;
    ASSERT_LE(info->Scale, 1);
    // The bound is the tile's width on the screen, rounded up, with one pixel to spare. The ratio
    // of 2 below is that of 4096 x 2048, so the picture was scaled evenly.
    const Vec2 tile = shown->Rectangle().ScreenRect().Size();
    EXPECT_LE(shown->GetTexture()->Width(), std::ceil(tile.x) + 1) << "held no larger than it is drawn";
    EXPECT_NEAR(static_cast<float>(shown->GetTexture()->Width()) / shown->GetTexture()->Height(), 2, 0.05);
    const std::string path =
        LocalStorageManager::GetInstance()->GetUserImagePath("background/" + info->ImageName[0]);
    // The reads are counted by path, so a second decode of the same stored file, for the tile or
    // otherwise, would show here.
    EXPECT_EQ(SentPictures::Reads(path), 1);
}

TEST(BackdropImport, APictureAtTheBoundIsPreviewedOnceReadAsideAndADamagedOneIsNotKept) {
    EditingGame game;
    const engine::test::TempFolder scratch;
    UIEventDispatcher::GetInstance()->Dispatch(
        UICoreEvent(UICoreEvent::OPEN, typeid(BackgroundSettingPanel)));
    game.Run(0.5);
    const Ref<BackgroundImportView> import =
        UIEventDispatcher::GetInstance()->GetPanel<BackgroundSettingPanel>()->ImportView;
    import->Show();
    game.Run(0.5);

    import->LoadByReadFile(bounds::FlatPicture(scratch.Path(), {4096, 2048}).string());
    // No frame has run since the call, so this shows that LoadByReadFile returns before the
    // picture is decoded. Saving stays off until the preview is there.
    EXPECT_FALSE(import->Picture->GetTexture()) << "nothing is decoded as the file is chosen";
    EXPECT_FALSE(import->SaveBtn->IsInteractable());
    game.WaitUntil("the preview is read", [&] { return static_cast<bool>(import->Picture->GetTexture()); });
    EXPECT_LT(import->Picture->GetTexture()->Width(), 4096) << "held at the size that a copy is drawn";
    EXPECT_TRUE(import->SaveBtn->IsInteractable());

    // A head that tells a picture, over bytes that are none.
    Bytes damaged = engine::Picture({64, 64}, {90, 40, 200, 255}).EncodePng();
    // Half of the file keeps the PNG header whole, so the damage only comes to light when the
    // pixels are decoded.
    damaged.resize(damaged.size() / 2);
    const std::filesystem::path file = scratch.Path() / "damaged.png";
    engine::Files::Replace(file, damaged);
    import->LoadByReadFile(file.string());
    game.WaitForText(engine::Localization::Translate("只支持jpg和png格式"));
    game.Click("Alert/ReturnBtn");
    // The good picture before had turned saving on, so the failed read has to turn it off again.
    EXPECT_FALSE(import->SaveBtn->IsInteractable());
    // Calling onClick directly passes by the disabled button, so the handler itself must refuse.
    // The data is read afresh before and after, which compares what is stored and not what the
    // view holds.
    const auto kept = CustomBackgroundData::Read()->Datas.Count();
    import->SaveBtn->onClick();
    EXPECT_EQ(CustomBackgroundData::Read()->Datas.Count(), kept) << "nothing is kept";
}

} // namespace
} // namespace Script
