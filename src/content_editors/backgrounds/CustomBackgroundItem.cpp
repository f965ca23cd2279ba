#include "content_editors/backgrounds/CustomBackgroundItem.h"

#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelLimits.h"
#include "net/resources/SentPictures.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"

namespace Script {
namespace {

/// The area that a tile stands for, and how many of a picture's pixels make one of its units.
constexpr Vec2 kPreviewArea{1088, 612};
constexpr float kPixelsPerUnit = 3.93f;

/// A level's reader refuses a picture of more pixels than the import takes, which its start would read
/// through.
bool IsWithinTheBound(std::span<const std::uint8_t> file) {
    const std::optional<engine::Vec2i> claimed = engine::ClaimedPictureSize(file);
    return !claimed || LevelLimits::HoldsPicture(*claimed);
}

} // namespace

void CustomBackgroundItem::Describe(engine::Type<CustomBackgroundItem>& type) {
    type.Field("ItemObj", &CustomBackgroundItem::ItemObj);
}

void CustomBackgroundItem::SetData(Ptr<BackgroundInfo> info) {
    Bginfo = info;
    _showing.Stop();
    ItemObj->SetEnabled(false);
    ItemObj->SetTexture(nullptr);
    if (info->ImageName.empty() || info->Scale <= 0) return;
    // A picture of the preview's area at its own scale is drawn over the tile: it is read aside at the size
    // at which the tile draws it. One imported before the present bound is not read: choosing it says why it
    // cannot be.
    const auto drawn = [image = ItemObj, scale = info->Scale] {
        const Vec2 tile = image->Rectangle().ScreenRect().Size();
        return std::max(tile.x / kPreviewArea.x, tile.y / kPreviewArea.y) * scale / kPixelsPerUnit;
    };
    const std::string path =
        LocalStorageManager::GetInstance()->GetUserImagePath("background/" + info->ImageName[0]);
    _showing = SentPictures::Show(
        ItemObj, path, drawn,
        [item = Ref<CustomBackgroundItem>(this)](const Ptr<engine::Texture>& picture, engine::Vec2i own) {
            if (item) item->ShowPicture(picture, own);
        });
}

void CustomBackgroundItem::ShowPicture(const Ptr<engine::Texture>& picture, engine::Vec2i own) {
    if (!picture) return;
    picture->SetRepeat(true);
    ItemObj->SetTexture(picture);
    ItemObj->SetUvRect(Rect::FromMinMax({}, kPreviewArea / (Vec2(own) / kPixelsPerUnit * Bginfo->Scale)));
    ItemObj->SetEnabled(true);
}

bool CustomBackgroundItem::OnClick() {
    const auto file =
        Bginfo && !Bginfo->ImageName.empty()
            ? LocalStorageManager::GetInstance()->GetUserImage("background/" + Bginfo->ImageName[0])
            : std::nullopt;
    if (file && !IsWithinTheBound(*file)) {
        Alert::Show(engine::Localization::Translate("picture_too_many_pixels"));
        return false;
    }
    LevelManager::GetInstance()->ChangeBackground(kSourceId, Bginfo);
    return true;
}

} // namespace Script
