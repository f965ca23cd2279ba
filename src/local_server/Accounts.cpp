#include "local_server/Accounts.h"

#include "engine/base/Log.h"
#include "engine/files/Digest.h"
#include "local_server/Areas.h"
#include "local_server/Secrets.h"

namespace local_server {
namespace {

constexpr int kLogin = 10000;
constexpr int kLogout = 10002;
constexpr int kHeartbeat = 10015;

enum LoginType { kGuest = -2, kByName = 0, kByPhone = 5, kByEmail = 6 };

/// After this many wrong passwords in a row, the caller waits before its next try, and longer after each
/// further one.
constexpr int kFreeFailures = 5;
constexpr std::int64_t kFirstWaitMs = 30'000, kLongestWaitMs = 15 * 60'000;

/// The wrong passwords given for each account since its last login, kept while the server runs. A refusal
/// undoes what a command wrote, so they are not kept in the database.
///
/// A device that has logged in to the account before counts its failures apart from everyone else's, so that
/// whoever guesses at a name holds up only the other unknown devices, never the owner's own game.
class LoginFailures {
public:
    /// Who tries: the account with one of its known devices, or the account from anywhere else.
    static std::string Key(const Call& call, std::int64_t account) {
        const std::string device = Fingerprint(call.Text("mac"));
        const bool isKnown =
            !call.Text("mac").empty() &&
            !call.db
                 .Row("SELECT 1 AS known FROM account WHERE id = ?1 AND device = ?2 UNION ALL "
                      "SELECT 1 FROM login_device WHERE account = ?1 AND device = ?2",
                      {account, device})
                 .IsNull();
        return isKnown ? fmt::format("{} {}", account, device) : std::to_string(account);
    }

