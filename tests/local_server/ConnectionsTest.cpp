/*
 * Drives the server's connection handling and its request reader with raw sockets and hand-written
 * bytes, and checks that size, time and memory stay within their limits. The reader tests feed a
 * RequestReader directly, while the others start a LocalServer inside this process and talk to it
 * over loopback. RawClient sends exactly the bytes that a test chooses and can stall at any point,
 * and an ordinary HTTP request then shows whether the server still answers others. Since both ends
 * share one process, measurements of memory and of open descriptors take in the clients as well.
 */
#include "app/Application.h"
#include "engine/files/Compression.h"
#include "engine/http/Http.h"
#include "local_server/LocalServer.h"
#include "local_server/RequestReader.h"
#include "support/Allocations.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <thread>

namespace local_server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr, testing::StartsWith;

constexpr std::size_t kMiB = 1 << 20;

/// A gzip stream of that many zero bytes, made a piece at a time.
std::string GzippedZeros(std::size_t size) {
    // Zeroed, so that zlib takes its own allocators and avail_in starts at 0, which makes the loop
    // below fetch its first piece.
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer in place of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    std::vector<Bytef> zeros(kMiB), out(64 << 10);
    std::string gzip;
    // A size of 0 never enters the loop and gives an empty string, not an empty gzip stream.
    for (std::size_t left = size; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const std::size_t piece = std::min(left, zeros.size());
            stream.next_in = zeros.data();
            stream.avail_in = static_cast<uInt>(piece);
            // Taken off before deflate runs, so that the last piece already finds left at 0 and
            // goes in with Z_FINISH, which writes the trailer.
            left -= piece;
        }
        // A filled output block means that deflate may have more to give, so it is called again
        // until it leaves room. By then it has used up the piece.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            gzip.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return gzip;
}

std::string Zipped(std::string_view text) {
    return std::string(engine::AsText(
        engine::Compression::Compress(engine::AsBytes(text), engine::Compression::Format::Gzip)));
}

/// The most memory the process has held so far.
std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in KiB. It is a high-water mark that does not fall, so a difference
    // of two readings shows only growth past the earlier peak.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

/// A connection to the server that sends what a test says, when it says.
class RawClient {
public:
    explicit RawClient(const std::string& address) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in peer{
            .sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)))),
            .sin_addr = {},
            .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&peer), sizeof(peer)), 0);
    }
    // Two copies would close the same descriptor. This rules out moving too, so the tests keep
    // clients in vectors through unique_ptr.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(_socket); }

    /// False once the server no longer takes it.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // The kernel may take part of the bytes, hence the loop around it. MSG_NOSIGNAL turns
            // a write to a closed connection into an error here, where SIGPIPE would end the whole
            // test program.
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    /// All that the server answers until it closes the connection, or until the time is up.
    std::string Reply(std::chrono::milliseconds within) {
        std::string reply;
        // Fixed once, so the time bounds the whole reply. A server that sends a byte now and then
        // cannot stretch it.
        const auto end = std::chrono::steady_clock::now() + within;
        for (char block[4096];;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd readable{_socket, POLLIN, 0};
            // Waits only for what is left of the time. A remainder under one millisecond rounds to
            // 0 and ends the wait with what has arrived so far.
            if (left <= 0ms || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return reply;
            const ssize_t got = recv(_socket, block, sizeof(block), 0);
            // Zero is an orderly close and a negative value a failure such as a reset; either way
            // the bytes read before are returned.
            if (got <= 0) return reply;
            reply.append(block, static_cast<std::size_t>(got));
        }
    }

    /// Whether the server closes the connection within that time, without sending anything.
    bool IsClosed(std::chrono::milliseconds within) {
        pollfd readable{_socket, POLLIN, 0};
        char byte = 0;
        // A closed connection polls as readable and then yields 0 bytes. A timeout, a byte of data
        // or a reset all give false, and a byte read here is gone for a later Reply.
        return poll(&readable, 1, static_cast<int>(within.count())) > 0 && recv(_socket, &byte, 1, 0) == 0;
    }

private:
    int _socket;
};

