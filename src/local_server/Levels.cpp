#include "local_server/Levels.h"

#include "engine/text/Unicode.h"
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Paging.h"

namespace local_server {
namespace {

constexpr int kFindLevel = 10101, kPraise = 10102, kAddress = 10104, kList = 10200, kPlayerList = 10201,
              kProgress = 10501, kPlay = 10505, kPushed = 10800;
/// Uploaded levels are numbered from here, clear of the built-in ones.
constexpr std::int64_t kFirstLevelId = 10'001;

// A level's difficulty follows from the share of its players who have not passed it.
constexpr Database::Sql kTables = R"(
    CREATE TABLE IF NOT EXISTS level (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
        music TEXT NOT NULL, length INTEGER NOT NULL, mode INTEGER NOT NULL, rewards TEXT NOT NULL,
        system_tags TEXT NOT NULL, package TEXT NOT NULL, thumbnail TEXT NOT NULL,
        withdrawn INTEGER NOT NULL DEFAULT 0, praises INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS level_run (level INTEGER NOT NULL, account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS level_play (
        level INTEGER NOT NULL, account INTEGER NOT NULL, percent INTEGER NOT NULL DEFAULT 0,
        praised INTEGER NOT NULL DEFAULT 0, rewards TEXT NOT NULL DEFAULT '', PRIMARY KEY (level, account));
    CREATE INDEX IF NOT EXISTS level_run_by_level ON level_run (level);
    CREATE INDEX IF NOT EXISTS level_play_by_account ON level_play (account);
    CREATE INDEX IF NOT EXISTS level_by_account ON level (account);
    CREATE INDEX IF NOT EXISTS level_withdrawn ON level (withdrawn) WHERE withdrawn;
    DROP VIEW IF EXISTS listed_level;
    CREATE VIEW listed_level AS
        SELECT l.id, l.account AS accId, a.icon, a.nickname AS creator, l.name AS gameName, l.description,
               l.thumbnail AS imageLarge, l.thumbnail AS imageLarge_1, l.length AS continueTime,
               l.music AS musicName, l.mode AS levelmode, l.rewards AS gameCommonStr, l.system_tags AS sysLabel,
               (SELECT count(*) FROM level_run r WHERE r.level = l.id) AS gameNum,
               (SELECT count(*) FROM level_play p WHERE p.level = l.id AND p.percent = 100) AS passNum,
               l.praises AS up,
               (SELECT ifnull(1 + 6 * sum(p.percent < 100) / (count(*) + 2), 0) FROM level_play p
                WHERE p.level = l.id) AS difficulty
        FROM level l JOIN account a ON a.id = l.account
        WHERE NOT l.withdrawn;
)";

enum Query {
    kByName,
    kUploaded,
    kPlayed,
    kByTag,
    kByDifficulty,
    kByMusic,
    kByPlayer,
    kLiked,
    kFollowed,
    kById,
    /// The levels of the account that a profile shows, which the client names by its id.
    kOfAccount = 100,
};

struct Search {
    std::int64_t type = kByName;
    std::string text{};
    bool mostPraisedFirst = false;
    std::int64_t limit = 1, offset = 0;
};

/// A level keeps the number of its praises, which lists sort by, as its plays change.
constexpr Database::Sql kPraiseCount = R"(
    CREATE INDEX IF NOT EXISTS level_by_praises ON level (praises DESC, id DESC) WHERE NOT withdrawn;
    CREATE TRIGGER IF NOT EXISTS level_play_added AFTER INSERT ON level_play BEGIN
        UPDATE level SET praises = praises + NEW.praised WHERE id = NEW.level; END;
    CREATE TRIGGER IF NOT EXISTS level_play_praised AFTER UPDATE OF praised ON level_play BEGIN
        UPDATE level SET praises = praises + NEW.praised - OLD.praised WHERE id = NEW.level; END;
    CREATE TRIGGER IF NOT EXISTS level_play_removed AFTER DELETE ON level_play BEGIN
        UPDATE level SET praises = praises - OLD.praised WHERE id = OLD.level; END;
)";

/// A level's play count counts every run that was started, the same player's again included.
void CountRun(Database& db, std::int64_t level, std::int64_t account) {
    db.Run("INSERT INTO level_run VALUES (?, ?)", {level, account});
}

// What the searches match, with the caller ?1, the kind of search ?2 and its text ?3. Each query below scans
// the levels in the order of an index and stops at the page's end, so that a page costs the same however many
// levels there are.
#define LEVEL_SEARCH_FROM " FROM listed_level l LEFT JOIN level_play p ON p.level = l.id AND p.account = ?1 "
#define LEVEL_SEARCH_WHERE                                                                                   \
    R"( WHERE CASE ?2
            WHEN 0 THEN ?3 = '' OR instr(lower(gameName || ' ' || musicName), lower(?3)) > 0 OR l.id = ?3
            WHEN 1 THEN accId = ?1
            WHEN 2 THEN p.account IS NOT NULL
            WHEN 3 THEN instr(lower(sysLabel), lower(?3)) > 0
                        OR l.id IN (SELECT level FROM level_tag WHERE instr(lower(tag), lower(?3)) > 0)
            WHEN 4 THEN difficulty = CAST(?3 AS INTEGER)
            WHEN 5 THEN instr(lower(musicName), lower(?3)) > 0
            WHEN 6 THEN accId = ?3 OR instr(lower(creator), lower(?3)) > 0
            WHEN 7 THEN p.praised
            WHEN 8 THEN accId IN (SELECT followed FROM follow WHERE fan = ?1)
            WHEN 9 THEN l.id = ?3
            WHEN 100 THEN accId = CAST(?3 AS INTEGER) END )"
#define LEVEL_SEARCH_COLUMNS                                                                                 \
    "SELECT l.*, ifnull(p.percent, -1) AS userSchedule, ifnull(p.praised, 0) AS voting, ifnull(p.rewards, "  \
    "'') AS commonStr"
#define LEVEL_SEARCH_PAGE LEVEL_SEARCH_COLUMNS LEVEL_SEARCH_FROM LEVEL_SEARCH_WHERE

constexpr Database::Sql kNewestFirst = LEVEL_SEARCH_PAGE "ORDER BY l.id DESC LIMIT ?4 OFFSET ?5";
constexpr Database::Sql kMostPraisedFirst =
    LEVEL_SEARCH_PAGE "ORDER BY l.up DESC, l.id DESC LIMIT ?4 OFFSET ?5";
/// With the caller ?1 and the level's id ?2.
constexpr Database::Sql kOneLevel = LEVEL_SEARCH_COLUMNS LEVEL_SEARCH_FROM "WHERE l.id = ?2";
constexpr Database::Sql kMatching = "SELECT count(*) AS total" LEVEL_SEARCH_FROM LEVEL_SEARCH_WHERE;
#undef LEVEL_SEARCH_PAGE
#undef LEVEL_SEARCH_COLUMNS
#undef LEVEL_SEARCH_WHERE
#undef LEVEL_SEARCH_FROM

/// A page of the levels that the search matches.
List<Json> Find(const Call& call, const Search& search) {
    List<Json> levels =
        search.type == kById
            ? call.db.Rows(kOneLevel, {call.account, search.text})
            : call.db.Rows(search.mostPraisedFirst ? kMostPraisedFirst : kNewestFirst,
                           {call.account, search.type, search.text, search.limit, search.offset});
    for (Json& level : levels) level.Set("sortLabels", TagsOfLevel(call.db, level["id"].AsInt()));
    return levels;
}

/// How many levels the search matches in all.
std::int64_t CountMatching(const Call& call, const Search& search) {
    // Every level is counted from the indexes alone.
    if (search.type == kByName && search.text.empty())
        return call.db
            .Row("SELECT (SELECT count(*) FROM level) - (SELECT count(*) FROM level WHERE withdrawn) "
                 "AS total")["total"]
            .AsInt();
    return call.db.Row(kMatching, {call.account, search.type, search.text})["total"].AsInt();
}

Json ListLevels(const Call& call) {
    const Paging page(call);
    const int type = engine::unicode::ParseInt(call.Text("type")).value_or(kByName);
    // A profile names its player by id; the search by player matches the text against names too.
    const std::int64_t account = type == kByPlayer ? call.Number("accId") : 0;
    const Search search{account != 0 ? kOfAccount : type,
                        account != 0 ? std::to_string(account) : engine::unicode::Trim(call.Text("q")),
                        call.Number("sort") == 1, page.size, page.Offset()};
    const List<Json> levels = Find(call, search);
    Json reply = page.Reply(levels, levels.empty() && search.offset == 0 ? 0 : CountMatching(call, search));
    reply.Set("type", type);
    return reply;
}

Json FindLevel(const Call& call) {
    const List<Json> found = Find(call, {kById, call.Text("gameId")});
    RefuseIf(found.empty(), ErrorCode::NoSuchLevel, "no such level");
    return found[0];
}

Json TogglePraise(const Call& call) {
    RefuseIf(
        !call.db.Row("SELECT 1 FROM level WHERE id = ? AND account = ?", {call.Text("gameId"), call.account})
             .IsNull(),
        ErrorCode::LikeSelf, "players cannot praise their own levels");
    call.db.Run("UPDATE level_play SET praised = NOT praised WHERE level = ? AND account = ?",
                {call.Text("gameId"), call.account});
    const Json level = FindLevel(call);
    return Json::Members{{"down", 0}, {"voting", level["voting"]}, {"up", level["up"]}};
}

/// Other players' levels pay nothing here: the reply grants no coins, since the client adds what `coin` says.
Json ReportProgress(const Call& call) {
    call.db.Run("UPDATE level_play SET percent = max(percent, min(?, 100)) WHERE level = ? AND account = ?",
                {call.Number("schedule"), call.Number("gameId"), call.account});
    return call.db.Row("SELECT diamonds AS money, 0 AS coin FROM account WHERE id = ?", {call.account});
}

} // namespace