    bool MustWait(const std::string& key, std::int64_t nowMs) const {
        const Failures* failures = _failures.Find(key);
        return failures && nowMs < failures->untilMs;
    }
    /// Refuses, without checking the password: the caller had to wait when its command was prepared.
    void Refuse(const std::string& key, std::int64_t account, std::int64_t nowMs) const {
        const Failures* failures = _failures.Find(key);
        engine::Log::Warning(
            "local server: a login to account {} is refused for {} s after {} wrong passwords", account,
            failures ? std::max<std::int64_t>(failures->untilMs - nowMs + 999, 0) / 1000 : 0,
            failures ? failures->count : 0);
        throw Refusal(ErrorCode::TooManyLogins, "too many wrong passwords");
    }
    void Fail(const std::string& key, std::int64_t nowMs) {
        Failures& failures = _failures.GetOrAdd(key);
        const int beyond = ++failures.count - kFreeFailures;
        if (beyond >= 0)
            failures.untilMs = nowMs + std::min(kFirstWaitMs << std::min(beyond, 8), kLongestWaitMs);
    }
    void Forget(const std::string& key) { _failures.Remove(key); }

private:
    struct Failures {
        int count = 0;
        std::int64_t untilMs = 0;
    };
    engine::Map<std::string, Failures> _failures;
};

/// A guest is named in the language of the country that its device reports.
std::string GuestName(std::string_view country) {
    constexpr std::array kChinese{"CN", "TW", "HK", "MO", "SG"};
    return std::ranges::find(kChinese, country) != kChinese.end() ? "旅人" : "Wanderer";
}

/// A device always comes back to the same guest.
std::int64_t FindOrMakeGuest(Service& service, const Call& call) {
    RefuseIf(call.Text("mac").empty(), ErrorCode::EmptyName, "no device data");
    const std::string device = Fingerprint(call.Text("mac"));
    if (const Json known = call.db.Row("SELECT id FROM account WHERE device = ?", {device}); !known.IsNull())
        return known["id"].AsInt();

    const std::int64_t account = CreateAccount(service, call, "guest-" + engine::Digest::RandomHex(6));
    call.db.Run("UPDATE account SET device = ?, nickname = ? || (id % 10000) WHERE id = ?",
                {device, GuestName(call.Text("country")), account});
    return account;
}

/// The account that a login by name, phone or e-mail names, with its id and hash; null if there is none.
Json NamedAccount(const Call& call) {
    switch (call.Number("type")) {
    case kByName:
        return call.db.Row("SELECT id, password FROM account WHERE name = ?", {call.Text("accName")});
    case kByPhone:
        return call.db.Row("SELECT id, password FROM account WHERE phone = ?", {call.Text("phone")});
    case kByEmail:
        return call.db.Row("SELECT id, password FROM account WHERE email = ?", {call.Text("email")});
    default: throw Refusal(ErrorCode::BadName, "this server has no social logins");
    }
}

/// Hashes the password outside the lock, against the hash that the account held when it looked, unless the
/// caller has to wait then: that is decided here, once. An unknown name takes the time that a wrong password
/// takes, so that the time tells no more than the answer.
Json CheckPassword(Service& service, const LoginFailures& failures, const Call& call) {
    if (call.Number("type") == kGuest) return {};
    std::string stored;
    const bool mustWait = service.Locked([&] {
        const Json row = NamedAccount(call);
        stored = row.IsNull() ? UnmatchableHash() : row["password"].AsString();
        return !row.IsNull() && failures.MustWait(LoginFailures::Key(call, row["id"].AsInt()),
                                                  service.settings.clock->NowMs());
    });
    if (mustWait) return Json::Members{{"mustWait", true}};
    return Json::Members{{"hash", stored}, {"matches", MatchesPassword(call.Text("password"), stored)}};
}

std::int64_t Authenticate(Service& service, const Call& call, LoginFailures& failures) {
    if (call.Number("type") == kGuest) return FindOrMakeGuest(service, call);
    const Json row = NamedAccount(call);
    RefuseIf(row.IsNull(), ErrorCode::NoSuchAccount, "no such account");
    const std::int64_t account = row["id"].AsInt();
    const std::string key = LoginFailures::Key(call, account);
    const std::int64_t nowMs = service.settings.clock->NowMs();
    const Json& checked = call.Prepared();
    // Without a preparation the caller's turn is looked at now; a command is always prepared.
    if (checked.IsObject() ? checked["mustWait"].IsBool() : failures.MustWait(key, nowMs))
        failures.Refuse(key, account, nowMs);
    // A password changed since it was checked counts as wrong; the next try checks the new one.
    if (!checked.IsObject() || checked["hash"].AsString() != row["password"].AsString() ||
        !checked["matches"].AsBool()) {
        failures.Fail(key, nowMs);
        throw Refusal(ErrorCode::WrongPassword, "wrong password");
    }
    failures.Forget(key);
    if (!call.Text("mac").empty())
        call.db.Run("INSERT OR IGNORE INTO login_device VALUES (?, ?)",
                    {account, Fingerprint(call.Text("mac"))});
    return account;
}

/// An account has one session: a login ends the one before.
Json Login(Service& service, const Call& call, LoginFailures& failures) {
    const std::int64_t account = Authenticate(service, call, failures);
    const std::string session = engine::Digest::RandomHex(16);
    call.db.Run("UPDATE account SET session = ? WHERE id = ?", {Fingerprint(session), account});
    Json reply = DescribeAccount(service, account);
    reply.Set("jsessionid", session);
    return reply;
}

} // namespace

std::int64_t AccountOfSession(Database& db, std::string_view session) {
    const Json row = db.Row("SELECT id FROM account WHERE session = ?", {Fingerprint(session)});
    return row.IsNull() ? 0 : row["id"].AsInt();
}

std::int64_t CreateAccount(Service& service, const Call& call, const std::string& name) {
    const std::int64_t nowMs = service.settings.clock->NowMs();
    if (!service.allNewAccounts.Has("", nowMs)) {
        engine::Log::Warning("local server: too many accounts have been made of late");
        throw Refusal(ErrorCode::TooManyAccounts, "too many new accounts");
    }
    if (!service.newAccounts.Has(call.Caller(), nowMs)) {
        engine::Log::Warning("local server: {} has made too many accounts of late", call.Caller());
        throw Refusal(ErrorCode::TooManyAccounts, "too many new accounts");
    }
    const Json row = call.db.Row("INSERT OR IGNORE INTO account (id, name) "
                                 "SELECT coalesce(max(id), 1000) + 1, ? FROM account RETURNING id",
                                 {name});
    RefuseIf(row.IsNull(), ErrorCode::AccountExists, "the name is taken");
    // The turns go only to an account that is kept: a registration refused later (a wrong code, a short
    // password) costs none. Commands run one at a time, so no other can take the turn looked at above.
    call.db.OnCommit([&service, caller = call.Caller(), nowMs] {
        service.newAccounts.Take(caller, nowMs);
        service.allNewAccounts.Take("", nowMs);
    });
    return row["id"].AsInt();
}

void SetPassword(const Call& call, std::int64_t account) {
    // The registration form's rule, in bytes, which every way of setting a password keeps.
    constexpr std::size_t kShortestPassword = 6;
    const std::string password = call.Text("password");
    RefuseIf(password.empty(), ErrorCode::WrongPassword, "no password");
    RefuseIf(password.size() < kShortestPassword, ErrorCode::WrongPassword, "the password is too short");
    const Json& hashed = call.Prepared()["passwordHash"];
    call.db.Run("UPDATE account SET password = ? WHERE id = ?",
                {hashed.IsString() ? hashed.AsString() : HashPassword(password), account});
}

Json HashNewPassword(const Call& call) {
    return Json::Members{{"passwordHash", HashPassword(call.Text("password"))}};
}

Json RoleOf(Database& db, std::int64_t account) {
    Json role = db.Row(
        R"(SELECT icon, role AS roleImg, outfit AS roleEquip, nickname AS nickName, signature AS "desc",
                                 level, experience AS exp, board, revive_points AS relivePoint, 1 AS devLevel
                          FROM account WHERE id = ?)",
        {account});
    role.Set("shareds", SharesToday(db, account));
    role.Set("redpoint", Json::Array());
    return role;
}