// One request as raw bytes, with what the reader should make of it. The name appears only in
// failure messages.
struct Arrival {
    const char* name;
    std::string bytes;
    std::string path, body;
    // Query and form fields together. Cases without fields leave it out and so expect none.
    std::map<std::string, std::string> fields{};
};

TEST(RequestReader, TakesRequestsApartHoweverTheirBytesArrive) {
    // The file's content holds a line break and the beginning of the boundary, "--xy", so a reader
    // that stops at either one alone cuts it short. The whole of "\r\n--xyz" ends a part.
    const std::string form = "--xyz\r\nContent-Disposition: form-data; name=\"gameName\"\r\n\r\nA run\r\n"
                             "--xyz\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.zip\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\nPK\r\n\x01--xy\r\n--xyz--\r\n";
    const std::string zipped = Zipped(R"({"cmd": 10015})");
    // Worked through for the first case: "%20" in the path becomes a blank, while the double slash
    // and ";jsessionid=ab" stay. In the query "+" becomes a blank and "%26" an "&" that no longer
    // separates fields, so q is "a b&c". The chunked case also carries a chunk extension and a
    // trailer, and neither reaches the body.
    const Arrival arrivals[] = {
        {"a get with a query",
         "GET /app//x%20y;jsessionid=ab?gameId=7&q=a+b%26c HTTP/1.1\r\nHost: h\r\n\r\n",
         "/app//x y;jsessionid=ab",
         "",
         {{"gameId", "7"}, {"q", "a b&c"}}},
        {"a sized body", "POST /app/client HTTP/1.1\r\ncontent-length: 5\r\n\r\nhello", "/app/client",
         "hello"},
        {"a chunked body",
         "POST /c HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n",
         "/c", "hello"},
        {"a compressed body",
         fmt::format("POST /c HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}",
                     zipped.size(), zipped),
         "/c", R"({"cmd": 10015})"},
        {"a form-encoded body",
         "POST /n?type=1 HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
         "9\r\n\r\nq=%7B%7D+",
         "/n",
         "q=%7B%7D+",
         {{"type", "1"}, {"q", "{} "}}},
        {"a multipart form",
         fmt::format(
             "POST /demo HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=\"xyz\"\r\nContent-Length: "
             "{}\r\n\r\n{}",
             form.size(), form),
         "/demo",
         form,
         {{"gameName", "A run"}, {"file", "PK\r\n\x01--xy"}}},
    };
    for (const Arrival& arrival : arrivals) {
        // Once whole and once byte by byte, so that each token is also split at each place where a
        // read could end.
        for (const std::size_t piece : {arrival.bytes.size(), std::size_t{1}}) {
            RequestReader reader;
            for (std::size_t at = 0; at < arrival.bytes.size() && !reader.IsDone(); at += piece)
                reader.Feed(std::string_view(arrival.bytes).substr(at, piece));
            // Fatal, because the request is looked at below only on the ground that it is
            // complete.
            ASSERT_TRUE(reader.IsDone()) << arrival.name << " refused with " << reader.Refusal();
            const ReadRequest& request = reader.Request();
            EXPECT_EQ(request.path, arrival.path) << arrival.name;
            EXPECT_EQ(request.body, arrival.body) << arrival.name;
            // The form is laid over the query, so a name found in both would keep the form's
            // value. The cases have no such name.
            std::map<std::string, std::string> fields;
            for (const auto& [name, value] : request.query) fields[name] = value;
            for (const auto& [name, value] : request.form) fields[name] = value;
            EXPECT_EQ(fields, arrival.fields) << arrival.name;
        }
    }
}

// A request that must be refused. Its head is fed once, and cases with an empty body must be
// refused by the head alone.
struct Refused {
    const char* name;
    std::string head;
    int status;
    /// Fed after the head, again and again, until the request is refused.
    std::string body{};
};