Json FindListedLevel(const Call& call, std::int64_t id) {
    const List<Json> found = Find(call, {kById, std::to_string(id)});
    return found.empty() ? Json() : found[0];
}

Json RequireLevel(Database& db, const Json& id) {
    Json level = db.Row("SELECT * FROM level WHERE id = ? AND NOT withdrawn", {id});
    RefuseIf(level.IsNull(), ErrorCode::NoSuchLevel, "no such level");
    return level;
}

void AddLevels(Service& service) {
    // A database from before levels kept their praises gains the count.
    if (service.db.Row("SELECT 1 AS found FROM pragma_table_info('level') WHERE name = 'praises'").IsNull() &&
        !service.db.Row("SELECT 1 AS found FROM pragma_table_info('level') WHERE name = 'withdrawn'")
             .IsNull())
        service.db.Script("ALTER TABLE level ADD COLUMN praises INTEGER NOT NULL DEFAULT 0;"
                          "UPDATE level SET praises = (SELECT ifnull(sum(praised), 0) FROM level_play p "
                          "WHERE p.level = level.id)");
    service.db.Script(kTables);
    service.db.Script(kPraiseCount);
    service.Command(kList, &ListLevels);
    service.Command(kPlayerList, &ListLevels);
    service.Command(kFindLevel, &FindLevel);
    service.Command(kPraise, &TogglePraise);
    service.Command(kProgress, &ReportProgress);
    service.Command(kPlay, [playBuiltIn = service.TakeCommand(kPlay)](const Call& call) -> Json {
        const std::int64_t id = call.Number("gameId");
        if (id < kFirstLevelId && playBuiltIn) return playBuiltIn(call);
        RequireLevel(call.db, id);
        call.db.Run("INSERT OR IGNORE INTO level_play (level, account) VALUES (?, ?)", {id, call.account});
        CountRun(call.db, id, call.account);
        return Json::Members();
    });
    // Each run after the first is announced apart from the commands; its answer is not read.
    service.Route(std::string(kGameRoot) + "game/playGame", [&db = service.db](const WebRequest& request) {
        const std::int64_t account = AccountOfSession(db, request.session);
        const std::int64_t id = engine::unicode::ParseInt64(request.query.ValueOr("gameId")).value_or(0);
        if (account != 0 && !db.Row("SELECT id FROM level WHERE id = ? AND NOT withdrawn", {id}).IsNull())
            CountRun(db, id, account);
        return WebReply();
    });
    service.Command(kPushed, [](const Call& call) {
        return Json::Members{{"datas", Find(call, {.mostPraisedFirst = true, .limit = 10})}};
    });
    service.Command(kAddress, [](const Call& call) {
        const std::string id = call.Text("gameLevelId");
        return Json::Members{{"gameLevelId", id}, {"gameUrl_1", RequireLevel(call.db, id)["package"]}};
    });
}

} // namespace local_server
