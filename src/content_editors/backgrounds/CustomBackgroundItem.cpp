#include "content_editors/backgrounds/CustomBackgroundItem.h"

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "levels/LevelManager.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {
namespace {

/// The area that a tile stands for, and how many of a picture's pixels make one of its units.
constexpr Vec2 kPreviewArea{1088, 612};
constexpr float kPixelsPerUnit = 3.93f;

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
    const Ptr<engine::Texture> picture = file && info->Scale > 0 ? engine::Texture::Decode(*file) : nullptr;
    ItemObj->SetEnabled(static_cast<bool>(picture));
    if (!picture) return;
    picture->SetRepeat(true);
    ItemObj->SetTexture(picture);
    ItemObj->SetUvRect(
        Rect::FromMinMax({}, kPreviewArea / (Vec2(picture->Size()) / kPixelsPerUnit * info->Scale)));
}

void CustomBackgroundItem::OnClick() { LevelManager::GetInstance()->ChangeBackground(kSourceId, Bginfo); }

} // namespace Script
