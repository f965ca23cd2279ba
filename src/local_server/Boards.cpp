/*
 * Keeps a message board for each account in one table, where a row carries both the board's owner
 * and the writer. Reading, writing and deleting all end in PageOf, so a reply to a change already
 * shows the board after it. The part of the board to return is taken from the call each time, also
 * on a write or a delete.
 */
#include "engine/text/Unicode.h"
#include "local_server/Areas.h"
#include "local_server/Paging.h"

namespace local_server {
namespace {

constexpr int kGetBoard = 10007, kDeleteFromBoard = 10008, kWriteOnBoard = 10009;
constexpr std::size_t kMaxMessageBytes = 1024;

/// The newest first.
Json PageOf(const Call& call, std::int64_t owner) {
    const Paging page(call);
    const Json::Array messages = call.db.Rows(
        "SELECT writer AS accId, nickname AS nickName, m.id AS idx, m.text AS context, strftime('%Y/%m/%d "
        "%H:%M:%S', written) AS dttm "
        "FROM board_message m JOIN account ON account.id = writer WHERE owner = ? ORDER BY m.id DESC LIMIT ? "
        "OFFSET ?",
        {owner, page.size, page.Offset()});
    // Counts the whole board, not just the page. It can leave out the join to account, since the
    // foreign key on writer gives each message an account.
    const Json total =
        call.db.Row("SELECT count(*) AS total FROM board_message WHERE owner = ?", {owner})["total"];
    return page.Reply(messages, total);
}

Json Write(const Call& call) {
    const std::int64_t owner = call.Number("accId");
    const std::string text = call.Text("msg");
    // The owner may write whatever the board setting is; others need board = 1. An unknown account
    // yields no row and is refused like a closed board.
    const bool open =
        !call.db.Row("SELECT id FROM account WHERE id = ? AND (board = 1 OR id = ?)", {owner, call.account})
             .IsNull();
    RefuseIf(!open || text.size() > kMaxMessageBytes, ErrorCode::BadCommand, "the message is not taken");
    // A blank message is dropped without an error, and the caller still gets the page.
    if (!engine::unicode::IsBlank(text))
        call.db.Run("INSERT INTO board_message (owner, writer, text) VALUES (?, ?, ?)",
                    {owner, call.account, text});
    return PageOf(call, owner);
}

/// From the caller's own board only.
Json Delete(const Call& call) {
    // A piece that is no number becomes 0, which matches no message, as SQLite numbers these rows
    // from 1.
    for (const std::string& id : engine::unicode::Split(call.Text("idx"), ","))
        call.db.Run("DELETE FROM board_message WHERE id = ? AND owner = ?",
                    {engine::unicode::ParseInt64(id).value_or(0), call.account});
    return PageOf(call, call.account);
}

} // namespace

void AddBoards(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS board_message (
            id INTEGER PRIMARY KEY,
            owner INTEGER NOT NULL REFERENCES account,
            writer INTEGER NOT NULL REFERENCES account,
            text TEXT NOT NULL,
            written TEXT NOT NULL DEFAULT (datetime('now', 'localtime')));
        CREATE INDEX IF NOT EXISTS board_message_by_owner ON board_message (owner);
    )");
    service.Command(kGetBoard, [](const Call& call) { return PageOf(call, call.Number("accId")); });
    service.Command(kWriteOnBoard, &Write);
    service.Command(kDeleteFromBoard, &Delete);
}

} // namespace local_server
