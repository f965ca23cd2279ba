#pragma once

#include "online_levels/Widgets.h"
#include "online_levels/items/Copies.h"

namespace Script {

enum class LevelDifficulty { None, Soeasy, Easy, Normal, Difficult, VeryDifficult, Demon, Crazy, Count };

/// A badge, which may also be a button.
class LevelDifficultyItem : public engine::Component {
public:
    Ref<engine::Button> Button;
    Ref<engine::Text> Text;
    Ref<engine::Image> Icon;
    Action<LevelDifficulty> OnDifficultyClick;

    static void Describe(engine::Type<LevelDifficultyItem>& type);
    void SetDifficulty(LevelDifficulty difficulty);
    /// False for a level that nobody has played yet, which shows no badge.
    bool IsKnown() const { return m_LevelDifficulty != LevelDifficulty::None; }

protected:
    void OnCreated() override;

private:
    LevelDifficulty m_LevelDifficulty = LevelDifficulty::None;
};

/// Shows one badge for each of the seven difficulties.
void FillDifficulties(Copies<LevelDifficultyItem>& row, Ref<LevelDifficultyItem> pattern,
                      const Action<LevelDifficulty>& onClick = {});

} // namespace Script
