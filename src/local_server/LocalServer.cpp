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
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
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
constexpr std::size_t kMostReadAtOnce = 1 << 20;
/// What the system may hold of a reply for a reader that has not taken it yet. A file is sent from the
/// system's cache through it, so that is all that a slow reader of one holds.
constexpr int kSendWindow = 256 << 10;
/// The files that the rest of the program may want while the server holds all that it may.
constexpr rlim_t kFilesLeftToTheProgram = 256;

/// Connections open at once, whether their requests are still arriving or being answered: as many as the
/// process may open files, less what the rest of the program needs. Each holds little, so this is seldom
/// reached; when it is, the oldest gives way to the newest.
int MostConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t most = files.rlim_cur == RLIM_INFINITY ? 65536 : files.rlim_cur;
    return static_cast<int>(std::clamp<rlim_t>(most - std::min(most, kFilesLeftToTheProgram), 64, 65536));
}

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
WebRequest Understand(ReadRequest& request) {
    constexpr std::string_view kSessionMark = ";jsessionid=";
    // Moved, not copied: what the request holds is counted in flight once.
    WebRequest result{.path = std::move(request.path),
                      .query = std::move(request.query),
                      .body = request.body,
                      .form = std::move(request.form)};
    if (const std::size_t mark = result.path.find(kSessionMark); mark != std::string::npos) {
        result.session = result.path.substr(mark + kSessionMark.size());
        result.path.resize(mark);
    }
    const auto doubled =
        std::ranges::unique(result.path, [](char a, char b) { return a == '/' && b == '/'; });
    result.path.erase(doubled.begin(), doubled.end());
    return result;
}

/// A reply on its way out: its head and body, or its head and then a file, sent as fast as the peer takes
/// it. A file goes from the system's cache to the connection, and is never held here.
class Outgoing {
public:
    enum class Progress { Sent, Waiting, Failed };

    Outgoing() = default;
    /// Opens the reply's file, if it has one; a reply whose file cannot be read is not found.
    Outgoing(WebReply reply, bool withBody) {
        std::uint64_t fileSize = 0;
        if (!reply.file.empty()) {
            struct stat status{};
            _file = open(reply.file.c_str(), O_RDONLY | O_CLOEXEC);
            if (_file >= 0 && fstat(_file, &status) == 0 && S_ISREG(status.st_mode)) {
                fileSize = static_cast<std::uint64_t>(status.st_size);
            } else {
                engine::Log::Error("local server: cannot read {}", reply.file.string());
                if (_file >= 0) close(std::exchange(_file, -1));
                reply = WebReply::NotFound();
            }
        }
        const std::uint64_t length = _file >= 0 ? fileSize : reply.body.size();
        _head = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
            reply.status, StatusText(reply.status), reply.contentType, length);
        if (withBody) {
            _body = std::move(reply.body);
            _fileLeft = fileSize;
        }
    }
    Outgoing(Outgoing&& other) noexcept { *this = std::move(other); }
    Outgoing& operator=(Outgoing&& other) noexcept {
        std::swap(_head, other._head);
        std::swap(_body, other._body);
        std::swap(_at, other._at);
        std::swap(_file, other._file);
        std::swap(_fileLeft, other._fileLeft);
        return *this;
    }
    ~Outgoing() {
        if (_file >= 0) close(_file);
    }

    /// Sends what the peer takes now, without waiting.
    Progress Send(int socket) {
        for (;;) {
            ssize_t sent = 0;
            if (_at < _head.size() + _body.size()) {
                const std::size_t inHead = std::min(_at, _head.size()), inBody = _at - inHead;
                std::array<iovec, 2> parts{iovec{_head.data() + inHead, _head.size() - inHead},
                                           iovec{_body.data() + inBody, _body.size() - inBody}};
                const msghdr message{.msg_name = nullptr,
                                     .msg_namelen = 0,
                                     .msg_iov = parts.data(),
                                     .msg_iovlen = parts.size(),
                                     .msg_control = nullptr,
                                     .msg_controllen = 0,
                                     .msg_flags = 0};
                sent = sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0) _at += static_cast<std::size_t>(sent);
            } else if (_fileLeft > 0) {
                sent = sendfile(
                    socket, _file, nullptr,
                    static_cast<std::size_t>(std::min<std::uint64_t>(_fileLeft, std::uint64_t{1} << 30)));
                if (sent > 0) _fileLeft -= static_cast<std::uint64_t>(sent);
            } else {
                return Progress::Sent;
            }
            if (sent > 0 || (sent < 0 && errno == EINTR)) continue;
            // A file that ends before its size, or a peer that has gone.
            return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Progress::Waiting
                                                                         : Progress::Failed;
        }
    }
    std::size_t HeldBytes() const { return BufferOf(_head) + BufferOf(_body); }

