/*
 * Offers the thumbnails of the player's own levels as toggles and hands the chosen picture, still
 * encoded, to ConfirmSelectEvent. Show makes an item for each level that has a picture and Hide
 * destroys them all, so thumbItems is filled only while the picker is open. Decoding for display
 * is left to ShowThumbnail.
 */
#include "online_levels/editing/SelectLocalLevelImage.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "net/resources/ResourceModule.h"

namespace Script {

void ShowThumbnail(engine::Image& image, const Bytes& encoded) {
    // The default comes first, so that it remains when there are no bytes or when decoding throws
    // before the assignment.
    Ptr<engine::Sprite> sprite = ResourceModule::GetInternallySprite("thumbs/remote");
    try {
        if (!encoded.empty())
            sprite = Make<engine::Sprite>(Make<engine::Texture>(engine::Picture::Decode(encoded)));
    } catch (const engine::Error& error) {
        engine::Log::Warning("Cannot show a thumbnail: {}", error.what());
    }
    image.SetSprite(sprite);
}

void LocalLevelThumbItem::Describe(engine::Type<LocalLevelThumbItem>& type) {
    type.Field("ToggleSelect", &LocalLevelThumbItem::ToggleSelect)
        .Field("ThumbImage", &LocalLevelThumbItem::ThumbImage);
}

void LocalLevelThumbItem::SetData(Bytes image) {
    _image = std::move(image);
    ShowThumbnail(*ThumbImage, _image);
}

void SelectLocalLevelImage::Describe(engine::Type<SelectLocalLevelImage>& type) {
    using Self = SelectLocalLevelImage;
    type.Field("CloseBtn", &Self::CloseBtn)
        .Field("ConfirmBtn", &Self::ConfirmBtn)
        .Field("ThumbItem", &Self::ThumbItem);
}

void SelectLocalLevelImage::OnCreated() {
    CloseBtn->onClick += {this, &SelectLocalLevelImage::Hide};
    ConfirmBtn->onClick += {this, &SelectLocalLevelImage::OnConfirm};
}

void SelectLocalLevelImage::Show() {
    Owner()->SetActive(true);
    for (const std::string& id : LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelIds()) {
        std::optional<Bytes> image = LevelSourceHandler(LevelType::Local, id).GetImage("level_thumb_l");
        if (!image) continue;
        const auto item =
            thumbItems.emplace_back(engine::Instantiate(ThumbItem, ThumbItem->Owner()->Parent()));
        ShowPart(item, true);
        item->SetData(std::move(*image));
    }
    // Chosen from the start, so that confirming at once hands over a picture. If no level has one,
    // confirming only closes the picker.
    if (!thumbItems.empty()) thumbItems.front()->ToggleSelect->SetIsOn(true);
}

void SelectLocalLevelImage::Hide() {
    Owner()->SetActive(false);
    // The list is emptied before the items are destroyed, so it never holds a destroyed one. A
    // second Hide, or one without a Show before it, finds nothing to destroy.
    for (const auto& item : std::exchange(thumbItems, {})) item->Owner()->DestroyNow();
}

void SelectLocalLevelImage::OnConfirm() {
    for (const auto& item : thumbItems)
        if (item->ToggleSelect->IsOn()) ConfirmSelectEvent(item->GetImageData());
    Hide();
}

} // namespace Script
