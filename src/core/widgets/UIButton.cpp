/*
 * Sets a mouse cursor cut from a sprite while the pointer is over the button, and resets it when
 * the pointer leaves or the button is disabled.
 */
#include "core/widgets/UIButton.h"

#include "engine/render/Display.h"
#include "engine/render/Sprite.h"

namespace ZemCore {

void UIButton::Describe(engine::Type<UIButton>& type) {
    type.Base<Button>()
        .Field("m_CursorTexture", &UIButton::m_CursorTexture)
        .Field("m_HotSpot", &UIButton::m_HotSpot);
}

void UIButton::OnPointerEnter(engine::PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (!m_CursorTexture) return;
    const engine::Sprite& sprite = *m_CursorTexture;
    // A sprite may cover just a part of its texture, so its rectangle is cut out before scaling.
    const engine::Picture picture = sprite.texture->ReadBack().Cropped(sprite.rect.Min(), sprite.rect.Size());
    engine::Display::SetCursor(picture.Scaled(sprite.PixelSize()), m_HotSpot);
}

void UIButton::OnPointerExit(engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    engine::Display::SetCursor({});
}

void UIButton::OnDisabled() {
    Button::OnDisabled();
    // A button disabled under the pointer may get no exit event, which would leave its cursor in
    // place.
    engine::Display::SetCursor({});
}

} // namespace ZemCore
