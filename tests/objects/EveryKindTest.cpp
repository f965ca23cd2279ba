#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "levels/files/LocalLevelHandler.h"
#include "objects/BuildingGame.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourcePageListData.h"

namespace Script {
namespace {

struct Mode {
    const char* name;
    LevelMode mode;
    LevelModeSupport flag;
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class EveryKind : public testing::TestWithParam<Mode> {
protected:
    static List<std::string> Records() {
        List<std::string> all;
        for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
            all.push_back(object->GetDataString());
        std::ranges::sort(all);
        return all;
    }

    /// Draws one of each entry that the palette offers in this mode, side by side and above the runner's
    /// head.
    void DrawThePalette() {
        int column = 10;
        for (const auto& entry : DataConfigManager::GetInstance()->GetEditSourcePageListData()->SourceList) {
            if (entry->IsEmpty() || !(static_cast<int>(entry->levelMode) & static_cast<int>(GetParam().flag)))
                continue;
            _game.View().Move({column - _game.View().GetPosition().x, 0});
            _game.Pick(entry->SrcId);
            _game.ClickCell({column, 6});
            _game.PutToolAway();
            EXPECT_FALSE(_game.CentresOf(entry->SrcId).empty())
                << "source " << entry->SrcId << " was not drawn";
            column += 8;
        }
    }

    BuildingGame _game{GetParam().mode};
};

TEST_P(EveryKind, IsDrawnSavedOpenedAgainAndLeftAsItWasByATestRun) {
    DrawThePalette();
    const List<std::string> drawn = Records();
    ASSERT_GT(drawn.size(), 30);

    const std::string id = _game.Levels().GetCurrentLevelId();
    ASSERT_TRUE(_game.Levels().SaveLevel());
    // Each record as the editor writes it is within what the game takes of another player.
    const std::optional<LevelRefusal> refused =
        CheckUploadedLevel(_game.Levels().GetLocalLevelHandler()->GetLevelBytes(id).value(),
                           LevelLimits::OfTheGame())
            .refusal;
    EXPECT_FALSE(refused) << refused->detail;
    _game.Restart().EnterAsGuest();
    _game.Open([&] { _game.Levels().EditLevel(id); });
    const auto expectAsDrawn = [&](const char* when) {
        const List<std::string> now = Records();
        List<std::string> changed;
        std::ranges::set_symmetric_difference(drawn, now, std::back_inserter(changed));
        EXPECT_THAT(changed, testing::IsEmpty()) << when;
    };
    expectAsDrawn("after opening");

    _game.StartTest();
    _game.Run(2);
    _game.StopTest();
    expectAsDrawn("after a test run");
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryKind,
                         testing::Values(Mode{"Parkour", LevelMode::Parkour, LevelModeSupport::Parkour},
                                         Mode{"Free", LevelMode::Free, LevelModeSupport::Free},
                                         Mode{"Shooter", LevelMode::Shooter, LevelModeSupport::Shooter}),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace Script