private:
    std::string _head, _body;
    std::size_t _at = 0;
    int _file = -1;
    std::uint64_t _fileLeft = 0;
};

/// A short answer given as the connection is dropped, which the peer's buffer always has room for.
void AnswerBriefly(int socket, const WebReply& reply) { Outgoing(reply, true).Send(socket); }

/// A request as it arrives, and then its reply as it leaves.
struct Connection {
    int socket = -1;
    std::string peer;
    Clock::time_point opened, deadline;
    std::unique_ptr<RequestReader> reader = std::make_unique<RequestReader>();
    Outgoing reply{};
    /// What is counted in flight for it.
    std::size_t counted = 0;
    bool isContinued = false;

    std::size_t HeldBytes() const { return (reader ? reader->HeldBytes() : 0) + reply.HeldBytes(); }
};

} // namespace

/// Reads every request on one thread, as its bytes come, and answers whole ones on a few workers: a client
/// that sends slowly holds no worker, and its request ends at the deadline. A reply that does not leave at
/// once goes back to the reading thread, which sends the rest as its reader takes it, until the deadline for
/// writing.
class LocalServer::Listener {
public:
    explicit Listener(Settings settings)
        : _deadline(settings.requestDeadline),
          _writeDeadline(settings.replyDeadline),
          _service(std::move(settings)) {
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
        engine::Log::Info("local server: listening at {}", _service.address);
        for (int worker = 0; worker < kWorkers; ++worker) _workers.emplace_back([this] { Work(); });
        _thread = std::jthread([this] { Read(); });
    }

    ~Listener() {
        _stopping = true;
        Wake();
        _thread.join();
        {
            const std::scoped_lock lock(_mutex);
            _isClosing = true;
        }
        _waiting.notify_all();
        _workers.clear();
        for (Connection& connection : _queue) Close(connection);
        for (Connection& connection : _handedBack) Close(connection);
        close(_socket);
        close(_wake);
    }

