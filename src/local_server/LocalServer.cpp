#include "local_server/LocalServer.h"

#include "engine/base/Log.h"
#include "local_server/Areas.h"

#include <httplib.h>

namespace local_server {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 16 << 20;

/// The client appends ";jsessionid=..." to a path, and doubles a slash here and there.
WebRequest Understand(const httplib::Request& request) {
    constexpr std::string_view kSessionMark = ";jsessionid=";
    WebRequest result{.path = request.path, .body = request.body};
    if (const std::size_t mark = result.path.find(kSessionMark); mark != std::string::npos) {
        result.session = result.path.substr(mark + kSessionMark.size());
        result.path.resize(mark);
    }
    const auto doubled =
        std::ranges::unique(result.path, [](char a, char b) { return a == '/' && b == '/'; });
    result.path.erase(doubled.begin(), doubled.end());
    for (const auto& [name, value] : request.params) result.query.Set(name, value);
    for (const auto& [name, part] : request.files) result.form.Set(name, part.content);
    return result;
}

} // namespace

class LocalServer::Listener {
public:
    explicit Listener(Settings settings) : _service(std::move(settings)) {
        for (const auto addArea : kAreas) addArea(_service);

        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            WebReply reply{.status = 500};
            engine::Guarded("local server", [&] { reply = _service.Answer(Understand(request)); });
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        };
        _http.Get(".*", answer).Post(".*", answer);
        _http.set_payload_max_length(kMaxRequestBytes);
        _http.set_keep_alive_max_count(1);
        _http.set_keep_alive_timeout(1);
        _http.set_tcp_nodelay(true);
        // The default options would let another program share the port.
        _http.set_socket_options([](socket_t) {});
        _http.new_task_queue = [] { return new httplib::ThreadPool(4); };

        const int port = _http.bind_to_any_port(kLoopback);
        if (port <= 0) engine::Fail("the local server cannot listen on {}", kLoopback);
        _service.address = fmt::format("http://{}:{}", kLoopback, port);
        _thread = std::jthread([this] {
            _http.listen_after_bind();
            _ended = true;
        });
        // A stop that came before the loop had begun would be lost.
        while (!_http.is_running() && !_ended) std::this_thread::yield();
    }

    ~Listener() { _http.stop(); }

    const std::string& Address() const { return _service.address; }

private:
    Service _service;
    httplib::Server _http;
    std::atomic<bool> _ended = false;
    std::jthread _thread;
};

LocalServer::LocalServer(Settings settings) : _listener(std::make_unique<Listener>(std::move(settings))) {}
LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const { return _listener->Address(); }

} // namespace local_server
