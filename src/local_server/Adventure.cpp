/*
 * Keeps each account's best progress in the adventure levels and pays coins and experience for
 * improving on it. A level opens once the rare items held over all levels reach its need, which is
 * checked both when a run starts and when it is reported. A report is limited to what the level
 * offers, merged with the stored best, and paid by the difference; AddExperience then turns the
 * experience into player levels. Revive points are spent here too, and the stamina commands are
 * answered from the player level table.
 */
#include "local_server/Accounts.h"
#include "local_server/Areas.h"

namespace local_server {
namespace {

constexpr int kRevive = 10029;
constexpr int kAdventureDataList = 10502;
constexpr int kAdventureData = 10503;
constexpr int kPlayGame = 10505;
constexpr int kGetPower = 10013;
constexpr int kBuyPower = 10012;

/// Zeros for a level that has not been played.
Json ProgressOf(const Call& call, const Json& level) {
    // The aggregates without a GROUP BY give one row even when none matches, and coalesce turns
    // their nulls into zeros.
    return call.db.Row(
        R"(SELECT ?2 AS gameLevelId, coalesce(max(coins), 0) AS money, coalesce(max(rare), 0) AS rareNum,
                                 coalesce(max(common), 0) AS commonNum, coalesce(max(percent), 0) AS schedule
                          FROM adventure WHERE account = ?1 AND level = ?2)",
        {call.account, level["Id"]});
}

const Json::Array& Levels(Service& service) {
    return service.Table("adventure_level_list_data")["Datas"].AsArray();
}

/// Null if the adventure has no such level. Refuses one that is still locked.
const Json* OpenLevel(Service& service, const Call& call, std::int64_t id) {
    const auto level =
        std::ranges::find(Levels(service), id, [](const Json& row) { return row["Id"].AsInt(); });
    if (level == Levels(service).end()) return nullptr;
    const Json held =
        call.db.Row("SELECT coalesce(sum(rare), 0) AS rare FROM adventure WHERE account = ?", {call.account});
    // The sum runs over all of the account's levels: 6 rare items in one and 3 in another do not
    // open a level that needs 10.
    RefuseIf(held["rare"].AsInt() < (*level)["NeedRareItemNum"].AsInt(), ErrorCode::BadCommand,
             "the level is locked");
    return &*level;
}

const Json& PlayerLevel(Service& service, std::int64_t level) {
    const Json::Array& rows = service.Table("player_level_data")["datas"].AsArray();
    // Row 0 is level 1, so the rows have to stand in level order. A level past the end gives the
    // last row, which AddExperience relies on to find the top.
    return rows[std::clamp<std::int64_t>(level, 1, std::ssize(rows)) - 1];
}

} // namespace

void AddExperience(Service& service, const Call& call, std::int64_t gained, Json& reply) {
    const Json role = RoleOf(call.db, call.account);
    std::int64_t level = role["level"].AsInt(), experience = role["exp"].AsInt() + gained;
    // Reads the level by reference, so each call gives the need of the level reached so far.
    const auto needed = [&] { return PlayerLevel(service, level)["NextLevelExp"].AsInt(); };
    // The need is subtracted before the level goes up. If levels 1 and 2 need 100 and 150, 260
    // experience at level 1 leaves 160 at level 2, then 10 at level 3. At the top the next row is
    // the last one again, whose Id is not greater, so the loop ends and experience goes on adding
    // up.
    for (; experience >= needed() && PlayerLevel(service, level + 1)["Id"].AsInt() > level; ++level)
        experience -= needed();
    call.db.Run("UPDATE account SET level = ?, experience = ? WHERE id = ?",
                {level, experience, call.account});
    reply.Set("addExp", gained);
    reply.Set("exp", experience);
    reply.Set("level", level);
}

