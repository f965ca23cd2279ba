#include "local_server/Areas.h"

namespace local_server {
namespace {

constexpr int kProducerLevel = 10025;
// What a creator earns for each play of one of their levels, and for each like of one.
constexpr std::int64_t kPerPlay = 1, kPerLevelLike = 7;

/// Every account's figures and total experience, as one query can rank them. A creator whose levels nobody
/// has played or liked has no rank yet: 0.
constexpr auto kFigures = R"(
    WITH plays AS (SELECT l.account, count(p.account) AS played, ifnull(sum(p.praised), 0) AS liked
                   FROM level l JOIN level_play p ON p.level = l.id WHERE p.account != l.account
                   GROUP BY l.account),
         figures AS (SELECT a.id, ifnull(played, 0) AS playedNum, ifnull(liked, 0) AS levelVotingNum,
                            ifnull(played, 0) * ?1 + ifnull(liked, 0) * ?2 AS total
                     FROM account a LEFT JOIN plays ON plays.account = a.id)
    SELECT playedNum, levelVotingNum, total,
           CASE WHEN f.total > 0 THEN (SELECT count(*) FROM figures o WHERE o.total > f.total) + 1 ELSE 0 END
               AS rank,
           (SELECT count(*) FROM player_like WHERE receiver = f.id) AS votingNum,
           (SELECT count(*) FROM follow WHERE followed = f.id) AS favoritesNum
    FROM figures f WHERE f.id = ?3)";

/// Experience counts from 0 again at each level; the last level keeps what lies beyond it.
Json ProducerLevel(Service& service, const Call& call) {
    const std::int64_t account = call.Number("accId") != 0 ? call.Number("accId") : call.account;
    Json figures = call.db.Row(kFigures, {kPerPlay, kPerLevelLike, account});
    RefuseIf(figures.IsNull(), ErrorCode::NoSuchAccount, "no such account");

    const Json::Array& rows = service.Table("producerLevel_data")["_producerLevelItemList"].AsArray();
    const auto needed = [&](std::int64_t level) -> std::int64_t {
        for (const Json& row : rows)
            if (row["Level"].AsInt() == level) return row["NextLevelExp"].AsInt();
        return -1;
    };
    std::int64_t level = 1, experience = figures["total"].AsInt();
    for (; needed(level + 1) >= 0 && experience >= needed(level); ++level) experience -= needed(level);

    figures.Set("exp", experience);
    figures.Set("level", level);
    figures.Set("point", 0);
    figures.Set("isContractor", 0);
    figures.Set("conDttm", 0);
    return figures;
}

} // namespace

void AddProducer(Service& service) {
    service.Command(kProducerLevel, [&service](const Call& call) { return ProducerLevel(service, call); });
}

} // namespace local_server
