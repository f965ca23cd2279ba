#include "Row.h"
#include "app/Application.h"
#include "local_server/Areas.h"
#include "support/TempFolder.h"

namespace local_server {
namespace {

/// What a player asks of the online levels on every visit, against the built-in server with as many uploaded
/// levels as the benchmark's argument, each played a few times: the newest levels, the most praised, the
/// pushed ones and one level's details.
void ListTheServersLevels(benchmark::State& state) {
    const engine::test::TempFolder folder;
    Service service({folder.Path(), app::FindShareRoot() / "builtin", "1.2.3"});
    for (const auto addArea : kAreas) addArea(service);
    const auto send = [&](const std::string& session, int command, const std::string& message) {
        return Json::Parse(
            service
                .Answer({.path = "/app/client",
                         .session = session,
                         .body = fmt::format(R"({{"cmd": {}, "message": {}}})", command, message)})
                .body);
    };
    const Json player = send("", 10000, R"({"type": -2, "mac": "a bench's device"})")["message"];
    const std::string session = player["jsessionid"].AsString();
    const std::int64_t count = state.range(0);
    // Straight into the database, which is quicker than so many uploads.
    service.db.Transaction([&] {
        service.db.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)
                          INSERT INTO level SELECT 20000 + i, ?1, printf('Level %05d', i), '', 'Default', 20, 0,
                                                   '', '', '', '', 0, 0 FROM n)",
                       {player["accId"], count});
        service.db.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * 3)
                          INSERT INTO level_play SELECT 20001 + i / 3, 5000 + i % 3, i % 101, i % 7 = 0, '' FROM n)",
                       {count});
        service.db.Run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * 5)
                          INSERT INTO level_run SELECT 20001 + i / 5, 5000 + i % 3 FROM n)",
                       {count});
    });
    const std::string someLevel = fmt::format(R"({{"gameId": "{}"}})", 20000 + count / 2);
    for (auto _ : state) {
        for (const int sort : {0, 1})
            benchmark::DoNotOptimize(
                send(session, 10200,
                     fmt::format(R"({{"type": "0", "sort": {}, "pageNo": 0, "pageSize": 20}})", sort)));
        benchmark::DoNotOptimize(send(session, 10800, "{}"));
        benchmark::DoNotOptimize(send(session, 10101, someLevel));
    }
}
// The larger server may cost at most twice the smaller.
BENCH_ROW(ListTheServersLevels)->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace local_server
