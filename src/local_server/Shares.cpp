#include "local_server/Areas.h"

namespace local_server {
namespace {

constexpr int kShare = 10030;
constexpr int kRevivePoints = 401;
/// A share from the daily stages gives back the day's tries.
constexpr int kDailyTries = 0;

/// What the server pays for each share of the game's table: so many a day, and the reward.
struct ShareRule {
    int id, daily, reward, amount;
};
constexpr std::array kRules{ShareRule{1, 3, 202, 10}, ShareRule{3, 3, kRevivePoints, 2},
                            ShareRule{4, 3, kDailyTries, 0}};

/// A share past the day's number, or one that pays nothing, is not counted.
Json Share(const Call& call) {
    const std::int64_t id = call.Number("id");
    Json reply = Json::Members{{"id", id}, {"hp", 0}, {"point", 0}, {"count", 0}};
    const auto rule = std::ranges::find(kRules, id, &ShareRule::id);
    if (rule == kRules.end()) return reply;
    const Json counted = call.db.Row(
        "INSERT INTO share (account, id, day, count) VALUES (?1, ?2, date('now'), 1) "
        "ON CONFLICT (account, id, day) DO UPDATE SET count = count + 1 WHERE count < ?3 RETURNING count",
        {call.account, id, rule->daily});
    if (counted.IsNull()) {
        reply.Set("count", rule->daily);
        return reply;
    }
    reply.Set("count", counted["count"]);
    if (rule->reward == kDailyTries)
        call.db.Run("UPDATE daily SET used = 0 WHERE account = ?", {call.account});
    if (rule->reward == kRevivePoints)
        reply.Set("point", call.db.Row("UPDATE account SET revive_points = revive_points + ? WHERE id = ? "
                                       "RETURNING revive_points",
                                       {rule->amount, call.account})["revive_points"]);
    return reply;
}

} // namespace

Json SharesToday(Database& db, std::int64_t account) {
    Json::Array shares;
    for (const Json& row :
         db.Rows("SELECT id, count FROM share WHERE account = ? AND day = date('now')", {account}))
        shares.push_back(Json::Array{row["id"], row["count"]});
    return shares;
}

void AddShares(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS share (
            account INTEGER NOT NULL REFERENCES account, id INTEGER NOT NULL, day TEXT NOT NULL,
            count INTEGER NOT NULL, PRIMARY KEY (account, id, day));
    )");
    service.Command(kShare, &Share);
}

} // namespace local_server
