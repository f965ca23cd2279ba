#include "local_server/LocalServer.h"

#include "engine/base/Log.h"
#include "local_server/Areas.h"
#include "local_server/RequestReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace local_server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLoopback = "127.0.0.1";
constexpr int kWorkers = 4;
/// Connections open at once, whether their requests are still arriving or being answered.
constexpr int kMostConnections = 128;
/// What the requests that are still arriving may hold together; beyond it, none is read further for a while.
constexpr std::size_t kMostHeldBytes = 96 << 20;
constexpr std::size_t kReadBlock = 64 << 10, kMostReadAtOnce = 1 << 20;
constexpr auto kWriteTime = 30s;

std::string_view StatusText(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
    }
}

/// The client appends ";jsessionid=..." to a path, and doubles a slash here and there.
WebRequest Understand(const ReadRequest& request) {
    constexpr std::string_view kSessionMark = ";jsessionid=";
    WebRequest result{
        .path = request.path, .query = request.query, .body = request.body, .form = request.form};
    if (const std::size_t mark = result.path.find(kSessionMark); mark != std::string::npos) {
        result.session = result.path.substr(mark + kSessionMark.size());
        result.path.resize(mark);
    }
    const auto doubled =
        std::ranges::unique(result.path, [](char a, char b) { return a == '/' && b == '/'; });
    result.path.erase(doubled.begin(), doubled.end());
    return result;
}

/// Sends all of it unless the peer stops taking it for longer than the deadline allows.
bool SendAll(int socket, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd writable{socket, POLLOUT, 0};
        if (left <= 0ms || poll(&writable, 1, static_cast<int>(left.count())) <= 0) return false;
    }
    return true;
}

void Answer(int socket, const WebReply& reply, bool withBody) {
    const std::string head =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                    reply.status, StatusText(reply.status), reply.contentType, reply.body.size());
    const Clock::time_point deadline = Clock::now() + kWriteTime;
    if (SendAll(socket, head, deadline) && withBody) SendAll(socket, reply.body, deadline);
}

/// A request that arrives in full.
struct Connection {
    int socket = -1;
    Clock::time_point deadline;
    std::unique_ptr<RequestReader> reader = std::make_unique<RequestReader>();
    bool isContinued = false;
};

} // namespace

/// Reads every request on one thread, as its bytes come, and answers whole ones on a few workers: a client
/// that sends slowly holds no worker, and its request ends at the deadline.
class LocalServer::Listener {
public:
    explicit Listener(Settings settings)
        : _deadline(settings.requestDeadline), _service(std::move(settings)) {
        for (const auto addArea : kAreas) addArea(_service);

        _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, kLoopback, &address.sin_addr);
        socklen_t size = sizeof(address);
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(_socket, 64) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            if (_socket >= 0) close(_socket);
            engine::Fail("the local server cannot listen on {}", kLoopback);
        }
        _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        _service.address = fmt::format("http://{}:{}", kLoopback, ntohs(address.sin_port));
        for (int worker = 0; worker < kWorkers; ++worker) _workers.emplace_back([this] { Work(); });
        _thread = std::jthread([this] { Read(); });
    }

    ~Listener() {
        _stopping = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof(one));
        _thread.join();
        {
            const std::scoped_lock lock(_mutex);
            _isClosing = true;
        }
        _waiting.notify_all();
        _workers.clear();
        close(_socket);
        close(_wake);
    }

    const std::string& Address() const { return _service.address; }

