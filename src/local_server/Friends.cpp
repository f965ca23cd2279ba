/*
 * Serves player profiles, likes and follows. Each table holds one pair of accounts a row, and the
 * figures are counted from the rows at each request, so no stored total can drift. LikesOf builds
 * the figures that the like and profile replies share, and Subject refuses an unknown player
 * before a like, a profile or a new follow goes on.
 */
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Paging.h"

namespace local_server {
namespace {

constexpr int kLike = 10004, kGetLike = 10005, kGetPlayer = 10006;
constexpr int kFollow = 10020, kUnfollow = 10021, kGetFollowed = 10022, kGetFans = 10023;

/// The account that the command is about.
std::int64_t Subject(const Call& call) {
    const std::int64_t account = call.Number("accId");
    RefuseIf(call.db.Row("SELECT id FROM account WHERE id = ?", {account}).IsNull(), ErrorCode::NoSuchAccount,
             "no such player");
    return account;
}

/// The player's likes, and as "pass" the praise that the player's levels have had.
Json LikesOf(const Call& call, std::int64_t account) {
    // Without a GROUP BY the counts give one row even for a player with no likes, so the reply has
    // zeros and not null. nullif turns a failed comparison into null, which count skips, so praise
    // is 1 if the caller is among the givers and 0 otherwise. With givers 3, 5 and 8 and the
    // caller 5, num is 3 and praise is 1.
    return call.db.Row(
        "SELECT ?1 AS accId, count(*) AS num, count(*) AS fashion, count(nullif(giver = ?2, 0)) AS praise, "
        "(SELECT count(*) FROM level_play p JOIN level l ON l.id = p.level "
        " WHERE l.account = ?1 AND p.praised AND NOT l.withdrawn) AS pass "
        "FROM player_like WHERE receiver = ?1",
        {account, call.account});
}

/// A second like takes the first back.
Json Like(const Call& call) {
    const std::int64_t account = Subject(call);
    RefuseIf(account == call.account, ErrorCode::LikeSelf, "players cannot like themselves");
    // The returned row tells whether a like was there to delete; the insert follows only if none
    // was.
    if (call.db
            .Rows("DELETE FROM player_like WHERE giver = ? AND receiver = ? RETURNING giver",
                  {call.account, account})
            .empty())
        call.db.Run("INSERT INTO player_like VALUES (?, ?)", {call.account, account});
    return LikesOf(call, account);
}

Json GetPlayer(const Call& call) {
    const std::int64_t account = Subject(call);
    // Counts the rows in which the player is followed, while the subquery turns the pair round for
    // those the player follows. has is 1 if the caller is one of the fans.
    const Json follows = call.db.Row(
        "SELECT count(*) AS fans, count(nullif(fan = ?2, 0)) AS has, "
        "(SELECT count(*) FROM follow WHERE fan = ?1) AS favorites FROM follow WHERE followed = ?1",
        {account, call.account});
    Json reply = LikesOf(call, account);
    for (const char* key : {"fans", "has", "favorites"}) reply.Set(key, follows[key]);
    reply.Set("roles", RoleOf(call.db, account));
    return reply;
}

Json Follow(const Call& call) {
    const std::int64_t account = Subject(call);
    RefuseIf(account == call.account, ErrorCode::BadCommand, "players cannot follow themselves");
    // A repeated follow hits the primary key and is ignored, so the first row stays and keeps its
    // place in the lists.
    call.db.Run("INSERT OR IGNORE INTO follow VALUES (?, ?)", {call.account, account});
    return Json::Members{{"accId", account}};
}

Json Unfollow(const Call& call) {
    // Subject is not asked here: an unknown player, or one not followed, matches no row and gets
    // the same reply.
    call.db.Run("DELETE FROM follow WHERE fan = ? AND followed = ?", {call.account, call.Number("accId")});
    return Json::Members{{"accId", call.Number("accId")}};
}

/// The caller's fans or the players followed, the newest first.
Json ListPlayers(const Call& call, std::int64_t fans) {
    const Paging page(call);
    // One query serves both lists. With fans = 1 it keeps the rows where the caller is followed
    // and joins the fan's account; with 0 it does the reverse. hasF is thus 1 for everyone in the
    // followed list, and among the fans it marks those the caller follows back. The rowid stands
    // for the order in which the follows were made.
    const Json::Array players = call.db.Rows(
        R"(SELECT id AS accId, nickname AS nickName, icon, signature AS "desc",
                  EXISTS (SELECT 1 FROM follow WHERE fan = ?1 AND followed = account.id) AS hasF
           FROM follow f JOIN account ON id = iif(?2, f.fan, f.followed)
           WHERE iif(?2, f.followed, f.fan) = ?1 ORDER BY f.rowid DESC LIMIT ?3 OFFSET ?4)",
        {call.account, fans, page.size, page.Offset()});
    return page.Reply(players,
                      call.db.Row("SELECT count(*) AS total FROM follow WHERE iif(?, followed, fan) = ?",
                                  {fans, call.account})["total"]);
}

} // namespace

void AddFriends(Service& service) {
    // The inserts above name no columns, so they depend on the column order here.
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS follow (
            fan INTEGER NOT NULL REFERENCES account,
            followed INTEGER NOT NULL REFERENCES account,
            PRIMARY KEY (fan, followed));
        CREATE TABLE IF NOT EXISTS player_like (
            giver INTEGER NOT NULL REFERENCES account,
            receiver INTEGER NOT NULL REFERENCES account,
            PRIMARY KEY (receiver, giver));
    )");
    service.Command(kLike, &Like);
    service.Command(kGetLike, [](const Call& call) { return LikesOf(call, call.account); });
    service.Command(kGetPlayer, &GetPlayer);
    service.Command(kFollow, &Follow);
    service.Command(kUnfollow, &Unfollow);
    service.Command(kGetFollowed, [](const Call& call) { return ListPlayers(call, 0); });
    service.Command(kGetFans, [](const Call& call) { return ListPlayers(call, 1); });
}

} // namespace local_server
