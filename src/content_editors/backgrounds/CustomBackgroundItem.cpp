#include "content_editors/backgrounds/CustomBackgroundItem.h"

#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/RawImage.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelLimits.h"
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
    const auto file =
        info->ImageName.empty()
            ? std::nullopt
            : LocalStorageManager::GetInstance()->GetUserImage("background/" + info->ImageName[0]);
    // One imported before the present bound is not decoded: choosing it says why it cannot be.
    const Ptr<engine::Texture> picture =
        file && info->Scale > 0 && IsWithinTheBound(*file) ? engine::Texture::Decode(*file) : nullptr;
    ItemObj->SetEnabled(static_cast<bool>(picture));
    if (!picture) return;
    picture->SetRepeat(true);
    ItemObj->SetTexture(picture);
    ItemObj->SetUvRect(
        Rect::FromMinMax({}, kPreviewArea / (Vec2(picture->Size()) / kPixelsPerUnit * info->Scale)));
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