TEST(RequestReader, RefusesWhatGoesBeyondItsLimitsWithoutHoldingIt) {
    const RequestLimits limits;
    // A whole chunk, "100000" in hexadecimal and then 1 MiB of data, which stays well-formed
    // however often it is repeated. Only its total size can get it refused.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kMiB, std::string(kMiB, 'x'));
    // Zeros shrink about a thousandfold, so the 256 MiB travel as roughly a quarter of one. The
    // stated length is small, and what it unpacks to is what must be stopped.
    const std::string bomb = GzippedZeros(256 * kMiB);
    // Near neighbours differ in status: 16777217 is one byte more than 16 MiB and gives 413, as
    // does a number too long for 64 bits, while "5x" is no number and gives 400. In the chunk
    // without its end, the size 1 covers "a", and "b" stands where the line break belongs.
    const Refused cases[] = {
        {"a sized body beyond the cap", "POST / HTTP/1.1\r\nContent-Length: 16777217\r\n\r\n", 413},
        {"a length beyond any number", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
         413},
        {"an endless chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 413, chunk},
        {"a compressed bomb",
         fmt::format("POST / HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}", bomb.size(),
                     bomb),
         413},
        {"damaged compressed data",
         "POST / HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd", 413},
        {"an endless header", "GET / HTTP/1.1\r\nX: ", 431, std::string(4096, 'x')},
        {"too many headers",
         "GET / HTTP/1.1\r\n" +
             [] {
                 // The 200 lines come to just 1,690 bytes, far fewer than the endless header above
                 // may send.
                 std::string many;
                 for (int i = 0; i < 200; ++i) many += fmt::format("H{}: v\r\n", i);
                 return many;
             }() +
             "\r\n",
         431},
        {"an endless chunk size", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 400,
         std::string(64, '1')},
        {"a chunk size that is no number", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\n",
         400},
        {"a chunk without its end", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", 400},
        {"endless trailers", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n", 431,
         "T: " + std::string(200, 'v') + "\r\n"},
        {"both a length and chunks",
         "POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"another transfer coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
        {"another content coding", "POST / HTTP/1.1\r\nContent-Encoding: br\r\nContent-Length: 1\r\n\r\nx",
         415},
        {"a folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", 400},
        {"a name with a blank", "GET / HTTP/1.1\r\nContent-Length : 5\r\n\r\n", 400},
        {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", 400},
        {"another method", "PUT / HTTP/1.1\r\n\r\n", 405},
        {"another version", "GET / HTTP/2.0\r\n\r\n", 505},
        {"a target that is no path", "GET x HTTP/1.1\r\n\r\n", 400},
        {"a form without a boundary",
         "POST / HTTP/1.1\r\nContent-Type: multipart/form-data\r\nContent-Length: 4\r\n\r\n--\r\n", 400},
        {"a form part without a name",
         "POST / HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 24\r\n\r\n"
         "--b\r\nX: y\r\n\r\nvalue\r\n--b--",
         400},
    };
    for (const Refused& refused : cases) {
        RequestReader reader(limits);
        std::size_t held = 0;
        // Fed in pieces of 64 KiB with a look at the held bytes after each, so that growth halfway
        // through the bomb is seen too. Feeding goes on after a refusal, which the reader must
        // bear without holding anything again.
        for (std::size_t at = 0; at < refused.head.size(); at += 64 << 10) {
            reader.Feed(std::string_view(refused.head).substr(at, 64 << 10));
            held = std::max(held, reader.HeldBytes());
        }
        // A refusal of 0 means none so far. The count of 200 ends the loop for a reader that would
        // take everything, after 200 MiB in the case of the chunks.
        for (int times = 0; times < 200 && !refused.body.empty() && reader.Refusal() == 0; ++times) {
            reader.Feed(refused.body);
            held = std::max(held, reader.HeldBytes());
        }
        EXPECT_EQ(reader.Refusal(), refused.status) << refused.name;
        EXPECT_FALSE(reader.IsDone()) << refused.name;
        EXPECT_LE(held, limits.bodyBytes + 2 * kMiB) << refused.name;
        // A refused request gives its buffers back at once, not when the reader is destroyed.
        EXPECT_EQ(reader.HeldBytes(), 0u) << refused.name;
    }
}

// A running server with short deadlines for each test, and a probe for whether it still answers.
class Connections : public testing::Test {
protected:
    // Serves as both the request's and the reply's deadline, and the tests derive their waits from
    // it.
    static constexpr auto kDeadline = 1500ms;

    bool IsAnswering() {
        // Asks over ordinary HTTP with a short timeout, so a server whose workers are all held up
        // gives false and does not stall the test.
        return engine::Http::Perform({.url = server.Address() + "/app/client",
                                      .headers = {{"Content-Type", "application/json"}},
                                      .body = R"({"cmd": 10015, "message": {}})",
                                      .timeout = 1})
            .IsSuccess();
    }

    // Declared before the server, which is given its path, and so destroyed after it. The same
    // order keeps the log watched from the server's start to its end.
    engine::test::TempFolder folder;
    engine::test::LogWatch log;
    LocalServer server{{.folder = folder.Path(),
                        .builtInRoot = app::FindShareRoot() / "builtin",
                        .programVersion = "1.2.3",
                        .requestDeadline = std::chrono::duration_cast<std::chrono::milliseconds>(kDeadline),
                        .replyDeadline = std::chrono::duration_cast<std::chrono::milliseconds>(kDeadline)}};
};

TEST_F(Connections, ABombOrAnEndlessBodyIsRefusedBeforeTheServerHoldsIt) {
    const std::string bomb = GzippedZeros(512 * kMiB);
    // Read after the bomb has been made, so that making it does not count against the server.
    const std::size_t before = PeakMemory();
    {
        RawClient client(server.Address());
        client.Send(fmt::format("POST /app/client HTTP/1.1\r\nContent-Type: application/json\r\n"
                                "Content-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}",
                                bomb.size(), bomb));
        EXPECT_THAT(client.Reply(5s), StartsWith("HTTP/1.1 413"));
    }
    {
        RawClient client(server.Address());
        client.Send("POST /app/client HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
        const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kMiB, std::string(kMiB, ' '));
        // Counts the chunks that could be sent. The buffers between the two ends swallow some even
        // after the server has stopped reading, so any number short of all 200 will do.
        int sent = 0;
        while (sent < 200 && client.Send(chunk)) ++sent;
        EXPECT_LT(sent, 200) << "the server took the whole body";
    }
    // Far below both the 512 MiB that the bomb unpacks to and the 200 MiB of chunks on offer.
    EXPECT_LT(PeakMemory() - before, 128 * kMiB);
    EXPECT_TRUE(IsAnswering());
    EXPECT_THAT(log.Text(), HasSubstr("refused a request: 413"));
}

// Eight clients send one byte every 100 ms, so none of them is ever idle for long. The deadline
// must therefore run for the request as a whole and not start afresh with each byte.
TEST_F(Connections, SlowClientsHoldNoOneUpAndAreCutOffAtTheirDeadline) {
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int client = 0; client < 8; ++client) {
        slow.push_back(std::make_unique<RawClient>(server.Address()));
        slow.back()->Send("P");
    }
    // Ends the thread early, and the count of 100 bytes ends it after about ten seconds in any
    // case.
    std::atomic<bool> trickling = true;
    std::jthread trickle([&] {
        for (int byte = 0; trickling && byte < 100; ++byte) {
            for (const auto& client : slow) client->Send("O");
            std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(IsAnswering()) << "slow clients hold the answers up";
    // The trickle stops and is joined before the replies are read. A byte sent to a connection
    // that the server has closed can reset it and lose the 408 that was waiting there.
    trickling = false;
    trickle.join();
    for (const auto& client : slow) EXPECT_THAT(client->Reply(3 * kDeadline), StartsWith("HTTP/1.1 408"));
    EXPECT_TRUE(IsAnswering());
}

TEST_F(Connections, ARepliesReaderThatTakesNothingHoldsNoWorker) {
    // The whole resource package, more than a connection's buffers hold.
    std::vector<std::unique_ptr<RawClient>> stalled;
    // The clients ask and then do not read, so the reply backs up into the server as soon as the
    // buffers on the way are full.
    for (int client = 0; client < 6; ++client) {
        stalled.push_back(std::make_unique<RawClient>(server.Address()));
        stalled.back()->Send("GET /zem_level_workshop/base/resource/android/source.qvp HTTP/1.1\r\n\r\n");
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(IsAnswering()) << "the stalled readers hold the workers";

    // At the deadline they are dropped, with what they had not taken.
    std::this_thread::sleep_for(kDeadline + 1s);
    EXPECT_THAT(log.Text(), HasSubstr("a reply was not taken in time"));
    // The size of the body alone. A full reply would be longer by its headers, so anything shorter
    // than this was cut off.
    const std::uintmax_t whole = std::filesystem::file_size(app::FindShareRoot() / "builtin/source.qvp");
    for (const auto& client : stalled) {
        const std::string reply = client->Reply(3s);
        EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
        EXPECT_LT(reply.size(), whole);
    }
    EXPECT_TRUE(IsAnswering());
}

// Unlike the fixture's, these deadlines of 20 seconds outlast the test, so no stalled or idle
// connection is dropped to make room. The 400 connections can take 800 descriptors, as both ends
// are in this process.
TEST(ManyConnections, SlowAndIdleOnesLeaveTheResourcePackageToAnyoneElse) {
    const engine::test::TempFolder folder;
    const engine::test::LogWatch log;
    const LocalServer server{{.folder = folder.Path(),
                              .builtInRoot = app::FindShareRoot() / "builtin",
                              .programVersion = "1.2.3",
                              .requestDeadline = 20s,
                              .replyDeadline = 20s}};
    constexpr auto kPackage = "/zem_level_workshop/base/resource/android/source.qvp";
    // Readers of the package that take none of it, and connections that never ask for anything.
    std::vector<std::unique_ptr<RawClient>> stalled, idle;
    for (int client = 0; client < 150; ++client) {
        stalled.push_back(std::make_unique<RawClient>(server.Address()));
        stalled.back()->Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", kPackage));
    }
    for (int client = 0; client < 250; ++client)
        idle.push_back(std::make_unique<RawClient>(server.Address()));
    std::this_thread::sleep_for(300ms);

    const engine::HttpResponse download =
        engine::Http::Perform({.url = server.Address() + kPackage, .timeout = 10});
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body.size(), std::filesystem::file_size(app::FindShareRoot() / "builtin/source.qvp"));
    // Spread over 150 stalled readers this leaves less than 14 KiB for each.
    EXPECT_LT(server.PeakBytesInFlight(), 2 * kMiB) << "each stalled reader holds a part of the package";
}

TEST(ManyConnections, TheOldestGivesWayOnceTheProcessCanOpenNoMore) {
    // Room for 64 connections beside what the rest of the program may need.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Kept to be put back at the end, since the limit holds for the whole process and would
    // otherwise reach the tests that follow.
    const rlimit before = files;
    // 320 descriptors, or fewer where the hard limit is lower. The soft limit may not go above the
    // hard one.
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 256 + 64);
    setrlimit(RLIMIT_NOFILE, &files);
    {
        const engine::test::TempFolder folder;
        engine::test::LogWatch log;
        const LocalServer server{{.folder = folder.Path(),
                                  .builtInRoot = app::FindShareRoot() / "builtin",
                                  .programVersion = "1.2.3",
                                  .requestDeadline = 20s}};
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int client = 0; client < 100; ++client) {
            idle.push_back(std::make_unique<RawClient>(server.Address()));
            // Gives the server time to accept the clients one by one, so that the first in the
            // list is also the oldest to it.
            std::this_thread::sleep_for(1ms);
        }
        const engine::HttpResponse download = engine::Http::Perform(
            {.url = server.Address() + "/zem_level_workshop/base/resource/android/source.qvp",
             .timeout = 10});
        EXPECT_EQ(download.status, 200);
        EXPECT_TRUE(idle.front()->IsClosed(1s));
        // The newest idle connection is still open, so connections are given up from the old end
        // and not all together.
        EXPECT_FALSE(idle.back()->IsClosed(100ms));
        EXPECT_THAT(log.Text(), HasSubstr("the oldest gives way"));
    }
    // Reached because the block above uses only non-fatal checks. A fatal one would return from
    // the test with the limit still changed.
    setrlimit(RLIMIT_NOFILE, &before);
}

TEST(RequestsInFlight, HoldNoMoreThanTheirBoundHoweverManyArriveAtOnce) {
    constexpr std::size_t kBound = 8 * kMiB;
    const engine::test::TempFolder folder;
    const engine::test::LogWatch log;
    const LocalServer server{{.folder = folder.Path(),
                              .builtInRoot = app::FindShareRoot() / "builtin",
                              .programVersion = "1.2.3",
                              .requestDeadline = 1s,
                              .mostBytesInFlight = kBound}};
    // Each sends half of what it says it will, and is cut off at the deadline.
    std::vector<std::jthread> senders;
    // Together they announce 80 MiB and send 40 MiB against a bound of 8 MiB.
    for (int client = 0; client < 20; ++client)
        senders.emplace_back([&] {
            RawClient sender(server.Address());
            sender.Send(fmt::format("POST /app/client HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", 4 * kMiB,
                                    std::string(2 * kMiB, ' ')));
            // Keeps the connection open past the server's deadline of one second. Closing it
            // straight after sending would free the request and take the pressure away.
            sender.Reply(3s);
        });
    // Destroying a jthread joins it, so all senders are through before the peak is read.
    senders.clear();
    // Shows that requests did pile up; without it an idle server would pass the upper bound as
    // well. That bound allows 12 MiB, the 8 of the setting and one announced length of 4.
    EXPECT_GT(server.PeakBytesInFlight(), kBound / 2);
    EXPECT_LE(server.PeakBytesInFlight(), kBound + 4 * kMiB);
}

TEST(RequestsInFlight, CountTheFieldsOfAFormAndHoldNoCopiesOfThem) {
    if (!engine::test::AllocationsAreCounted()) GTEST_SKIP() << "the sanitizers hold on to what is freed";
    constexpr std::size_t kField = 8 * kMiB;
    const std::string form = "q=" + std::string(kField, 'x');
    RequestReader reader;
    reader.Feed(fmt::format("POST /n HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: {}\r\n\r\n{}",
                            form.size(), form));
    ASSERT_TRUE(reader.IsDone());
    // The raw body stays beside the decoded field, so 8 MiB of "x" count as 16.
    EXPECT_GE(reader.HeldBytes(), 2 * kField) << "the body and its field";

    // What the server holds while it answers such a request is what it counts.
    const engine::test::TempFolder folder;
    const LocalServer server{{.folder = folder.Path(),
                              .builtInRoot = app::FindShareRoot() / "builtin",
                              .programVersion = "1.2.3"}};
    // Built before the measurement starts, so that the test's own copy belongs to the baseline.
    const std::string request = fmt::format(
        "POST /app/client HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
        "{}\r\n\r\n{}",
        form.size(), form);
    // On Linux, writing 5 here resets the process's peak resident size to its present size. The
    // temporary stream closes at the end of the statement, so the reset has happened before the
    // next reading.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t held = engine::test::ResidentBytes("VmRSS:");
    RawClient sender(server.Address());
    sender.Send(request);
    EXPECT_THAT(sender.Reply(10s), StartsWith("HTTP/1.1 200"));
    // Compares what the process really grew by with what the server counted. A copy of the 8 MiB
    // field that went uncounted would pass the 4 MiB of slack.
    EXPECT_LT(engine::test::ResidentBytes("VmHWM:") - held,
              static_cast<std::int64_t>(server.PeakBytesInFlight() + 4 * kMiB));
}

} // namespace
} // namespace local_server
