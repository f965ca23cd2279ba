#include "editor/palette/Tips.h"

#include "editor/palette/RightClickSourceInfo.h"
#include "engine/render/Display.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

constexpr float kGapAbove = 10;

/// Stands a frame, whose pivot is its lower left corner, on the entry: centred, unless a side of the screen
/// is near.
void PlaceAbove(engine::RectTransform& frame, const engine::RectTransform& entry) {
    const Vec2 centre = entry.ScreenRect().Center();
    const float onScreen = frame.ScreenRect().width;
    const float share =
        centre.x + onScreen / 2 > engine::Display::Size().x ? 1 : (centre.x < onScreen / 2 ? 0 : 0.5f);
    frame.Owner()->SetPosition({centre, 0});
    frame.SetAnchoredPosition(frame.AnchoredPosition() +
                              Vec2(-frame.Size().x * share, entry.Size().y / 2 + kGapAbove));
}

void ShowPicture(engine::Image& image, const Ptr<engine::Sprite>& picture) {
    image.SetSprite(picture);
    image.Owner()->SetActive(static_cast<bool>(picture));
}

} // namespace

void Tips::Describe(engine::Type<Tips>& type) {
    type.Field("uText", &Tips::uText)
        .Field("uNameText", &Tips::uNameText)
        .Field("backgroundRectTransform", &Tips::backgroundRectTransform)
        .Field("sizeText", &Tips::sizeText)
        .Field("icon", &Tips::icon);
}

void Tips::Show(const IResourceData& data, const engine::RectTransform& entry) {
    if (const auto menu = RightClickSourceInfo::Instance(); menu && menu->IsActiveAndEnabled()) return;
    if (!engine::Localization::Find(data.Details)) {
        engine::Log::Info("丢失多语言KEY-> {}", data.Details);
        return Close();
    }
    Open();
    uText->SetTerm(data.Details);
    uNameText->SetTerm(data.Name);
    sizeText->SetText(data.Size);
    ShowPicture(*icon, data.Icon);
    PlaceAbove(*backgroundRectTransform, entry);
}

void TipsInformation::Describe(engine::Type<TipsInformation>& type) {
    type.Field("nameText", &TipsInformation::nameText)
        .Field("image", &TipsInformation::image)
        .Field("sizeText", &TipsInformation::sizeText)
        .Field("typeText", &TipsInformation::typeText)
        .Field("backgroundRect", &TipsInformation::backgroundRect);
}

void TipsInformation::Show(const std::string& name, const std::string& size, const std::string& kind,
                           Ptr<engine::Sprite> picture, const engine::RectTransform& entry) {
    Open();
    nameText->SetText(name);
    sizeText->SetText(size);
    typeText->SetText(kind);
    ShowPicture(*image, picture);
    PlaceAbove(*backgroundRect, entry);
}

} // namespace Script