Json DescribeAccount(Service& service, std::int64_t account) {
    Json reply =
        service.db.Row(R"(SELECT name AS accName, id AS accId, diamonds AS cash, coins AS money, phone, email
                           FROM account WHERE id = ?)",
                       {account});
    reply.Set("upURL", service.address + kUploadRoot);
    reply.Set("downURL", service.address + kDownloadRoot);
    Json role = RoleOf(service.db, account);
    const Json none;
    role.Set("redpoint", ActivityRedPoints(service, {service.db, none, account}));
    reply.Set("roles", role);
    return reply;
}

void AddAccounts(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS account (
            id INTEGER PRIMARY KEY,
            name TEXT NOT NULL UNIQUE COLLATE NOCASE,
            password TEXT NOT NULL DEFAULT '',
            device TEXT UNIQUE,
            session TEXT UNIQUE,
            phone TEXT UNIQUE,
            email TEXT UNIQUE COLLATE NOCASE,
            nickname TEXT NOT NULL DEFAULT '',
            signature TEXT NOT NULL DEFAULT '',
            icon TEXT NOT NULL DEFAULT '1',
            role TEXT NOT NULL DEFAULT '510000',
            outfit TEXT NOT NULL DEFAULT '',
            board INTEGER NOT NULL DEFAULT 0,
            level INTEGER NOT NULL DEFAULT 1,
            experience INTEGER NOT NULL DEFAULT 0,
            coins INTEGER NOT NULL DEFAULT 1000,
            diamonds INTEGER NOT NULL DEFAULT 50,
            revive_points INTEGER NOT NULL DEFAULT 10
        ))");

    service.db.Script("CREATE TABLE IF NOT EXISTS login_device ("
                      "account INTEGER NOT NULL REFERENCES account, device TEXT NOT NULL, "
                      "PRIMARY KEY (account, device))");
    const auto failures = std::make_shared<LoginFailures>();
    service.Prepare(
        kLogin, [&service, failures](const Call& call) { return CheckPassword(service, *failures, call); });
    service.OpenCommand(kLogin,
                        [&service, failures](const Call& call) { return Login(service, call, *failures); });
    service.Command(kLogout, [](const Call& call) {
        call.db.Run("UPDATE account SET session = NULL WHERE id = ?", {call.account});
        return Json::Members();
    });
    // A lost session is told in the message, since the client reads no error code of a heartbeat.
    service.OpenCommand(
        kHeartbeat, [](const Call& call) { return Json::Members{{"online", call.account != 0 ? 1 : 0}}; });
}

} // namespace local_server
