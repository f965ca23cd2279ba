/*
 * Takes a request from its screen to its route and runs the game's commands. Answer calls the
 * screen without the lock, then AnswerLocked holds the mutex while one route handler runs.
 * Commands are themselves a route: their screen, PrepareCommand, leaves its result in the request,
 * and RunCommand later hands that to the command's handler inside a database transaction.
 */
#include "local_server/Service.h"

#include "engine/base/Log.h"
#include "engine/text/Unicode.h"
#include "local_server/Accounts.h"

#include <malloc.h>

namespace local_server {
namespace {

constexpr std::size_t kMaxCommandBytes = 64 << 10;
constexpr std::size_t kTrimmedCost = 8 << 20;

// Turns an engine error raised while reading the client's data into a refusal. RunCommand would
// otherwise log it and report it as a failure of the server.
template <class F>
auto ReadOrRefuse(F read) {
    try {
        return read();
    } catch (const engine::Error&) {
        throw Refusal(ErrorCode::BadCommand, "malformed command");
    }
}

} // namespace

std::optional<WebReply> Service::WithRoom(const WebRequest& request, std::size_t cost,
                                          const std::function<std::optional<WebReply>()>& work) {
    // Long enough for the costliest check to end, well within the client's patience.
    constexpr std::chrono::milliseconds kPatience{5'000};
    if (cost == 0) return work();
    const std::size_t bound = inFlight.Bound();
    // The request's own bytes are counted already, so the cost is cut to what the bound leaves
    // beside them: with a bound of 100 MiB and 30 MiB held, a cost of 90 MiB becomes 70 MiB. The
    // inner min keeps the unsigned subtraction from wrapping when the request holds more than the
    // bound.
    cost = std::min(cost, bound - std::min(bound, request.heldInFlight));
    if (!inFlight.AddWithin(cost, kPatience)) {
        engine::Log::Warning(
            "local server: an upload waits for another time: the requests in flight hold {} MiB",
            inFlight.Held() >> 20);
        return WebReply::Of(Json::Members{{"errCode", static_cast<int>(ErrorCode::Failure)}});
    }
    // Lives until the function returns, and so covers the work even if that throws.
    const InFlight::Taken taken(inFlight, cost);
    std::optional<WebReply> reply = work();
    // What a costly check took goes back to the system: the next may run on another worker, whose heap would
    // not reuse it, and the process would hold the bound once for each of them.
    if (cost >= kTrimmedCost) malloc_trim(0);
    return reply;
}

WebReply WebReply::RefusingFile(const UploadRefusal& refusal) {
    engine::Log::Warning("local server: refused an upload: {}", refusal.detail);
    Json reply = Json::Members{{"errCode", static_cast<int>(ErrorCode::BadFile)}};
    if (!refusal.reason.IsNull()) reply.Set("reason", refusal.reason);
    return Of(reply);
}

std::string CheckedText(std::string text) {
    RefuseIf(text.find('\0') != text.npos, ErrorCode::BadCommand, "malformed command");
    return text;
}

std::int64_t CheckedNumber(std::string_view text) {
    if (text.empty()) return 0;
    const std::optional<std::int64_t> number = engine::unicode::ParseInt64(text);
    RefuseIf(!number, ErrorCode::BadCommand, "malformed command");
    return *number;
}

std::string Call::Text(std::string_view key) const {
    return CheckedText(ReadOrRefuse([&] { return message[key].IsNull() ? "" : message[key].AsString(); }));
}

std::int64_t Call::Number(std::string_view key) const {
    return ReadOrRefuse([&] { return message[key].IsNull() ? 0 : message[key].AsInt(); });
}

// The empty value is static because a reference to it is returned.
const Json& Call::Prepared() const {
    static const Json kNone;
    return request ? request->screened : kNone;
}

// The database path is read from the settings member, as the parameter has been moved from by
// then. This relies on settings being declared before db in the class.
Service::Service(LocalServer::Settings serverSettings)
    : settings(std::move(serverSettings)), db(settings.folder / "server.sqlite") {
    const std::string commands = std::string(kGameRoot) + "client";
    Route(commands, [this](const WebRequest& request) { return WebReply::Of(RunCommand(request)); });
    // The empty result lets every command go on to its route; a preparation never answers in the
    // handler's place.
    Screen(commands, [this](WebRequest& request) {
        PrepareCommand(request);
        return std::optional<WebReply>();
    });
}

// Parses a table at its first use and keeps it. Callers may hold references into it while other
// tables load, since an unordered_map does not move its elements when it grows. It takes no lock
// of its own and relies on handlers running under the service's mutex.
const Json& Service::Table(const std::string& name) {
    if (!_tables.contains(name)) {
        const std::optional<std::string> text =
            engine::Files::ReadText(settings.builtInRoot / "tables" / (name + ".json"));
        if (!text) engine::Fail("the table {} is missing", name);
        _tables.emplace(name, Json::Parse(*text));
    }
    return _tables.at(name);
}

WebReply Service::Answer(WebRequest request) {
    // Screens are found by the exact path only, unlike routes, which can also match by prefix.
    if (const ScreenHandler* screen = _screens.Find(request.path))
        if (std::optional<WebReply> refused = (*screen)(request)) return std::move(*refused);
    return AnswerLocked(request);
}

WebReply Service::AnswerLocked(const WebRequest& request) {
    const std::scoped_lock lock(_mutex);
    // An exact path wins over a prefix; among prefixes, the first match in the map's order
    // answers.
    if (const RouteHandler* exact = _routes.Find(request.path)) return (*exact)(request);
    for (const auto& [path, handler] : _routes)
        if (path.ends_with('/') && request.path.starts_with(path)) return handler(request);
    return WebReply::NotFound();
}

void Service::PrepareCommand(WebRequest& request) {
    if (request.body.size() > kMaxCommandBytes) return;
    try {
        const Json envelope = Json::Parse(request.body);
        // The envelope stands in for the message here, so that "cmd" is read with the same checks
        // as any number field. The account stays 0 in a preparation, because the session is not
        // looked up before the lock.
        const std::int64_t number = Call{db, envelope}.Number("cmd");
        if (const PrepareHandler* prepare =
                std::in_range<int>(number) ? _preparations.Find(static_cast<int>(number)) : nullptr)
            request.screened = (*prepare)({db, envelope["message"], 0, &request});
    } catch (const std::exception&) {
        // The command is refused as it runs.
    }
}

Json Service::RunCommand(const WebRequest& request) {
    Json reply = Json::Members{{"cmd", 0}, {"errCode", 0}, {"err", {}}, {"message", {}}, {"token", {}}};
    const auto refuse = [&](ErrorCode code, const char* reason) {
        reply.Set("errCode", static_cast<int>(code));
        reply.Set("err", reason);
        reply.Set("message", {});
    };
    try {
        RefuseIf(request.body.size() > kMaxCommandBytes, ErrorCode::BadCommand, "oversized command");
        const Json envelope = ReadOrRefuse([&] { return Json::Parse(request.body); });
        // The number goes into the reply before the command is looked up, so that a refusal of an
        // unknown command still names it.
        const std::int64_t number = reply.Set("cmd", Call{db, envelope}.Number("cmd")).AsInt();
        // Without the range check a number such as 4294967297 would narrow to 1 and run another
        // command.
        const Handler* handler =
            std::in_range<int>(number) ? _commands.Find(static_cast<int>(number)) : nullptr;
        RefuseIf(!handler, ErrorCode::BadCommand, "unknown command");
        db.Transaction([&] {
            // The session is looked up inside the transaction that the handler then uses. An open
            // command runs with account 0 if there is no session.
            const std::int64_t account = AccountOfSession(db, request.session);
            RefuseIf(handler->needsSession && account == 0, ErrorCode::NoSession, "not logged in");
            reply.Set("message", handler->run({db, envelope["message"], account, &request}));
        });
    } catch (const Refusal& refusal) {
        refuse(refusal.code, refusal.reason);
        // Must follow refuse, which clears the message.
        if (refusal.message) reply.Set("message", *refusal.message);
    } catch (const engine::Error& error) {
        // The details go to the log alone; the client gets a fixed text.
        engine::Log::Error("local server: {}", error.what());
        refuse(ErrorCode::Failure, "the server failed");
    }
    return reply;
}

} // namespace local_server
