/*
 * Keeps each account's mail and answers two commands: one lists the box, the other reads, claims
 * or deletes a single letter. Listing is also what puts the welcome letters into a new account's
 * box, and it clears out expired mail before reading the rest. Both commands work on the mail
 * table, where the rewards text decides whether a letter can be claimed or deleted, while the
 * mailbox table only records who has been welcomed. AddMail creates the tables, then registers the
 * commands.
 */
#include "local_server/Areas.h"
#include "local_server/Rewards.h"

namespace local_server {
namespace {

constexpr int kUseMail = 10900;
constexpr int kMailList = 10901;
enum Operation { kRead = 0, kClaim = 1, kDelete = 2 };

constexpr std::int64_t kDayMs = 86'400'000;
// Comes to 2,592,000,000 ms, more than 32 bits hold, so the 64-bit type of kDayMs matters.
constexpr std::int64_t kMailLife = 30 * kDayMs;

struct Letter {
    const char* title;
    const char* message;
    // Text for ParseRewards. Empty means there is nothing to claim, and the letter may then be
    // deleted.
    const char* rewards;
};

// Every account finds these in its box the first time it looks. They are terms, so that each player reads
// them in the language of the game.
constexpr Letter kWelcome[] = {
    {"mail_welcome_title", "mail_welcome_body", ""},
    {"mail_gift_title", "mail_gift_body", "1001:300,1004:2"},
    {"mail_keepers_title", "mail_keepers_body", "1002:20"},
};

void DeliverWelcome(Service& service, const Call& call) {
    // RETURNING gives a row only when the insert took place, so a second look stops below. The
    // mailbox row outlives the letters: deleting them all does not bring them back.
    const Json opened =
        call.db.Row("INSERT OR IGNORE INTO mailbox (account) VALUES (?) RETURNING account", {call.account});
    if (opened.IsNull()) return;
    const std::int64_t now = service.settings.clock->NowMs();
    for (const Letter& letter : kWelcome)
        call.db.Run(
            "INSERT INTO mail (account, title, message, rewards, created, expires) VALUES (?, ?, ?, ?, ?, ?)",
            {call.account, letter.title, letter.message, letter.rewards, now, now + kMailLife});
}

Json ListMail(Service& service, const Call& call) {
    DeliverWelcome(service, call);
    const std::int64_t now = service.settings.clock->NowMs();
    // The same now serves this delete and the query after it, so every ExpireTime, the
    // milliseconds left, is above zero.
    call.db.Run("DELETE FROM mail WHERE account = ? AND expires <= ?", {call.account, now});
    const List<Json> mails =
        call.db.Rows(R"(SELECT id AS Id, title AS Title, message AS Message, rewards AS PropIdStrs,
                               created AS CreateTime, expires - ?2 AS ExpireTime, status AS Status
                        FROM mail WHERE account = ?1 ORDER BY id DESC)",
                     {call.account, now});
    return Json::Members{{"PageNo", 1},
                         {"PageSize", std::ssize(mails)},
                         {"TotalNum", std::ssize(mails)},
                         {"datas", Json::Array(mails.begin(), mails.end())}};
}

/// Only the owner's mail is touched. A reward is paid once, as the mail goes; a mail with an unpaid reward
/// cannot be deleted.
Json UseMail(Service& service, const Call& call) {
    const Json mail =
        call.db.Row("SELECT * FROM mail WHERE id = ? AND account = ?", {call.Number("id"), call.account});
    bool done = false;
    if (!mail.IsNull()) switch (call.Number("oper")) {
        case kRead:
            call.db.Run("UPDATE mail SET status = 1 WHERE id = ?", {mail["id"]});
            done = true;
            break;
        case kClaim:
            if (mail["rewards"].AsString().empty()) break;
            CreditRewards(service, call, ParseRewards(mail["rewards"].AsString()));
            // With the row gone, a repeated claim finds no mail and pays nothing.
            call.db.Run("DELETE FROM mail WHERE id = ?", {mail["id"]});
            done = true;
            break;
        case kDelete:
            if (!mail["rewards"].AsString().empty()) break;
            call.db.Run("DELETE FROM mail WHERE id = ?", {mail["id"]});
            done = true;
            break;
        default: break;
        }
    // Flat is false for a missing mail, an unknown operation, a claim without a reward or a delete
    // with one.
    return Json::Members{{"Flat", done}, {"Id", call.Number("id")}};
}

} // namespace

void AddMail(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS mailbox (account INTEGER PRIMARY KEY REFERENCES account);
        CREATE TABLE IF NOT EXISTS mail (
            id INTEGER PRIMARY KEY,
            account INTEGER NOT NULL REFERENCES account,
            title TEXT NOT NULL,
            message TEXT NOT NULL,
            rewards TEXT NOT NULL,
            created INTEGER NOT NULL,
            expires INTEGER NOT NULL,
            status INTEGER NOT NULL DEFAULT 0
        ))");
    service.Command(kMailList, [&service](const Call& call) { return ListMail(service, call); });
    service.Command(kUseMail, [&service](const Call& call) { return UseMail(service, call); });
}

} // namespace local_server
