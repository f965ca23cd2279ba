/*
 * Runs the HTTP client against a real server on the loopback address, which each test starts anew
 * on a thread of its own. A test builds a request with Url, and Fetch sends it and waits until the
 * transfer says that it is done. The routes stand for the ways a reply can go: never ending,
 * large, cut short, redirected or echoing a form. The promise _release is shared with the server's
 * handlers and must be fulfilled before the server can wind down.
 */
#include "engine/http/Http.h"

#include "engine/files/Files.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <httplib.h>

#include <future>

namespace engine {
namespace {

class Transfers : public test::EngineTest {
protected:
    static constexpr std::size_t kLarge = 4 << 20;

    // Binding comes first, so the port is known before the thread listens. The last line waits
    // until the server runs, or a test could send, or the destructor could stop it, too early.
    // _server is declared before _port because binding needs it constructed.
    Transfers() : _port(_server.bind_to_any_port("127.0.0.1")) {
        _server.Get("/slow", [this](const auto&, auto&) { _released.wait(); });
        _server.Get("/big", [](const auto&, auto& reply) {
            reply.set_content(std::string(5000, 'x'), "text/plain");
        });
        _server.Get("/large", [](const auto&, auto& reply) {
            reply.set_content(std::string(kLarge, 'y'), "application/octet-stream");
        });
        // Says it sends 5000 bytes and hangs up after 100.
        _server.Get("/cut", [](const auto&, auto& reply) {
            // Returning false makes the server drop the connection, so the client has a promised
            // length of 5000 and only 100 bytes.
            reply.set_content_provider(5000, "text/plain", [](std::size_t, std::size_t, auto& sink) {
                sink.write(std::string(100, 'z').data(), 100);
                return false;
            });
        });
        _server.Get("/away", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        _server.Post("/form", [](const auto& request, auto& reply) {
            const auto file = request.get_file_value("level");
            reply.set_content(request.get_file_value("name").content + " " + file.filename + " " +
                                  file.content,
                              "text/plain");
        });
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~Transfers() override {
        // Releasing comes before stopping: a handler of /slow still waits here, and the listening
        // thread cannot finish while it does. _thread, declared last, is then joined before the
        // server is destroyed.
        _release.set_value();
        _server.stop();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }
    HttpResponse Fetch(HttpRequest request) {
        const Ptr<HttpTransfer> transfer = Http::Send(std::move(request));
        // Holds for requests that are bound to fail too: the outcome is only to be seen later,
        // never straight after Send.
        EXPECT_FALSE(transfer->IsDone());
        WaitUntil("the reply", [&] { return transfer->IsDone(); });
        return transfer->Response();
    }

private:
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    int _port;
    std::jthread _thread;
};

TEST_F(Transfers, AFormArrivesAndAStatusIsNoError) {
    const HttpResponse reply =
        Fetch({.url = Url("/form"), .form = {{"name", "Run"}, {"level", "zip", "run.zip"}}});
    EXPECT_EQ(reply.Text(), "Run run.zip zip");
    // Header names are matched whatever their case.
    EXPECT_EQ(reply.Header("content-TYPE"), "text/plain");

    const HttpResponse missing = Fetch({.url = Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "");
    EXPECT_FALSE(missing.IsSuccess());
}

TEST_F(Transfers, EndAtTheirLimitsAndWhenDropped) {
    // /slow answers only when the fixture is destroyed, so nothing but the limit of 0.05 can end
    // this transfer.
    EXPECT_TRUE(Fetch({.url = Url("/slow"), .timeout = 0.05f}).timedOut);
    EXPECT_FALSE(Fetch({.url = Url("/big"), .maxBytes = 1000}).IsSuccess());
    // The returned pointer dies at the end of the statement, and that alone must end the transfer,
    // with no frame in between.
    Http::Send({.url = Url("/slow")});
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(Transfers, SaveTheirBodyIntoAFileOnlyOnceItHasComeWhole) {
    const Path folder = TempDir();
    const Path file = folder / "saved";
    Files::Replace(file, "old");
    // A failure status, a body cut short, one over its limit and a file that cannot be made leave the old
    // content.
    for (const HttpRequest& request : {HttpRequest{.url = Url("/missing"), .saveTo = file},
                                       HttpRequest{.url = Url("/cut"), .saveTo = file},
                                       HttpRequest{.url = Url("/big"), .maxBytes = 1000, .saveTo = file}}) {
        EXPECT_FALSE(Fetch(request).IsSuccess()) << request.url;
        EXPECT_EQ(Files::ReadText(file), "old");
    }
    // The parent of this path is a regular file, so nothing can be created below it.
    const HttpResponse unwritable = Fetch({.url = Url("/big"), .saveTo = file / "inside"});
    EXPECT_FALSE(unwritable.IsSuccess());
    EXPECT_THAT(unwritable.unsaved, testing::HasSubstr("inside"));

    const HttpResponse reply = Fetch({.url = Url("/big"), .saveTo = file});
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(Files::ReadText(file), std::string(5000, 'x'));
    EXPECT_EQ(Files::Below(folder), List<Path>{"saved"}) << "a draft was left behind";
}

TEST_F(Transfers, NeverHoldABodyThatIsSavedWhole) {
    if (!test::AllocationsAreCounted()) GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    const Path file = TempDir() / "large";
    const std::ptrdiff_t before = test::BytesInUse();
    // The result is dropped: the call is there to clear the peak that earlier work left.
    test::TakePeakBytesInUse();
    EXPECT_TRUE(Http::Perform({.url = Url("/large"), .saveTo = file}).IsSuccess());
    // An eighth of 4 MiB is 512 KiB, far less than a body held whole would take.
    EXPECT_LT(test::TakePeakBytesInUse() - before, static_cast<std::ptrdiff_t>(kLarge / 8));
    std::error_code unread;
    EXPECT_EQ(std::filesystem::file_size(file, unread), kLarge);
}

TEST_F(Transfers, ReadALocalFileOnlyWhenAskedTo) {
    // Unescaped, the # would begin a fragment and cut the path to "a b", so this also checks the
    // escaping in FileUrl.
    const Path file = TempDir() / "a b#c";
    Files::Replace(file, "local");
    EXPECT_EQ(Fetch({.url = Http::FileUrl(file.string()), .allowFile = true}).Text(), "local");
    EXPECT_FALSE(Fetch({.url = Http::FileUrl(file.string())}).IsSuccess());
    // The permission covers the address that was asked for, not a file that a server redirects to.
    EXPECT_FALSE(Fetch({.url = Url("/away"), .allowFile = true}).IsSuccess());
}

} // namespace
} // namespace engine
