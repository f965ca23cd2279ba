// Requests to the local server: whatever a caller sends, it answers without crashing, and a refused or
// malformed request is only a reply.

#include "QuietLog.h"
#include "app/Application.h"
#include "engine/base/SanitizerOptions.h"
#include "local_server/Areas.h"
#include "support/TempFolder.h"

#include <list>
#include <string_view>

namespace {

using local_server::Service, local_server::WebRequest;

struct Server {
    Server() : service({folder.Path(), app::FindShareRoot() / "builtin", "1.2.3"}) {
        for (const auto addArea : local_server::kAreas) addArea(service);
        const auto reply = engine::Json::Parse(
            service
                .Answer({.path = "/app/client",
                         .body = R"({"cmd": 10000, "message": {"type": -2, "mac": "fuzz"}})"})
                .body);
        session = reply["message"]["jsessionid"].AsString();
    }

    engine::test::TempFolder folder;
    Service service;
    std::string session;
};

/// The next piece of the input, up to a zero byte.
std::string_view Take(std::string_view& input) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view piece = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return piece;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    WebRequest request;
    std::list<std::string> formValues;
    // The first byte chooses what the rest is: a command with a session or without one, or any path with
    // query and form fields.
    switch (data[0] % 4) {
    case 0: request.session = server.session; [[fallthrough]];
    case 1: request.path = "/app/client"; break;
    default:
        request.path = std::string(Take(input));
        for (int field = 0; field < 3 && !input.empty(); ++field) {
            const std::string name(Take(input));
            const std::string value(Take(input));
            if (data[0] % 4 == 2)
                request.query.Set(name, value);
            else
                request.form.Set(name, formValues.emplace_back(value));
        }
        if (data[0] & 4) request.session = server.session;
        break;
    }
    request.body = input;
    try {
        server.service.Answer(request);
    } catch (const std::exception&) {
        // A route may refuse by throwing; the listener turns that into a reply.
    }
    return 0;
}
