#include "net/protocol/NetManager.h"
#include "net/protocol/Uploader.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/items/LevelItem.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

#include <benchmark/benchmark.h>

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
    int answered = 0;
    for (int number = 1; number <= kLevels; ++number)
        NetManager::GetInstance()
            ->SendUploadRequest("game/addEditGame", {{"file_game_asset", {"level", Bytes{1, 2, 3}}}},
                                {{"gameName", fmt::format("Level {:04}", number)}})
            ->UploadCompleteEvent += [&](const Bytes&) { ++answered; };
    game.WaitUntil("the server has the levels", [&] { return answered == kLevels; }, 600);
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
BENCHMARK(ScrollThroughAThousandLevels)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
} // namespace Script
