/*
 * Takes a picture file through checks, preview and saving. LoadByReadFile keeps the bytes and a
 * name made from their content, then starts a read whose result reaches ShowPreview, which enables
 * Save. OnFrame scrolls the picture and the ground by the distances in _travelled, at the scale
 * and speed that the sliders give. OnSave writes the kept bytes, then the record that names them,
 * and hands the new entry to OnItemSave.
 */
#include "content_editors/backgrounds/BackgroundImportView.h"

#include "content_editors/CustomBackgroundData.h"
#include "core/android/MobileUtils.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "editor/properties/NumberText.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levels/files/LevelLimits.h"
#include "levels/stage/HelpView.h"
#include "net/resources/SentPictures.h"
#include "objects/logic/player/Player.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"

namespace Script {
namespace {

// In bytes, 1,048,576; a file of exactly this size still passes.
constexpr std::uintmax_t kLargestFile = 1 << 20;
// Picture pixels to one unit at scale 1: a picture 1672 pixels wide makes a tile about 1000 units
// wide.
constexpr float kPixelsPerUnit = 1.672222f;
/// In units a second; the picture's is that at full speed.
constexpr float kGroundSpeed = 335, kPictureSpeed = 670;

float WidthOf(SceneObject& object) { return engine::RectTransform::Of(object)->Size().x; }

void Say(const char* text) { Alert::Show(engine::Localization::Translate(text)); }

} // namespace

void BackgroundImportView::Describe(engine::Type<BackgroundImportView>& type) {
    type.Field("CloseBtn", &BackgroundImportView::CloseBtn)
        .Field("ImportBtn", &BackgroundImportView::ImportBtn)
        .Field("PreviewBtn", &BackgroundImportView::PreviewBtn)
        .Field("SaveBtn", &BackgroundImportView::SaveBtn)
        .Field("HelpBtn", &BackgroundImportView::HelpBtn)
        .Field("Picture", &BackgroundImportView::Picture)
        .Field("DefaultBgImg", &BackgroundImportView::DefaultBgImg)
        .Field("StageRoot", &BackgroundImportView::StageRoot)
        .Field("ScaleSld", &BackgroundImportView::ScaleSld)
        .Field("SpeedSld", &BackgroundImportView::SpeedSld)
        .Field("ScaleIF", &BackgroundImportView::ScaleIF)
        .Field("SpeedIF", &BackgroundImportView::SpeedIF)
        .Field("HelpView", &BackgroundImportView::HelpView)
        .Field("TextureName", &BackgroundImportView::TextureName);
}

void BackgroundImportView::OnCreated() {
    // Copies the first tile until the row is covered: a row of 1000 units with tiles of 300 ends
    // with four, since three reach only 900. The tile's width must be positive for the loop to
    // end.
    const Ref<SceneObject> tile = StageRoot->Owner()->Child(0);
    while (StageRoot->Owner()->ChildCount() * WidthOf(*tile) < StageRoot->Size().x)
        engine::Instantiate(tile, StageRoot->Owner());

    CloseBtn->onClick += {this, &BackgroundImportView::Hide};
    ImportBtn->onClick += {this, &BackgroundImportView::OnImport};
    PreviewBtn->onClick += {this, &BackgroundImportView::OnPreView};
    SaveBtn->onClick += {this, &BackgroundImportView::OnSave};
    HelpBtn->onClick += {HelpView, &Script::HelpView::OnShow};
    for (const auto& slider : {ScaleSld, SpeedSld})
        slider->onValueChanged += {this, &BackgroundImportView::ShowNumbers};
    for (const auto& field : {ScaleIF, SpeedIF})
        field->onEndEdit += {this, &BackgroundImportView::OnNumberEntered};
}

void BackgroundImportView::OnEnabled() {
    // The runner runs in front of the picture, filmed by the mirror.
    DrassingMirror& mirror = RequireModule<DrassingMirror>();
    mirror.OpenMirror();
    if (mirror.player) mirror.player->PlayAnimation("Running");
    ScaleSld->SetValue(1);
    SpeedSld->SetValue(0.5f);
    ShowNumbers();
    SaveBtn->SetInteractable(!_file.empty());
}

void BackgroundImportView::OnDisabled() { RequireModule<DrassingMirror>().CloseMirror(); }

void BackgroundImportView::ShowNumbers() {
    ShowTwoDecimals(ScaleIF, ScaleSld->Value());
    ShowTwoDecimals(SpeedIF, SpeedSld->Value());
}

// A field that yields no number leaves its slider alone. ShowNumbers then rewrites both fields
// from the sliders, so rejected text does not stay on show.
void BackgroundImportView::OnNumberEntered() {
    const std::optional<float> scale = NumberIn(ScaleIF), speed = NumberIn(SpeedIF);
    if (scale) ScaleSld->SetValue(*scale);
    if (speed) SpeedSld->SetValue(*speed);
    ShowNumbers();
}

void BackgroundImportView::OnFrame() {
    // Here x is the picture's distance and y the ground's. At the slider's 0.5 both gain 335 units
    // a second. Unscaled time keeps the preview independent of the game's time scale.
    if (_isMove)
        _travelled += Vec2(SpeedSld->Value() * kPictureSpeed, kGroundSpeed) * engine::Time::UnscaledDelta();
    // The row moves left by less than one tile and then jumps back, which is not seen because the
    // tiles are alike: 650 units travelled over tiles of 300 gives an offset of -50.
    const float groundTile = WidthOf(*StageRoot->Owner()->Child(0));
    StageRoot->SetAnchoredPosition(
        {-engine::Repeat(_travelled.y, groundTile), StageRoot->AnchoredPosition().y});
    if (!Picture->GetTexture()) return;
    // The size of one repeat in units, and below it how many repeats fit the rectangle. A picture
    // 1672 pixels wide at scale 2 spans about 2000 units, so a rectangle of 1000 shows half of it.
    const Vec2 tile = Vec2(_ownSize) / kPixelsPerUnit * ScaleSld->Value();
    const Vec2 tiles = Picture->Rectangle().Size() / tile;
    Picture->SetUvRect({engine::Repeat(_travelled.x / tile.x, 1), 0, tiles.x, tiles.y});
}

void BackgroundImportView::OnImport() {
    MobileUtils::OpenGallery({this, &BackgroundImportView::LoadByReadFile});
}

void BackgroundImportView::LoadByReadFile(const std::string& path) {
    std::error_code missing;
    // On failure this overload sets the error code and returns the largest possible value. The
    // code is therefore tested before the size, or a missing file would be reported as too large.
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    const std::string extension = engine::unicode::ToLower(engine::Path(path).extension().string());
    if (missing) return Say("music_select_does_not_exist");
    if (size > kLargestFile) return Say("资源大于1M");

    // Read only after the size check, so that a huge file is never brought into memory.
    Bytes file = engine::Files::Read(path).value_or(Bytes());
    const bool isPicture = extension == ".jpg" || extension == ".png";
    // A level's reader refuses what its start would decode at too great a cost, so it is not decoded here.
    const auto claimed = engine::ClaimedPictureSize(file);
    if (isPicture && claimed && !LevelLimits::HoldsPicture(*claimed)) return Say("picture_too_many_pixels");
    if (!isPicture || !SentPictures::Takes(file)) return Say("只支持jpg和png格式");

    // Named by content, so that two pictures of one name cannot replace each other. It may be saved once its
    // preview has been read aside, which tells a damaged one.
    _imageName = engine::Digest::Md5(file) + extension;
    _file = std::move(file);
    _ownSize = *claimed;
    // The earlier read is stopped before the new one starts, so that its picture does not turn up
    // under the new file's name.
    _showing.Stop();
    Picture->SetTexture(nullptr);
    SaveBtn->SetInteractable(false);
    TextureName->SetText(engine::Path(path).filename().string());
    ScaleSld->SetValue(1);
    SentPictures::Forget(path);
    // Read at the largest scale that the slider gives.
    const auto drawn = [this] {
        const engine::RectTransform& shown = Picture->Rectangle();
        // Screen pixels to one unit, or 1 while the rectangle has no width to divide by.
        const float pixelsPerUnit = shown.Size().x > 0 ? shown.ScreenRect().Size().x / shown.Size().x : 1;
        // Screen pixels to one picture pixel: with a slider maximum of 2 and one screen pixel to a
        // unit, this is 2 / 1.672222, about 1.2.
        return ScaleSld->MaxValue() / kPixelsPerUnit * pixelsPerUnit;
    };
    _showing = SentPictures::Show(
        Picture, path, drawn,
        [view = Ref<BackgroundImportView>(this)](const Ptr<engine::Texture>& picture, engine::Vec2i) {
            // The view may be gone by the time the read ends. The size passed along is ignored,
            // since _ownSize was already taken from the file.
            if (view) view->ShowPreview(picture);
        });
}

void BackgroundImportView::ShowPreview(const Ptr<engine::Texture>& picture) {
    if (!picture) {
        // Without the bytes OnSave returns at once, and OnEnabled keeps Save disabled at the next
        // showing.
        _file.clear();
        return Say("只支持jpg和png格式");
    }
    // OnFrame asks for texture coordinates beyond 1, which show further copies only if the texture
    // repeats.
    picture->SetRepeat(true);
    Picture->SetTexture(picture);
    DefaultBgImg->SetActive(false);
    SaveBtn->SetInteractable(true);
}

void BackgroundImportView::OnSave() {
    if (_file.empty()) return;
    // The list is read before anything is written: a damaged one is neither overwritten nor left
    // with a stray picture beside it. The picture is written before the record, so that no entry
    // names a file that failed to be written.
    const auto collection = CustomBackgroundData::Read();
    if (!collection) return Say("background_list_damaged");
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    if (!engine::Files::TryReplace(storage.GetUserImagePath("background/" + _imageName), _file))
        return Say("background_save_failed");

    const auto info = Make<BackgroundInfo>();
    info->Scale = ScaleSld->Value();
    // The slider's 0.5 is stored as 1, the speed at which the preview's picture keeps pace with
    // its ground.
    info->HSpeed = SpeedSld->Value() * 2;
    info->ImageName = {_imageName};
    collection->Datas.push_back(info);
    storage.SaveUserData(LocalStorageFileName::CustomBackgroundFile, collection);
    Say("背景已保存");
    // The listener gets the same object that was appended to the list, and so can add its entry at
    // the end as well.
    OnItemSave(info);
}

} // namespace Script
