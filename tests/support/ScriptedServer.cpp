/*
 * Runs an HTTP server on a thread of its own, which notes each request and answers it from the
 * replies that the test has set. GET requests and both sorts of POST end in the same Answer. The
 * test and the server's handlers share the replies and the requests, so both sides take the
 * state's mutex before they touch them.
 */
#include "support/ScriptedServer.h"

#include "engine/files/Files.h"
#include "shell/config/GameConfigInfo.h"

#include <httplib.h>

#include <thread>

struct ScriptedServer::State {
    httplib::Server server;
    // Binds while the state is built, so the port is known before the listener starts. It has to
    // stay below the server, since members are initialised in the order of their declaration.
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    struct Canned {
        std::string body;
        int status = 0;
        std::string encoding;
    };
    std::map<std::string, Canned> replies;
    engine::List<Request> requests;
    // Declared last so that it is destroyed, and thereby joined, before the members that its
    // handlers use.
    std::jthread listener;

    void Answer(const httplib::Request& request, httplib::Response& response, engine::List<Part> parts = {}) {
        const std::scoped_lock lock(mutex);
        // Noted before a reply is looked up, so a request that ends in 404 is listed too.
        requests.push_back({request.target,
                            request.get_header_value("Content-Type"),
                            request.body,
                            {request.headers.begin(), request.headers.end()},
                            std::move(parts)});
        response.status = 404;
        // Cuts the path from the front, so longer endings are tried first: for "/game/list", a
        // reply for "game/list" wins over one for "list". The query is not part of the path and
        // plays no role.
        for (std::size_t start = 0; start <= request.path.size(); ++start)
            if (const auto found = replies.find(request.path.substr(start)); found != replies.end()) {
                const Canned& reply = found->second;
                response.status = reply.status;
                if (!reply.encoding.empty()) response.set_header("Content-Encoding", reply.encoding);
                return response.set_content(reply.body, "application/octet-stream");
            }
    }
};

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
    const auto answer = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    // A multipart form is read part by part, so that their order is kept.
    const auto read = [state = _state.get()](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& reader) {
        if (!request.is_multipart_form_data()) {
            // With a content reader the body has not been read yet, and the request is const, so a
            // copy takes it in.
            httplib::Request whole = request;
            reader([&](const char* data, std::size_t size) { return whole.body.append(data, size), true; });
            return state->Answer(whole, response);
        }
        engine::List<Part> parts;
        reader(
            [&](const httplib::MultipartFormData& header) {
                parts.push_back({header.name, header.filename, {}});
                return true;
            },
            [&](const char* data, std::size_t size) {
                // Content may come in several pieces, each of which belongs to the part whose
                // header came last.
                return parts.back().content.append(data, size), true;
            });
        state->Answer(request, response, std::move(parts));
    };
    _state->server.Get(".*", answer).Post(".*", httplib::Server::HandlerWithContentReader(read));
    // Returns only after the destructor has called stop; without that call the join of this thread
    // would never end.
    _state->listener = std::jthread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() { _state->server.stop(); }

void ScriptedServer::Reply(const std::string& pathEnding, std::string body, int status,
                           std::string encoding) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[pathEnding] = {std::move(body), status, std::move(encoding)};
}

engine::List<ScriptedServer::Request> ScriptedServer::TakeRequests() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

std::string ScriptedServer::Origin() const { return fmt::format("http://127.0.0.1:{}", _state->port); }

std::filesystem::path ScriptedServer::DeploymentFile() const {
    const std::filesystem::path file = _folder.Path() / "servers.json";
    engine::Files::Replace(file, engine::ToJsonText(Script::GameConfigInfo::ForOrigin(Origin())));
    return file;
}
