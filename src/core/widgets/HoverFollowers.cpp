#include "core/widgets/HoverFollowers.h"

#include "engine/ui/Text.h"

namespace ZemCore {

void XButton::Follow(bool hovered) {
    if (icon) icon->SetActive(hovered);
}

void TextPointEnter::Describe(engine::Type<TextPointEnter>& type) {
    type.Field("exit", &TextPointEnter::exit)
        .Field("enter", &TextPointEnter::enter)
        .Field("text", &TextPointEnter::text);
}

void TextPointEnter::OnEnabled() {
    if (!text) text = Owner()->GetComponent<engine::Text>();
    Follow(false);
}

void TextPointEnter::Follow(bool hovered) { text->SetColor(hovered ? enter : exit); }

void MouseEvent::Describe(engine::Type<MouseEvent>& type) {
    type.Field("orgin", &MouseEvent::orgin)
        .Field("enter", &MouseEvent::enter)
        .Method("Close", &MouseEvent::Close);
}

void MouseEvent::Follow(bool hovered) {
    orgin->SetActive(!hovered);
    enter->SetActive(hovered);
}

} // namespace ZemCore