namespace {

/// A level's coins and experience are paid out in step with the best progress, so only a new best earns any.
Json ReportRun(Service& service, const Call& call) {
    const Json* found = OpenLevel(service, call, call.Number("gameLevelId"));
    RefuseIf(!found, ErrorCode::BadCommand, "no such level");
    const Json& level = *found;
    // Read before the write below, since the gains are measured against the old progress.
    const Json before = ProgressOf(call, level);
    const auto best = [&](const char* field, std::int64_t most) {
        // The report is capped first and then compared: 120 percent counts as 100, and a report
        // below the stored best changes nothing.
        return std::max(before[field].AsInt(), std::min(call.Number(field), most));
    };
    const std::int64_t percent = best("schedule", 100);
    const auto earned = [&](const char* prize, std::int64_t at) { return level[prize].AsInt() * at / 100; };
    // Subtracting two rounded totals, instead of rounding the difference, keeps the payments exact
    // over many runs. A prize of 50 pays 16 at 33 percent and 17 more at 66, which is the 33 that
    // one run to 66 would pay.
    const auto gained = [&](const char* prize) {
        return earned(prize, percent) - earned(prize, before["schedule"].AsInt());
    };

    // The last value is the total of coins earned in the level so far, not this run's share.
    call.db.Run("INSERT OR REPLACE INTO adventure VALUES (?, ?, ?, ?, ?, ?)",
                {call.account, level["Id"], percent, best("rareNum", level["TotalRareItemNum"].AsInt()),
                 best("commonNum", level["TotalCommonItemNum"].AsInt()), earned("Coin", percent)});
    call.db.Run("UPDATE account SET coins = coins + ? WHERE id = ?", {gained("Coin"), call.account});

    Json reply = ProgressOf(call, level);
    // This run's coins, while the "money" from ProgressOf is the level's total.
    reply.Set("coin", gained("Coin"));
    AddExperience(service, call, gained("Exp"), reply);
    return reply;
}

Json SpendRevivePoint(const Call& call) {
    // The condition and the subtraction are one statement, so the count cannot fall below 0.
    // RETURNING gives the count after the spending, and no row means that there was nothing to
    // spend.
    const Json left = call.db.Row("UPDATE account SET revive_points = revive_points - 1 "
                                  "WHERE id = ? AND revive_points > 0 RETURNING revive_points AS point",
                                  {call.account});
    // The refusal says how many are left, so that the client can show it.
    if (left.IsNull())
        throw Refusal(ErrorCode::BadCommand, "no revive point is left",
                      call.db.Row("SELECT revive_points AS point FROM account WHERE id = ?", {call.account}));
    return left;
}

} // namespace

void AddAdventure(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS adventure (
            account INTEGER NOT NULL REFERENCES account,
            level INTEGER NOT NULL,
            percent INTEGER NOT NULL,
            rare INTEGER NOT NULL,
            common INTEGER NOT NULL,
            coins INTEGER NOT NULL,
            PRIMARY KEY (account, level)
        ))");

    service.Command(kAdventureDataList, [&service](const Call& call) {
        Json::Array records;
        for (const Json& level : Levels(service)) records.push_back(ProgressOf(call, level));
        return Json::Members{{"result", records}};
    });
    service.Command(kPlayGame, [&service](const Call& call) {
        // Called for its refusal of a locked level; the row that it finds is not needed.
        OpenLevel(service, call, call.Number("gameId"));
        return Json::Members();
    });
    service.Command(kAdventureData, [&service](const Call& call) { return ReportRun(service, call); });
    service.Command(kRevive, &SpendRevivePoint);

    // Playing costs no stamina here, so it is always full.
    for (const int command : {kGetPower, kBuyPower})
        service.Command(command, [&service](const Call& call) {
            // Looked up on each call, since a higher level can have another maximum.
            const std::int64_t level = RoleOf(call.db, call.account)["level"].AsInt();
            return Json::Members{{"hp", PlayerLevel(service, level)["MaxStamina"]}, {"lastTime", 0}};
        });
}

} // namespace local_server
