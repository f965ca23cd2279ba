/*
 * Runs two activities that give an account rewards: a run of daily login rewards, and a gift that
 * can be taken again after a wait. Each has a command that reports its state and one that claims,
 * and both commands rest on the same check, so they agree on what is claimable. An account's
 * progress is one row per activity, written only by a claim; an account without a row counts as
 * new. The same checks decide which activities ActivityRedPoints lists.
 */
#include "local_server/Areas.h"
#include "local_server/Rewards.h"

namespace local_server {
namespace {

constexpr int kActivityList = 10950;
constexpr int kLoginData = 10951;
constexpr int kMysticalData = 10952;
constexpr int kLoginReceive = 10953;
constexpr int kMysticalReceive = 10954;
constexpr std::int64_t kLogin = 1, kMystical = 2;

// Four hours in milliseconds, the unit of the clock and of the stored due time.
constexpr std::int64_t kMysticalWaitMs = 4 * 3'600'000;
// Pairs of reward id and amount: 80 of reward 1001 and one of 1004.
const List<Reward> kMysticalReward{{1001, 80}, {1004, 1}};

const Json::Array& LoginDays(Service& service) {
    return service.Table("login_reward_data")["datas"].AsArray();
}

Json LoginRow(const Call& call) {
    const Json row =
        call.db.Row("SELECT days, last_day FROM login_activity WHERE account = ?", {call.account});
    // A last day of -1 lies before any day counted from 0, so a new account can claim at once.
    return row.IsNull() ? Json(Json::Members{{"days", 0}, {"last_day", -1}}) : row;
}

/// One day's reward a day, in order, until the run ends.
bool LoginClaimable(Service& service, const Json& row) {
    // Days counts the claims made, not the days in a row, so a missed day loses nothing. With 7
    // rows in the table, a count of 7 ends the run.
    return row["days"].AsInt() < std::ssize(LoginDays(service)) && row["last_day"].AsInt() < Today(service);
}

Json LoginData(Service& service, const Call& call) {
    const Json row = LoginRow(call);
    return Json::Members{{"maxDays", std::ssize(LoginDays(service))},
                         {"flat", LoginClaimable(service, row)},
                         {"days", row["days"]},
                         {"time", 0}};
}

Json LoginReceive(Service& service, const Call& call) {
    const Json row = LoginRow(call);
    if (!LoginClaimable(service, row)) return Json::Members{{"flat", false}, {"list", Json::Array()}};
    // The count of claims is also the index of the next reward: after 2 claims, entry 2 is the
    // third day's. The check above keeps it inside the table.
    const Json& day = LoginDays(service)[row["days"].AsInt()];
    const List<Reward> rewards{{day["RewardId"].AsInt(), day["Num"].AsInt()}};
    CreditRewards(service, call, rewards);
    call.db.Run("INSERT OR REPLACE INTO login_activity VALUES (?, ?, ?)",
                {call.account, row["days"].AsInt() + 1, Today(service)});
    return Json::Members{{"flat", true}, {"list", RewardList(rewards)}};
}

/// The first reward waits for no one.
std::int64_t MysticalDue(const Call& call) {
    const Json row = call.db.Row("SELECT due FROM mystical_activity WHERE account = ?", {call.account});
    return row.IsNull() ? 0 : row["due"].AsInt();
}

std::int64_t SecondsUntil(Service& service, std::int64_t due) {
    // Rounds up, so that 0 means the time has really come: 1 ms left gives 1 s, and 1001 ms give 2
    // s. A due time in the past gives 0.
    return std::max<std::int64_t>(0, (due - service.settings.clock->NowMs() + 999) / 1000);
}

Json MysticalData(Service& service, const Call& call) {
    const std::int64_t left = SecondsUntil(service, MysticalDue(call));
    return Json::Members{{"flat", left == 0}, {"time", left}};
}

Json MysticalReceive(Service& service, const Call& call) {
    // A claim that comes too early is an ordinary reply with the time left, not a refusal.
    if (SecondsUntil(service, MysticalDue(call)) > 0)
        return Json::Members{
            {"flat", false}, {"list", Json::Array()}, {"time", SecondsUntil(service, MysticalDue(call))}};
    CreditRewards(service, call, kMysticalReward);
    // The wait runs from this claim and not from the last due time, so gifts do not pile up while
    // a player stays away.
    const std::int64_t due = service.settings.clock->NowMs() + kMysticalWaitMs;
    call.db.Run("INSERT OR REPLACE INTO mystical_activity VALUES (?, ?)", {call.account, due});
    return Json::Members{
        {"flat", true}, {"list", RewardList(kMysticalReward)}, {"time", SecondsUntil(service, due)}};
}

} // namespace

// DescribeAccount calls this with a call that it builds from a database, an empty command and an
// account, so the checks used here must not depend on the command's fields.
Json ActivityRedPoints(Service& service, const Call& call) {
    Json::Array points;
    if (LoginClaimable(service, LoginRow(call))) points.push_back(kLogin);
    if (SecondsUntil(service, MysticalDue(call)) == 0) points.push_back(kMystical);
    return points;
}

void AddActivities(Service& service) {
    // The claims insert their values by position, so the order of these columns has to match them.
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS login_activity (
            account INTEGER PRIMARY KEY REFERENCES account,
            days INTEGER NOT NULL,
            last_day INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS mystical_activity (
            account INTEGER PRIMARY KEY REFERENCES account,
            due INTEGER NOT NULL);
    )");
    service.Command(kActivityList,
                    [](const Call&) { return Json::Members{{"list", Json::Array{kLogin, kMystical}}}; });
    service.Command(kLoginData, [&service](const Call& call) { return LoginData(service, call); });
    service.Command(kLoginReceive, [&service](const Call& call) { return LoginReceive(service, call); });
    service.Command(kMysticalData, [&service](const Call& call) { return MysticalData(service, call); });
    service.Command(kMysticalReceive,
                    [&service](const Call& call) { return MysticalReceive(service, call); });
}

} // namespace local_server
