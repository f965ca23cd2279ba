/*
 * Runs the two steps that both kinds of photo block share. A subclass gets a picture and hands it
 * to Crop, which opens the second step, where webCamRawImage holds the photo and its scale.
 * Preview bakes the framed part into _resultImage, and Confirm stores that picture and announces
 * its source id. ToPhotograph clears photo and result on show, on hide and between the steps, so
 * nothing carries over from one picture to the next.
 */
#include "content_editors/photos/PhotoBlockPanel.h"

#include "content_editors/photos/PhotoDragController.h"
#include "core/ui/UIEventCenter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/files/LocalLevelHandler.h"
#include "shell/config/DataConfigManager.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

void PhotoBlockPanel::Describe(engine::Type<PhotoBlockPanel>& type) {
    using Self = PhotoBlockPanel;
    type.Base<CommonPanel>()
        .Field("webCamRawImage", &Self::webCamRawImage)
        .Field("photographParent", &Self::photographParent)
        .Field("editPhotographParent", &Self::editPhotographParent)
        .Field("photographBtn", &Self::photographBtn)
        .Field("returnBtn", &Self::returnBtn)
        .Field("rotationBtn", &Self::rotationBtn)
        .Field("resetBtn", &Self::resetBtn)
        .Field("confirmBtn", &Self::confirmBtn)
        .Field("PreviewBtn", &Self::PreviewBtn)
        .Field("zoomSlider", &Self::zoomSlider)
        .Field("photographImage", &Self::photographImage)
        .Field("previewImage", &Self::previewImage);
}

void PhotoBlockPanel::OnInited() {
    CommonPanel::OnInited();
    const auto bind = [this](engine::Button& button, auto action) {
        button.onClick += {this, [action] {
                               PlayUISound(UIAudioEvent::CLICK);
                               action();
                           }};
    };
    bind(*photographBtn, [this] { OnPhotographClick(); });
    bind(*rotationBtn, [this] { webCamRawImage->Rotate(); });
    bind(*resetBtn, [this] {
        webCamRawImage->Reset();
        ShowZoom();
    });
    bind(*PreviewBtn, [this] { ShowResult(webCamRawImage->GetResultTexture()); });
    bind(*confirmBtn, [this] { OnConfirm(); });
    returnBtn->onClick += {this, &PhotoBlockPanel::OnReturn};
    // The slider's share is mapped onto the scales allowed at that moment: with limits of 0.5 and
    // 2, a share of one half gives 1.25.
    zoomSlider->onValueChanged +=
        {this, [this](float share) {
             webCamRawImage->Resize(std::lerp(webCamRawImage->ScaleMin(), webCamRawImage->ScaleMax(), share));
         }};
    // This is the frame's local position, so frame and photo need parents with the same space. It
    // must be set before a picture is, because Reset centres the photo on it.
    const Vec2 size = photographImage->Rectangle().Size();
    webCamRawImage->SetBound(Rect::FromCenter(photographImage->Owner()->LocalPosition(), size));
}

void PhotoBlockPanel::ToPhotograph(bool firstStep) {
    photographParent->SetActive(firstStep);
    editPhotographParent->SetActive(!firstStep);
    webCamRawImage->SetImage({});
    ShowResult({});
}

// ToPhotograph comes first because it empties the photo, and ShowZoom last because SetImage resets
// the scale.
void PhotoBlockPanel::Crop(engine::Picture picture) {
    ToPhotograph(false);
    webCamRawImage->SetImage(std::move(picture));
    ShowZoom();
}

// The inverse of the slider's handler: scale 1 between 0.5 and 2 puts the slider at a third.
// ScaleMax exceeds ScaleMin by at least 1, so the divisor is never zero. The value is set
// silently, since the handler would resize the photo in turn.
void PhotoBlockPanel::ShowZoom() {
    const PhotoDragController& view = *webCamRawImage;
    zoomSlider->SetValueSilently((view.Scale() - view.ScaleMin()) / (view.ScaleMax() - view.ScaleMin()));
}

// Picture, preview and Confirm change together here, so Confirm can be pressed only while there is
// a result to store.
void PhotoBlockPanel::ShowResult(std::optional<engine::Picture> result) {
    _resultImage = std::move(result);
    previewImage->SetTexture(_resultImage ? Make<engine::Texture>(*_resultImage) : nullptr);
    previewImage->Owner()->SetActive(_resultImage.has_value());
    confirmBtn->SetInteractable(_resultImage.has_value());
}

void PhotoBlockPanel::OnReturn() {
    PlayUISound(UIAudioEvent::RETURN);
    editPhotographParent->IsActiveSelf() ? ToPhotograph(true) : Hide();
}

void PhotoBlockPanel::OnConfirm() {
    if (_resultImage) {
        int sourceId = 0;
        // On failure the panel stays open with its result, so Confirm can be tried again.
        if (!engine::Guarded("storing a photo block", [&] { sourceId = SaveImage(*_resultImage); }))
            return void(Alert::ShowWithKey("custom_image_not_saved"));
        if (sourceId == 0) Alert::ShowWithKey("photo_no_room");
        _eventCenter->DispatchEvent(
            CustomBlockEvent(CustomBlockEvent::CustomBlockConfirm, sourceId,
                             _kind == CustomEditSourceType::Album ? CustomType::Image : CustomType::Other));
    }
    Hide();
}

int PhotoBlockPanel::SaveImage(const engine::Picture& picture) const {
    const LocalLevelHandler& level = *LevelManager::GetInstance()->GetLocalLevelHandler();
    const Ptr<LevelCustomBlock> stored = level.GetCustomBlockData();
    const Ptr<LevelCustomBlock> table = stored ? stored : Make<LevelCustomBlock>();
    auto& blocks = _kind == CustomEditSourceType::Album ? table->AlbumBlock : table->PhotoBlock;
    // An id is free when the level's table for this kind of block has no entry under it; the other
    // kind's table is not looked at.
    const auto free = DataConfigManager::GetInstance()
                          ->GetConfigData<CustomEditSourceListData>("edit_source_custom_page_list")
                          ->GetEditSourceItemDatasByType(_kind)
                          .Find([&](const auto& source) { return !blocks.Contains(source->SrcId); });
    if (!free) return 0;
    // The picture is written before its entry is added, so a write that throws leaves no entry
    // behind.
    blocks.Add(free->SrcId,
               {free->SrcId, LevelSourceHandler(LevelType::Local, {}).SaveImage(picture.EncodePng())});
    if (!level.SaveCustomBlockData(table)) engine::Fail("the table of custom blocks cannot be written");
    return free->SrcId;
}

} // namespace Script