    const std::string& Address() const { return _service.address; }
    std::size_t PeakBytesInFlight() const { return _service.inFlight.Peak(); }

private:
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof(one));
    }

    void Read() {
        std::vector<Connection> reading, writing;
        std::vector<pollfd> polls;
        while (!_stopping) {
            const bool isFull = _service.inFlight.IsFull();
            const std::size_t writingPolled = writing.size();
            const bool isAccepting = Clock::now() >= _acceptAgainAt;
            polls = {{_socket, static_cast<short>(isAccepting ? POLLIN : 0), 0}, {_wake, POLLIN, 0}};
            for (const Connection& connection : writing) polls.push_back({connection.socket, POLLOUT, 0});
            if (!isFull)
                for (const Connection& connection : reading) polls.push_back({connection.socket, POLLIN, 0});
            poll(polls.data(), polls.size(), isFull || !isAccepting ? 50 : 500);
            if (polls[1].revents & POLLIN) TakeHandedBack(writing);

            const Clock::time_point now = Clock::now();
            const auto readPolls = std::span(polls).subspan(2 + writingPolled);
            for (std::size_t index = writing.size(); index-- > 0;) {
                Connection& connection = writing[index];
                const bool isWritable = index < writingPolled && polls[2 + index].revents != 0;
                const Outgoing::Progress progress =
                    isWritable ? connection.reply.Send(connection.socket) : Outgoing::Progress::Waiting;
                if (progress == Outgoing::Progress::Waiting && now < connection.deadline) continue;
                if (progress == Outgoing::Progress::Waiting)
                    engine::Log::Warning("local server: a reply was not taken in time and is dropped");
                Close(connection);
                writing.erase(writing.begin() + static_cast<std::ptrdiff_t>(index));
            }
            for (std::size_t index = readPolls.size(); index-- > 0;) {
                Connection& connection = reading[index];
                const bool isOpen =
                    (readPolls[index].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || Receive(connection);
                if (connection.reader->IsDone() || connection.reader->Refusal() != 0) {
                    Queue(std::move(connection));
                } else if (!isOpen) {
                    Close(connection);
                } else if (now < connection.deadline) {
                    continue;
                } else {
                    engine::Log::Warning("local server: a request did not arrive in time and is refused");
                    AnswerBriefly(connection.socket, {.body = "the request took too long", .status = 408});
                    Close(connection);
                }
                reading.erase(reading.begin() + static_cast<std::ptrdiff_t>(index));
            }
            // Those that were not polled for want of room may still run out of time.
            std::erase_if(reading, [&](Connection& connection) {
                if (now < connection.deadline) return false;
                Close(connection);
                return true;
            });
            // Last, as making room may close connections that the polls above name by their place.
            if (polls[0].revents & POLLIN) Accept(reading, writing);
        }
        for (Connection& connection : reading) Close(connection);
        for (Connection& connection : writing) Close(connection);
    }

    void Accept(std::vector<Connection>& reading, std::vector<Connection>& writing) {
        for (;;) {
            // Only the workers hold connections, which will soon be closed: the newest is told so.
            const bool isFull = _open >= _mostConnections && !CloseOldest(reading, writing);
            sockaddr_in peer{};
            socklen_t size = sizeof(peer);
            const int socket =
                accept4(_socket, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // Out of files all the same: one gives way, or the next is taken a moment later.
                const bool isOutOfFiles = errno == EMFILE || errno == ENFILE;
                if (isOutOfFiles && CloseOldest(reading, writing)) continue;
                if (isOutOfFiles) _acceptAgainAt = Clock::now() + 100ms;
                return;
            }
            if (isFull) {
                AnswerBriefly(socket, {.body = "too many connections", .status = 503});
                shutdown(socket, SHUT_WR);
                close(socket);
                continue;
            }
            ++_open;
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendWindow, sizeof(kSendWindow));
            std::array<char, INET_ADDRSTRLEN> text{};
            inet_ntop(AF_INET, &peer.sin_addr, text.data(), text.size());
            const Clock::time_point now = Clock::now();
            reading.push_back(
                {.socket = socket, .peer = text.data(), .opened = now, .deadline = now + _deadline});
        }
    }

    /// Makes room for a new connection by closing the one that has been open longest, of those that this
    /// thread holds; false if it holds none.
    bool CloseOldest(std::vector<Connection>& reading, std::vector<Connection>& writing) {
        const auto older = [](const Connection& a, const Connection& b) { return a.opened < b.opened; };
        const auto oldestReading = std::ranges::min_element(reading, older);
        const auto oldestWriting = std::ranges::min_element(writing, older);
        const bool isReading =
            oldestReading != reading.end() &&
            (oldestWriting == writing.end() || oldestReading->opened <= oldestWriting->opened);
        std::vector<Connection>& from = isReading ? reading : writing;
        const auto oldest = isReading ? oldestReading : oldestWriting;
        if (oldest == from.end()) return false;
        engine::Log::Warning("local server: {} connections are open, and the oldest gives way", _open.load());
        Close(*oldest);
        from.erase(oldest);
        return true;
    }

    /// Counts in flight what the connection holds now.
    void Recount(Connection& connection) {
        const std::size_t held = connection.HeldBytes();
        if (held > connection.counted)
            _service.inFlight.Add(held - connection.counted);
        else
            _service.inFlight.Remove(connection.counted - held);
        connection.counted = held;
    }

    /// Takes what has arrived, while there is room for it; false once the peer has closed its side or failed.
    bool Receive(Connection& connection) {
        std::array<char, kReadBlock> block;
        for (std::size_t total = 0; total < kMostReadAtOnce && connection.reader->Refusal() == 0 &&
                                    !connection.reader->IsDone() && !_service.inFlight.IsFull();) {
            const ssize_t got = recv(connection.socket, block.data(), block.size(), 0);
            if (got == 0) return false;
            if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            connection.reader->Feed({block.data(), static_cast<std::size_t>(got)});
            Recount(connection);
            total += static_cast<std::size_t>(got);
            if (connection.reader->AwaitsContinue() && !std::exchange(connection.isContinued, true))
                send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        return true;
    }

    void Queue(Connection connection) {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(connection));
        _waiting.notify_one();
    }

    void TakeHandedBack(std::vector<Connection>& writing) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = read(_wake, &count, sizeof(count));
        const std::scoped_lock lock(_mutex);
        for (Connection& connection : _handedBack) writing.push_back(std::move(connection));
        _handedBack.clear();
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
            const bool withBody = connection.reader->Request().method != "HEAD";
            connection.reply = Outgoing(Answer(connection), withBody);
            connection.reader.reset();
            Recount(connection);
            if (connection.reply.Send(connection.socket) != Outgoing::Progress::Waiting) {
                Close(connection);
                continue;
            }
            connection.deadline = Clock::now() + _writeDeadline;
            {
                const std::scoped_lock lock(_mutex);
                _handedBack.push_back(std::move(connection));
            }
            Wake();
        }
    }

    WebReply Answer(Connection& connection) {
        RequestReader& reader = *connection.reader;
        if (reader.Refusal() != 0) {
            engine::Log::Warning("local server: refused a request: {} {}", reader.Refusal(),
                                 StatusText(reader.Refusal()));
            // What the uploader is told of an upload too large to read, as of any other that it refuses.
            const auto& whyTooLarge = _service.settings.whyTooLarge;
            if (!reader.IsTooLarge() || !whyTooLarge)
                return {.body = std::string(StatusText(reader.Refusal())), .status = reader.Refusal()};
            WebReply reply = WebReply::RefusingFile(whyTooLarge(reader.Limits().bodyBytes));
            reply.status = reader.Refusal();
            return reply;
        }
        WebReply reply{.status = 500};
        engine::Guarded("local server", [&] {
            WebRequest request = Understand(reader.Request());
            request.peer = connection.peer;
            request.heldInFlight = connection.counted;
            reply = _service.Answer(std::move(request));
        });
        return reply;
    }

    void Close(Connection& connection) {
        connection.reader.reset();
        connection.reply = {};
        Recount(connection);
        // The peer may still be sending what was refused; an orderly end lets it read the answer first.
        shutdown(connection.socket, SHUT_WR);
        close(connection.socket);
        --_open;
    }

    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

    const std::chrono::milliseconds _deadline, _writeDeadline;
    const int _mostConnections = MostConnections();
    /// After the process ran out of files, with no connection to close.
    Clock::time_point _acceptAgainAt{};
    Service _service;
    int _socket = -1, _wake = -1;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _open = 0;
    std::mutex _mutex;
    std::condition_variable _waiting;
    std::deque<Connection> _queue;
    /// Replies that the workers could not send at once, for the reading thread to finish.
    std::vector<Connection> _handedBack;
    bool _isClosing = false;
    std::vector<std::jthread> _workers;
    std::jthread _thread;
};

LocalServer::LocalServer(Settings settings) : _listener(std::make_unique<Listener>(std::move(settings))) {}
LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const { return _listener->Address(); }
std::size_t LocalServer::PeakBytesInFlight() const { return _listener->PeakBytesInFlight(); }

} // namespace local_server
