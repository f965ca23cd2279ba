#include "engine/physics/Collider.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "levels/files/LocalLevelHandler.h"
#include "objects/BuildingGame.h"
#include "physics/PhysicsNames.h"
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

// A trigger of a level acts on the runner, or is hit by its attacks and bullets: what else stands in it,
// however much, is none of its business and must cost it nothing. Only what other things land on or fall
// onto, the platforms and the falling rock on the ground's layer, meets them all.
TEST_P(EveryKind, LeavesEveryTriggerOfALevelToMeetTheRunnerAndItsBulletsAlone) {
    DrawThePalette();
    _game.StartTest();
    _game.Run(1);
    const engine::LayerMask runnerAndBullets =
        engine::Layers::Mask({PhysicsLayer::Player, PhysicsLayer::Bullet});
    List<std::string> meetMore;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        for (const Ref<engine::Collider>& collider :
             object->GetContainer()->GetComponentsInChildren<engine::Collider>())
            if (collider->IsTrigger() && collider->IsEnabled() &&
                collider->Owner()->Layer() != engine::Layers::Named(PhysicsLayer::Ground) &&
                (collider->Meets() & ~runnerAndBullets) != 0)
                meetMore.push_back(fmt::format("{} {}", object->GetSrcId(), collider->Owner()->Path()));
    EXPECT_THAT(meetMore, testing::IsEmpty());
    _game.StopTest();
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryKind,
                         testing::Values(Mode{"Parkour", LevelMode::Parkour, LevelModeSupport::Parkour},
                                         Mode{"Free", LevelMode::Free, LevelModeSupport::Free},
                                         Mode{"Shooter", LevelMode::Shooter, LevelModeSupport::Shooter}),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace Script
