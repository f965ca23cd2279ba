#include "Row.h"
#include "local_server/Database.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/items/LevelItem.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

#include <fstream>

namespace Script {
namespace {

/// Resident memory in KiB.
double ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

/// Scrolling by wheel through the latest list of 1,000 levels: the rows are reused, so the number of them and
/// the memory stay flat while the pages go by.
void ScrollThroughAThousandLevels(benchmark::State& state) {
    constexpr int kLevels = 1000;
    LevelDriver game;
    // Straight into the server's database, which is quicker than a thousand uploads.
    local_server::Database(game.TempDir() / "local_server" / "server.sqlite")
        .Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)
                INSERT INTO level SELECT 20000 + i, ?1, printf('Level %04d', i), '', 'Default', 20, 0, '', '',
                                         '', '', 0, 0 FROM n)",
             {RequireModule<AccountModule>().GetIndex(), kLevels});
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
    ClickWhenAnswered(game, "LevelLibBtn");
    ClickWhenAnswered(game, "LatestTab");
    game.WaitForText(fmt::format("Level {:04}", kLevels));

    const auto rows = [&] {
        return RemoteLevelList::Get().Owner()->GetComponentsInChildren<LevelItem>(engine::Among::All).Count();
    };
    const auto scrollToTheEnd = [&] {
        game.Post(engine::MouseMoveEvent{{640, 400}});
        game.WaitUntil(
            "the oldest level is listed",
            [&] {
                game.Post(engine::WheelEvent{{0, -5}});
                return game.ShowsText("Level 0001");
            },
            600);
    };
    // A first pass through warms the caches of pictures and text.
    scrollToTheEnd();
    const double before = ResidentKib();
    const std::size_t rowsBefore = rows();
    for (auto _ : state) {
        ClickWhenAnswered(game, "RecommendedTab");
        ClickWhenAnswered(game, "LatestTab");
        game.WaitForText(fmt::format("Level {:04}", kLevels));
        scrollToTheEnd();
    }
    state.counters["rows"] = static_cast<double>(rows());
    state.counters["row_growth"] = static_cast<double>(rows()) - static_cast<double>(rowsBefore);
    state.counters["resident_growth_kib"] = ResidentKib() - before;
}
BENCH_ROW(ScrollThroughAThousandLevels)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
} // namespace Script
