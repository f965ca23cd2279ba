/*
 * Keeps the comments on levels and the praise they get. Changes go to the two tables, while the
 * comments in the replies are read through the view listed_comment, so a listed, an added and a
 * praised comment share its fields. Anyone who calls may comment or praise, but only the level's
 * owner may delete.
 */
#include "local_server/Areas.h"
#include "local_server/Levels.h"
#include "local_server/Paging.h"

namespace local_server {
namespace {

constexpr int kList = 11100, kAdd = 11101, kPraise = 11102, kDelete = 11103;
constexpr int kByPraise = 1;
constexpr std::size_t kLongestComment = 1000;

// The view is dropped and made anew each time, so a changed definition reaches an existing
// database, while the tables keep their rows. ownPraise is 1 if the level's own account praised
// the comment and 0 if not, as the primary key allows one praise an account.
constexpr Database::Sql kTables = R"(
    CREATE TABLE IF NOT EXISTS level_comment (
        id INTEGER PRIMARY KEY AUTOINCREMENT, level INTEGER NOT NULL, account INTEGER NOT NULL, floor INTEGER NOT NULL,
        text TEXT NOT NULL, time TEXT NOT NULL DEFAULT (datetime('now', 'localtime')));
    CREATE TABLE IF NOT EXISTS comment_praise (
        comment INTEGER NOT NULL, account INTEGER NOT NULL, PRIMARY KEY (comment, account));
    DROP VIEW IF EXISTS listed_comment;
    CREATE VIEW listed_comment AS
        SELECT c.id, c.level, CAST(c.id AS TEXT) AS _id, c.text AS context, c.floor, c.account AS accId,
               a.nickname AS nickName, a.icon, strftime('%Y/%m/%d %H:%M:%S', c.time) AS dttm,
               (SELECT count(*) FROM comment_praise WHERE comment = c.id) AS praise,
               (SELECT count(*) FROM comment_praise WHERE comment = c.id AND account = l.account) AS ownPraise
        FROM level_comment c JOIN account a ON a.id = c.account JOIN level l ON l.id = c.level;
)";

Json RequireComment(Database& db, const Json& id) {
    Json comment = db.Row("SELECT * FROM listed_comment WHERE id = ?", {id});
    RefuseIf(comment.IsNull(), ErrorCode::BadCommand, "no such comment");
    return comment;
}

Json ListComments(const Call& call) {
    const Paging page(call);
    // Multiplying by 1 or 0 switches the order within one statement: with 0 all the first keys are
    // equal and the newest come first. For comments 1, 2 and 3 with praise 4, 0 and 4, sorting by
    // praise gives 3, 1, 2 and otherwise 3, 2, 1.
    return page.Reply(call.db.Rows("SELECT *, id IN (SELECT comment FROM comment_praise WHERE account = ?) "
                                   "AS has FROM listed_comment "
                                   "WHERE level = ? ORDER BY praise * ? DESC, id DESC LIMIT ? OFFSET ?",
                                   {call.account, call.Number("gameId"),
                                    call.Number("sort") == kByPraise ? 1 : 0, page.size, page.Offset()}),
                      call.db.Row("SELECT count(*) AS total FROM level_comment WHERE level = ?",
                                  {call.Number("gameId")})["total"]);
}

Json AddComment(const Call& call) {
    const std::string text = call.Text("context");
    RefuseIf(text.empty() || text.size() > kLongestComment, ErrorCode::BadCommand,
             "no comment, or too long a one");
    // The floor is one above the level's highest, so the first comment gets 1. With floors 1, 2
    // and 3, deleting 2 still makes the next one 4, where a count would give 3 a second time.
    const Json added = call.db.Row(
        "INSERT INTO level_comment (level, account, floor, text) VALUES "
        "(?1, ?2, (SELECT ifnull(max(floor), 0) + 1 FROM level_comment WHERE level = ?1), ?3) RETURNING id",
        {RequireLevel(call.db, call.Number("gameId"))["id"], call.account, text});
    return RequireComment(call.db, added["id"]);
}

Json TogglePraise(const Call& call) {
    // The id arrives as text and is compared with an integer column, so SQLite converts it; the
    // number from the row is used from here on.
    const Json id = RequireComment(call.db, call.Text("_id"))["id"];
    // A returned row means that the praise was there and is now taken back; otherwise it is added.
    if (call.db
            .Row("DELETE FROM comment_praise WHERE comment = ? AND account = ? RETURNING comment",
                 {id, call.account})
            .IsNull())
        call.db.Run("INSERT INTO comment_praise VALUES (?, ?)", {id, call.account});
    return RequireComment(call.db, id);
}

Json DeleteComments(const Call& call) {
    const Json level = RequireLevel(call.db, call.Number("gameId"));
    RefuseIf(level["account"].AsInt() != call.account, ErrorCode::NoSuchLevel, "not the caller's level");
    // The commas round both sides let only whole ids match: for the ids 12,30 the text ,12,30,
    // contains ,12, but not ,2,. Ids of comments on other levels are passed over.
    call.db.Run("DELETE FROM level_comment WHERE level = ? AND instr(',' || ? || ',', ',' || id || ',') > 0",
                {level["id"], call.Text("ids")});
    return Json::Members();
}

} // namespace

void AddLevelComments(Service& service) {
    service.db.Script(kTables);
    service.Command(kList, &ListComments);
    service.Command(kAdd, &AddComment);
    service.Command(kPraise, &TogglePraise);
    service.Command(kDelete, &DeleteComments);
}

} // namespace local_server
