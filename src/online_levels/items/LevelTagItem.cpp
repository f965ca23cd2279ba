/*
 * Shows a single tag as a coloured plate with a label and optional add and remove buttons. SetTag
 * stores the raw text and shows the HouseText form of it, and clicks hand the raw text to the
 * listeners. FillTagRow builds a whole row of players' tags from a list of texts.
 */
#include "online_levels/items/LevelTagItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online_levels/HouseTexts.h"

namespace Script {
namespace {

constexpr float kPadding = 28, kGap = 6;

// The kit's colours: water for the level's mode, lantern for a level that pays, quiet for players' tags.
Color PlateColor(LevelTagType type) {
    // None and Three share the quiet colour through the default case.
    switch (type) {
    case LevelTagType::One: return Color::FromBytes(0x3F, 0xD9, 0xC4);
    case LevelTagType::Two: return Color::FromBytes(0xFF, 0xC2, 0x47);
    default: return Color::FromBytes(0xA4, 0xAD, 0xD6);
    }
}

} // namespace

void LevelTagItem::Describe(engine::Type<LevelTagItem>& type) {
    using Self = LevelTagItem;
    type.Field("Button", &Self::Button)
        .Field("Text", &Self::Text)
        .Field("Icon", &Self::Icon)
        .Field("RemoveBtn", &Self::RemoveBtn)
        .Field("SeverAddBtn", &Self::SeverAddBtn)
        .Field("SeverRemoveBtn", &Self::SeverRemoveBtn);
}

void LevelTagItem::OnCreated() {
    Button->onClick += {this, [this] { OnTagClick(m_TagType, _tag); }};
    // A listener may fill the row again, and so replace itself.
    const auto forward = [this](Ref<engine::Button> button, const Action<std::string>* listener) {
        // The listener is reached through a pointer at the time of the click, so one assigned
        // after OnCreated still counts. It is copied before the call, so that the running copy
        // survives if the row is reset.
        if (button) button->onClick += {this, [this, listener] { Action<std::string>{*listener}(_tag); }};
    };
    forward(RemoveBtn, &OnRemoveClick);
    forward(SeverAddBtn, &OnSeverAddClick);
    forward(SeverRemoveBtn, &OnSeverRemoveClick);
}

void LevelTagItem::SetTag(LevelTagType type, const std::string& text, ServerButton button) {
    m_TagType = type;
    _tag = text;
    Text->SetText(HouseText(text));
    Icon->SetColor(PlateColor(type));
    // AsItIs leaves both buttons as they were, which also means that a reused widget keeps its
    // earlier state.
    if (button == ServerButton::AsItIs) return;
    ShowPart(SeverAddBtn, button == ServerButton::Add);
    ShowPart(SeverRemoveBtn, button == ServerButton::Remove);
}

// Measured from the label as shown, so SetTag has to come first. A label 100 wide needs 100 + 28 +
// 6 = 134.
float LevelTagItem::GetMinWidth() const { return Text->PreferredWidth() + kPadding + kGap; }

List<Ref<LevelTagItem>> FillTagRow(Copies<LevelTagItem>& row, Ref<LevelTagItem> pattern,
                                   const List<std::string>& texts, int limit) {
    row.Reset();
    List<Ref<LevelTagItem>> widgets;
    // Twelve texts with a limit of 9 give nine widgets, and an empty list gives none.
    for (int i = 0; i < std::min(texts.Count(), limit); ++i)
        widgets.emplace_back(row.Next(pattern))->SetTag(LevelTagType::Three, texts[i]);
    return widgets;
}

} // namespace Script
