/*
 * Fills and places the tooltips shown over palette entries. Each `Show` opens the shared popup
 * over its entry, writes the texts and the picture, and ends in `PlaceAbove`; `Tips` first sizes
 * its frame to the description in `LayOut`. While a tooltip is open, the base class asks
 * `IsInFrontUnderPointer` on late frames and closes it once the answer is no.
 */
#include "editor/palette/Tips.h"

#include "editor/palette/RightClickSourceInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

/// Moves a frame, whose pivot is its lower left corner, onto the entry and by `rise` above its middle:
/// centred on the entry, unless a side of the screen is near.
void PlaceAbove(engine::RectTransform& frame, const engine::RectTransform& entry, float rise) {
    // `onScreen` is compared with screen coordinates, while `width` shifts the anchored position
    // in the frame's own units. With a screen of 1920 and both widths 400, an entry at 100 gives
    // shift 0 (frame from 100 to 500), one at 960 gives -200 (760 to 1160), and one at 1800 gives
    // -400 (1400 to 1800).
    const Vec2 at = entry.ScreenRect().Center();
    const float width = frame.Size().x, onScreen = frame.ScreenRect().width;
    const float screen = engine::Display::Size().x;
    float shift = at.x < onScreen / 2 ? 0 : -width / 2;
    if (at.x + onScreen > screen) shift = at.x + onScreen / 2 > screen ? -width : -width / 2;
    frame.Owner()->SetPosition({at, 0});
    frame.SetAnchoredPosition(frame.AnchoredPosition() + Vec2(shift, rise));
}

void ShowPicture(engine::Image& image, const Ptr<engine::Sprite>& picture) {
    image.SetSprite(picture);
    image.Owner()->SetActive(static_cast<bool>(picture));
}

} // namespace

bool IsInFrontUnderPointer(const Ref<SceneObject>& entry, const SceneObject& popup) {
    if (!entry || !entry->IsActiveInHierarchy()) return false;
    // The first hit outside the popup decides alone, which relies on the hits being ordered front
    // to back; with none left the answer is no.
    for (const engine::RaycastHit& hit : engine::EventSystem::RaycastAll(engine::Input::PointerPosition()))
        if (!hit.object->IsChildOf(popup)) return hit.object->IsChildOf(*entry);
    return false;
}

void Tips::Describe(engine::Type<Tips>& type) {
    type.Field("uText", &Tips::uText)
        .Field("backgroundRectTransform", &Tips::backgroundRectTransform)
        .Field("popTransform", &Tips::popTransform)
        .Field("popWidth", &Tips::popWidth)
        .Field("uNameText", &Tips::uNameText)
        .Field("sizeText", &Tips::sizeText)
        .Field("icon", &Tips::icon);
}

void Tips::Show(const IResourceData& data, const engine::RectTransform& entry) {
    if (const auto menu = RightClickSourceInfo::Instance(); menu && menu->IsActiveAndEnabled()) return;
    OpenOver(entry.Owner());
    if (!data.Details.empty()) uText->SetTerm(data.Details);
    if (!data.Name.empty()) uNameText->SetTerm(data.Name);
    const bool withPicture = static_cast<bool>(data.Icon);
    popTransform->Owner()->SetActive(withPicture);
    if (withPicture) {
        sizeText->SetText(data.Size);
        ShowPicture(*icon, data.Icon);
    }
    // The popup is already open here, so a missing translation has to go through `Close`, which
    // also forgets the entry.
    if (!engine::Localization::Find(data.Details)) {
        engine::Log::Info("丢失多语言KEY-> {}", data.Details);
        return Close();
    }
    LayOut(entry, withPicture);
}

void Tips::LayOut(const engine::RectTransform& entry, bool withPicture) {
    constexpr float kMargin = 20, kPictureRise = 10;
    // The texts and the band have just changed, so pending layout is settled before the height is
    // read.
    engine::Layout::Flush();
    engine::RectTransform& text = *engine::RectTransform::Of(*uText->Owner());
    const float textHeight = uText->PreferredSize(engine::Axis::Y);
    text.SetSize(engine::Axis::Y, textHeight);
    // With a text 60 high and `popWidth` 130, the frame is 60 + 20 + 130 = 210 high, the text's
    // middle sits at 30 and the band at 210 - 130 = 80. Without a picture the frame is 80 high and
    // the text's top sits at 60.
    const float height = textHeight + kMargin + (withPicture ? popWidth : 0);
    backgroundRectTransform->SetSize(engine::Axis::Y, height);
    // The description stands on the frame's foot: by its top alone, or by its middle under the picture.
    text.SetPivot({text.Pivot().x, withPicture ? 0.5f : 1});
    text.SetAnchoredPosition({text.AnchoredPosition().x, withPicture ? textHeight / 2 : textHeight});
    if (withPicture)
        popTransform->SetAnchoredPosition({popTransform->AnchoredPosition().x, height - popWidth});
    PlaceAbove(*backgroundRectTransform, entry, entry.Size().y / 2 + (withPicture ? kPictureRise : 0));
}

void TipsInformation::Describe(engine::Type<TipsInformation>& type) {
    type.Field("nameText", &TipsInformation::nameText)
        .Field("image", &TipsInformation::image)
        .Field("sizeText", &TipsInformation::sizeText)
        .Field("typeText", &TipsInformation::typeText)
        .Field("backgroundRect", &TipsInformation::backgroundRect);
}

// Unlike `Tips::Show`, this does not give way to the menu, and it leaves the frame's height alone.
void TipsInformation::Show(const std::string& name, const std::string& size, const std::string& kind,
                           Ptr<engine::Sprite> picture, const engine::RectTransform& entry) {
    OpenOver(entry.Owner());
    nameText->SetText(name);
    sizeText->SetText(size);
    typeText->SetText(kind);
    ShowPicture(*image, picture);
    PlaceAbove(*backgroundRect, entry, entry.Size().y / 2);
}

} // namespace Script
