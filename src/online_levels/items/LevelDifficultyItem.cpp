/*
 * Shows a difficulty as a coloured badge with a word, and fills a row of such badges to choose
 * from. SetDifficulty takes word and colour from kLooks, whose order must follow the values of
 * LevelDifficulty, and FillDifficulties makes a badge for each value from 1 up to Count, which
 * reports that value when clicked.
 */
#include "online_levels/items/LevelDifficultyItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

// The colour parts run from 0 to 255; SetDifficulty divides them by 255 for the icon.
struct Look {
    const char* term;
    float red, green, blue;
};

/// From `Soeasy` on.
constexpr std::array<Look, 7> kLooks{{{"difficulty_so_easy", 119, 195, 192},
                                      {"difficulty_easy", 201, 177, 104},
                                      {"difficulty_normal", 125, 196, 125},
                                      {"difficulty_difficult", 86, 162, 248},
                                      {"difficulty_very_difficult", 197, 138, 99},
                                      {"difficulty_demon", 173, 95, 80},
                                      {"difficulty_crazy", 168, 84, 143}}};

} // namespace

void LevelDifficultyItem::Describe(engine::Type<LevelDifficultyItem>& type) {
    using Self = LevelDifficultyItem;
    type.Field("Button", &Self::Button).Field("Text", &Self::Text).Field("Icon", &Self::Icon);
}

void LevelDifficultyItem::OnCreated() {
    // A badge without a button is for display only. The handler reads the difficulty and
    // OnDifficultyClick at the click, so both may be set after this.
    if (Button) Button->onClick += {this, [this] { OnDifficultyClick(m_LevelDifficulty); }};
}

void LevelDifficultyItem::SetDifficulty(LevelDifficulty difficulty) {
    m_LevelDifficulty = difficulty;
    const bool isKnown = difficulty > LevelDifficulty::None && difficulty < LevelDifficulty::Count;
    // The table has no row for None, so value 1 is at index 0 and value 7 at index 6. None and
    // values out of range take row 0, which keeps the index inside the array; for None only the
    // colour is used, as its text is emptied and hidden.
    const Look& look = kLooks[isKnown ? static_cast<std::size_t>(difficulty) - 1 : 0];
    if (difficulty == LevelDifficulty::None)
        Text->SetText("");
    else
        ShowTerm(*Text, look.term);
    Text->Owner()->Parent()->SetActive(difficulty != LevelDifficulty::None);
    Icon->SetColor({look.red / 255, look.green / 255, look.blue / 255, 1});
}

void FillDifficulties(Copies<LevelDifficultyItem>& row, Ref<LevelDifficultyItem> pattern,
                      const Action<LevelDifficulty>& onClick) {
    row.Reset();
    for (int value = 1; value < static_cast<int>(LevelDifficulty::Count); ++value) {
        const Ref<LevelDifficultyItem> badge = row.Next(pattern);
        badge->SetDifficulty(static_cast<LevelDifficulty>(value));
        badge->OnDifficultyClick = onClick;
    }
}

} // namespace Script
