#pragma once

#include "engine/base/Map.h"
#include "local_server/Database.h"
#include "local_server/InFlight.h"
#include "local_server/LocalServer.h"
#include "local_server/Pace.h"
#include "local_server/Refusal.h"

#include <mutex>

namespace local_server {

inline constexpr auto kGameRoot = "/app/";
inline constexpr auto kUploadRoot = "/demo/";
inline constexpr auto kDownloadRoot = "/files/";
inline constexpr auto kWorkshopRoot = "/zem_level_workshop/";

struct WebRequest {
    std::string path;
    std::string session{};
    engine::Map<std::string, std::string> query{};
    std::string_view body;
    /// The fields and files of a multipart post.
    engine::Map<std::string, std::string_view> form{};
    /// What a screen found out before the request took the lock.
    Json screened{};
    /// The address of the caller's end of the connection.
    std::string peer{};
    /// What its connection holds in flight while it is answered.
    std::size_t heldInFlight = 0;
};

struct WebReply {
    std::string body{};
    std::string contentType = "text/plain; charset=utf-8";
    int status = 200;
    /// Sent in place of the body, a block at a time as the peer takes it, for a reply too large to hold.
    engine::Path file{};

    static WebReply Of(const Json& json) { return {json.Dump(), "application/json"}; }
    static WebReply NotFound() { return {.body = "not found", .status = 404}; }
    /// An upload refused as the game refuses such a file: the code that the client reads, and beside it the
    /// reason where the game names one.
    static WebReply RefusingFile(const UploadRefusal& refusal);
};

/// A text field of a request as every handler takes it: one with a zero byte in it is refused.
std::string CheckedText(std::string text);
/// A number field given as text, as every handler takes it: 0 if empty, and a refusal if it is no number.
std::int64_t CheckedNumber(std::string_view text);

/// One command as its handler sees it.
struct Call {
    Database& db;
    const Json& message;
    /// The logged-in account; 0 if there is none, in a command that is open to anyone.
    std::int64_t account = 0;
    /// The request that carries the command, if it came in one.
    const WebRequest* request = nullptr;

    /// A field of the message: empty or 0 if absent, and a refusal if it is of the wrong kind.
    std::string Text(std::string_view key) const;
    std::int64_t Number(std::string_view key) const;
    /// What the command's preparation found out before the lock; null if it had none.
    const Json& Prepared() const;
    /// Who sent the command, as far as the server can tell.
    std::string Caller() const { return request ? request->peer : ""; }
};

/// What the areas of the server share: the database, and the tables of commands and routes.
/// It answers one request at a time.
class Service {
public:
    using CommandHandler = std::function<Json(const Call&)>;
    using RouteHandler = std::function<WebReply(const WebRequest&)>;
    /// Sees a request before its route, without the lock, and answers it only to refuse it.
    using ScreenHandler = std::function<std::optional<WebReply>(WebRequest&)>;
    /// Sees a command's message before its handler, without the lock; what it returns is the handler's
    /// `Call::Prepared`. What it throws is left for the handler to find again.
    using PrepareHandler = std::function<Json(const Call&)>;

    explicit Service(LocalServer::Settings serverSettings);

    /// The handler runs in one transaction, for a caller with a session, and returns the reply's message.
    void Command(int number, CommandHandler handler) { _commands.Add(number, {std::move(handler), true}); }
    /// The same for anyone.
    void OpenCommand(int number, CommandHandler handler) {
        _commands.Add(number, {std::move(handler), false});
    }
    /// Removes and returns the handler of an earlier area, if any, for one that shares its command.
    CommandHandler TakeCommand(int number) {
        CommandHandler handler = _commands.ValueOr(number).run;
        _commands.Remove(number);
        return handler;
    }
    /// A path that ends with "/" also serves everything below it.
    void Route(const std::string& path, RouteHandler handler) { _routes.Add(path, std::move(handler)); }
    /// For work on a request that needs nothing shared, and would hold up every other request under the lock.
    void Screen(const std::string& path, ScreenHandler handler) { _screens.Add(path, std::move(handler)); }
    /// The same for one command, such as the hashing of a password.
    void Prepare(int number, PrepareHandler handler) { _preparations.Add(number, std::move(handler)); }
    /// Runs the work as a handler does, alone, for a short look at what is shared.
    template <class F>
    decltype(auto) Locked(F&& work) {
        const std::scoped_lock lock(_mutex);
        return std::forward<F>(work)();
    }

    /// Runs a screen's work with what it holds counted in flight, once that fits beside what is held already.
    /// Work that holds nothing needs no room. Work that would hold more than the bound leaves beside the
    /// request itself waits until it is the only one, and takes all of that: what the limits of what it reads
    /// admit is never refused for its size, and reading is bounded by those limits whatever the upload holds.
    /// An upload that finds no room in time is told to try again.
    std::optional<WebReply> WithRoom(const WebRequest& request, std::size_t cost,
                                     const std::function<std::optional<WebReply>()>& work);

    WebReply Answer(WebRequest request);
    /// One of the game's own tables. For handlers.
    const Json& Table(const std::string& name);

    const LocalServer::Settings settings;
    Database db;
    /// "http://127.0.0.1:port", known before the first request.
    std::string address;
    InFlight inFlight{settings.mostBytesInFlight};
    /// Each account holds a quota of its own, so one caller makes only a few at a time, and all of them
    /// together only a few more.
    Pace newAccounts{20, 60'000};
    Pace allNewAccounts{settings.newAccountsAtOnce, settings.newAccountInterval.count()};

private:
    struct Handler {
        CommandHandler run;
        bool needsSession = true;
    };

    Json RunCommand(const WebRequest& request);
    void PrepareCommand(WebRequest& request);
    WebReply AnswerLocked(const WebRequest& request);

    std::mutex _mutex;
    engine::Map<int, Handler> _commands;
    engine::Map<std::string, RouteHandler> _routes;
    engine::Map<std::string, ScreenHandler> _screens;
    engine::Map<int, PrepareHandler> _preparations;
    std::unordered_map<std::string, Json> _tables;
};

} // namespace local_server
