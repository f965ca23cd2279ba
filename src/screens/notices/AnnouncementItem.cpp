#include "screens/notices/AnnouncementItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Script {

void AnnouncementItem::Describe(engine::Type<AnnouncementItem>& type) {
    type.Field("toggle", &AnnouncementItem::toggle)
        .Field("text", &AnnouncementItem::text)
        .Field("newIcon", &AnnouncementItem::newIcon)
        .Field("onSelectColor", &AnnouncementItem::onSelectColor)
        .Field("unSelectColor", &AnnouncementItem::unSelectColor);
}

void AnnouncementItem::OnInitialized() {
    toggle->onValueChanged += {this, &AnnouncementItem::OnChanged};
    OnChanged(toggle->IsOn());
}

void AnnouncementItem::SetText(const std::string& title) {
    text->SetText(title);
    Owner()->SetActive(true);
}

void AnnouncementItem::OnChanged(bool on) {
    text->SetBold(on);
    text->SetColor(on ? onSelectColor : unSelectColor);
    onChange(on, this);
}

} // namespace Script