private:
    void Read() {
        std::vector<Connection> reading;
        std::vector<pollfd> polls;
        while (!_stopping) {
            std::size_t held = _queuedBytes;
            for (const Connection& connection : reading) held += connection.reader->HeldBytes();
            polls = {{_socket, POLLIN, 0}, {_wake, POLLIN, 0}};
            if (held < kMostHeldBytes)
                for (const Connection& connection : reading) polls.push_back({connection.socket, POLLIN, 0});
            poll(polls.data(), polls.size(), held < kMostHeldBytes ? 500 : 50);
            if (polls[0].revents & POLLIN) Accept(reading);

            const Clock::time_point now = Clock::now();
            for (std::size_t index = polls.size() - 2; index-- > 0;) {
                Connection& connection = reading[index];
                const bool isOpen =
                    (polls[index + 2].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || Receive(connection);
                if (connection.reader->IsDone() || connection.reader->Refusal() != 0) {
                    Queue(std::move(connection));
                } else if (!isOpen) {
                    Close(connection.socket);
                } else if (now < connection.deadline) {
                    continue;
                } else {
                    engine::Log::Warning("local server: a request did not arrive in time and is refused");
                    Answer(connection.socket, {.body = "the request took too long", .status = 408}, true);
                    Close(connection.socket);
                }
                reading.erase(reading.begin() + static_cast<std::ptrdiff_t>(index));
            }
            // Those that were not polled for want of room may still run out of time.
            std::erase_if(reading, [&](Connection& connection) {
                if (now < connection.deadline) return false;
                Close(connection.socket);
                return true;
            });
        }
        for (const Connection& connection : reading) Close(connection.socket);
    }

    void Accept(std::vector<Connection>& reading) {
        for (int socket = 0;
             (socket = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
            if (_open >= kMostConnections) {
                Answer(socket, {.body = "too many connections", .status = 503}, true);
                close(socket);
                continue;
            }
            ++_open;
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            reading.push_back({.socket = socket, .deadline = Clock::now() + _deadline});
        }
    }

    /// Takes what has arrived; false once the peer has closed its side or failed.
    static bool Receive(Connection& connection) {
        std::array<char, kReadBlock> block;
        for (std::size_t total = 0;
             total < kMostReadAtOnce && connection.reader->Refusal() == 0 && !connection.reader->IsDone();) {
            const ssize_t got = recv(connection.socket, block.data(), block.size(), 0);
            if (got == 0) return false;
            if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            connection.reader->Feed({block.data(), static_cast<std::size_t>(got)});
            total += static_cast<std::size_t>(got);
            if (connection.reader->AwaitsContinue() && !std::exchange(connection.isContinued, true))
                SendAll(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n", Clock::now() + 1s);
        }
        return true;
    }

    void Queue(Connection connection) {
        const std::scoped_lock lock(_mutex);
        _queuedBytes += connection.reader->HeldBytes();
        _queue.push_back(std::move(connection));
        _waiting.notify_one();
    }

    void Work() {
        for (;;) {
            Connection connection;
            {
                std::unique_lock lock(_mutex);
                _waiting.wait(lock, [&] { return !_queue.empty() || _isClosing; });
                if (_queue.empty()) return;
                connection = std::move(_queue.front());
                _queue.pop_front();
            }
            RequestReader& reader = *connection.reader;
            if (reader.Refusal() != 0) {
                engine::Log::Warning("local server: refused a request: {} {}", reader.Refusal(),
                                     StatusText(reader.Refusal()));
                Answer(connection.socket,
                       {.body = std::string(StatusText(reader.Refusal())), .status = reader.Refusal()}, true);
            } else {
                WebReply reply{.status = 500};
                engine::Guarded("local server",
                                [&] { reply = _service.Answer(Understand(reader.Request())); });
                Answer(connection.socket, reply, reader.Request().method != "HEAD");
            }
            _queuedBytes -= reader.HeldBytes();
            Close(connection.socket);
        }
    }

    void Close(int socket) {
        // The peer may still be sending what was refused; an orderly end lets it read the answer first.
        shutdown(socket, SHUT_WR);
        close(socket);
        --_open;
    }

    const std::chrono::milliseconds _deadline;
    Service _service;
    int _socket = -1, _wake = -1;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _open = 0;
    std::atomic<std::size_t> _queuedBytes = 0;
    std::mutex _mutex;
    std::condition_variable _waiting;
    std::deque<Connection> _queue;
    bool _isClosing = false;
    std::vector<std::jthread> _workers;
    std::jthread _thread;
};

LocalServer::LocalServer(Settings settings) : _listener(std::make_unique<Listener>(std::move(settings))) {}
LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const { return _listener->Address(); }

} // namespace local_server
