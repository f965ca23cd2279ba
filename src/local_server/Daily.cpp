/*
 * Runs a daily challenge: a short chain of levels to pass in order, a limited number of tries and
 * a reward paid once. One row an account holds the whole state, and each command first calls Day,
 * which returns today's row or puts a fresh one in place of the old. The updates can therefore
 * name the account alone, without the day. Progress runs from Start, which spends a try, through
 * Complete, which adds to the passed levels, to Claim, which pays.
 */
#include "engine/text/Unicode.h"
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Bag.h"
#include "local_server/Levels.h"
#include "local_server/Rewards.h"

namespace local_server {
namespace {

constexpr int kDailyList = 10850;
constexpr int kDailyOverList = 10851;
constexpr int kDailyStart = 10852;
constexpr int kDailyComplete = 10853;
constexpr int kDailyReward = 10854;

constexpr std::int64_t kTries = 5;
// The most levels in a chain. With fewer levels listed the chain is shorter, and passing those is
// enough for the reward.
constexpr std::int64_t kChainLength = 3;
constexpr std::int64_t kRewardCoins = 200;
constexpr std::int64_t kRewardExperience = 60;
enum Receive { kNotEarned = 0, kEarned = 1, kClaimed = 2 };

// Reads a list as the row stores it, ids joined by commas. Empty pieces are dropped, so an empty
// text gives an empty list and not a single 0, which the size tests in ReceiveOf rely on.
List<std::int64_t> Ids(const Json& text) {
    List<std::int64_t> ids;
    for (const std::string& id : engine::unicode::Split(text.AsString(), ",", engine::unicode::Empties::Drop))
        ids.push_back(engine::unicode::ParseInt64(id).value_or(0));
    return ids;
}

std::string Joined(const List<std::int64_t>& ids) {
    List<std::string> texts;
    for (const std::int64_t id : ids) texts.push_back(std::to_string(id));
    return engine::unicode::Join(texts, ",");
}

/// A piece of clothing of the shop's that the account lacks, a different one each day; 0 when it has them
/// all.
std::int64_t DailyItem(Service& service, const Call& call, std::int64_t today) {
    const List<std::int64_t> owned = BagOf(service, call.db, call.account);
    List<std::int64_t> missing;
    for (const Json& goods : service.Table("shop_goods")["_shopClothesList"].AsArray())
        if (const std::int64_t item = goods["ItemId"].AsInt(); !owned.Contains(item)) missing.push_back(item);
    // The day picks by remainder: with 4 pieces missing, day 10 gives index 2. The list shrinks as
    // the account gains clothes, so asking again could give another piece; Day stores the answer
    // in prop to hold it steady.
    return missing.empty() ? 0 : missing[today % std::ssize(missing)];
}

/// Today's row; the chain is chosen at the day's first look, other players' levels first, and kept all day.
Json Day(Service& service, const Call& call) {
    const std::int64_t today = Today(service);
    const Json known =
        call.db.Row("SELECT * FROM daily WHERE account = ? AND day = ?", {call.account, today});
    // A day whose chain found no levels looks again, until its first try.
    if (!known.IsNull() && (!known["chain"].AsString().empty() || known["used"].AsInt() > 0)) return known;
    List<std::int64_t> chain;
    // A false comparison sorts before a true one, so the caller's own levels come last and fill
    // the chain only when the others are too few. Inside each group the order is scattered but
    // repeatable: on day 1 the ids 1 and 2 get the keys 112648 and 120567. Each new day shifts all
    // keys alike, and the remainder wraps some of them round, which brings other levels to the
    // front.
    for (const Json& row : call.db.Rows(R"(SELECT id FROM listed_level
                                           ORDER BY accId = ?1, (id * 7919 + ?2 * 104729) % 1000003 LIMIT ?3)",
                                        {call.account, today, kChainLength}))
        chain.push_back(row["id"].AsInt());
    // The account is the primary key, so the old row must go before the new one can be inserted.
    // Its tries, passed levels and claim go with it, and the column defaults start them afresh.
    call.db.Run("DELETE FROM daily WHERE account = ?", {call.account});
    return call.db.Row("INSERT INTO daily (account, day, chain, prop) VALUES (?, ?, ?, ?) RETURNING *",
                       {call.account, today, Joined(chain), DailyItem(service, call, today)});
}

// Works out the state on each call: a claim comes first, then the reward is earned when as many
// levels are passed as the chain holds. Comparing sizes is enough because Complete adds only ids
// from the chain, and none twice. An empty chain would equal an empty passed list, 0 and 0, so it
// is ruled out.
std::int64_t ReceiveOf(const Json& day) {
    if (day["claimed"].AsInt() != 0) return kClaimed;
    const List<std::int64_t> chain = Ids(day["chain"]);
    return !chain.empty() && Ids(day["passed"]).size() == chain.size() ? kEarned : kNotEarned;
}

Json ListDay(Service& service, const Call& call) {
    const Json day = Day(service, call);
    Json::Array levels;
    // A level that is no longer found is left out of the reply, but its id stays in the chain and
    // still counts in ReceiveOf.
    for (const std::int64_t id : Ids(day["chain"]))
        if (Json level = FindListedLevel(call, id); !level.IsNull()) levels.push_back(std::move(level));
    Json::Array passed;
    for (const std::int64_t id : Ids(day["passed"])) passed.push_back(id);
    return Json::Members{{"tryTime", kTries},
                         {"useTryTime", day["used"]},
                         {"receive", ReceiveOf(day)},
                         {"money", kRewardCoins},
                         {"experience", kRewardExperience},
                         {"propId", day["prop"]},
                         {"passGameLevelId", passed},
                         {"datas", levels}};
}

/// A try is spent at each start; none is left to spend, a negative count says so.
Json Start(Service& service, const Call& call) {
    const Json day = Day(service, call);
    if (day["used"].AsInt() >= kTries) return Json::Members{{"time", -1}};
    call.db.Run("UPDATE daily SET used = used + 1 WHERE account = ?", {call.account});
    // The row was read before the update, so the try just spent is taken off here. The day's first
    // start reads 0 used and answers 5 - 0 - 1 = 4, the fifth answers 0, and a sixth is turned
    // away above with -1.
    return Json::Members{{"time", kTries - day["used"].AsInt() - 1}};
}

/// A level counts once a try was spent on the day and every level before it in the chain is passed.
Json Complete(Service& service, const Call& call) {
    const Json day = Day(service, call);
    const List<std::int64_t> chain = Ids(day["chain"]);
    List<std::int64_t> passed = Ids(day["passed"]);
    const auto at = std::ranges::find(chain, call.Number("gameLevelId"));
    RefuseIf(at == chain.end(), ErrorCode::BadCommand, "the level is not in today's chain");
    RefuseIf(day["used"].AsInt() == 0, ErrorCode::BadCommand, "no try was spent today");
    // Looks only at the levels before this one. In the chain 7, 8, 9 with 7 passed, 8 is accepted
    // and 9 is refused; the first level has none before it and is open from the start.
    const bool openedUp =
        std::all_of(chain.begin(), at, [&](std::int64_t id) { return passed.Contains(id); });
    RefuseIf(!openedUp, ErrorCode::BadCommand, "the level is still locked");
    // Passing a level again changes nothing, which keeps the sizes in ReceiveOf comparable.
    if (!passed.Contains(*at)) passed.push_back(*at);
    call.db.Run("UPDATE daily SET passed = ? WHERE account = ?", {Joined(passed), call.account});
    Json::Array list;
    for (const std::int64_t id : passed) list.push_back(id);
    return Json::Members{{"passGameLevelId", list}};
}

/// 1 pays the reward, 2 says it was paid, 0 that the chain is not passed yet.
Json Claim(Service& service, const Call& call) {
    const Json day = Day(service, call);
    const std::int64_t receive = ReceiveOf(day);
    Json reply = Json::Members{{"status", receive == kEarned    ? 1
                                          : receive == kClaimed ? 2
                                                                : 0},
                               {"money", 0},
                               {"coin", 0},
                               {"addExp", 0},
                               {"exp", 0},
                               {"level", 0},
                               {"hp", 0}};
    if (receive != kEarned) return reply;
    // From here on ReceiveOf answers kClaimed, so a second claim returns above with status 2 and
    // zero amounts.
    call.db.Run("UPDATE daily SET claimed = 1 WHERE account = ?", {call.account});
    call.db.Run("UPDATE account SET coins = coins + ? WHERE id = ?", {kRewardCoins, call.account});
    // The prop is 0 if no piece was missing when the row was made. If the account got the piece by
    // other means since then, AddToBag leaves the bag as it is.
    if (day["prop"].AsInt() > 0) AddToBag(service, call.db, call.account, day["prop"].AsInt());
    reply.Set("coin", kRewardCoins);
    AddExperience(service, call, kRewardExperience, reply);
    return reply;
}

} // namespace

void AddDaily(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS daily (
            account INTEGER PRIMARY KEY REFERENCES account,
            day INTEGER NOT NULL,
            chain TEXT NOT NULL,
            used INTEGER NOT NULL DEFAULT 0,
            passed TEXT NOT NULL DEFAULT '',
            claimed INTEGER NOT NULL DEFAULT 0,
            prop INTEGER NOT NULL DEFAULT 0
        ))");
    service.Command(kDailyList, [&service](const Call& call) { return ListDay(service, call); });
    service.Command(kDailyStart, [&service](const Call& call) { return Start(service, call); });
    service.Command(kDailyComplete, [&service](const Call& call) { return Complete(service, call); });
    service.Command(kDailyOverList, [&service](const Call& call) {
        Json::Array list;
        for (const std::int64_t id : Ids(Day(service, call)["passed"])) list.push_back(id);
        return Json::Members{{"passGameLevelId", list}};
    });
    service.Command(kDailyReward, [&service](const Call& call) { return Claim(service, call); });
}

} // namespace local_server
