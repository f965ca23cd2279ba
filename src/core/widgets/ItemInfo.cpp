/*
 * Connects a list entry's button to its two callbacks, so that a click hands out the stored index
 * and then the title's current text.
 */
#include "core/widgets/ItemInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZemCore {

void ItemInfo::Describe(engine::Type<ItemInfo>& type) {
    type.Field("ItemButton", &ItemInfo::ItemButton)
        .Field("BgImage", &ItemInfo::BgImage)
        .Field("TitleText", &ItemInfo::TitleText);
}

void ItemInfo::SetText(const std::string& text) {
    if (TitleText) TitleText->SetText(text);
}

void ItemInfo::OnFirstFrame() { ItemButton->onClick += {this, &ItemInfo::OnClick}; }

void ItemInfo::OnClick() {
    IndexCallback(_index);
    // An entry without a title still reports its index, but raises no text callback.
    if (TitleText) TextCallback(TitleText->GetText());
}

} // namespace ZemCore
