#pragma once

#include "engine/base/Math.h"
#include "engine/files/Archive.h"
#include "engine/reflect/Json.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace local_server {

/// The server's idea of the time, which a test may move on to reach tomorrow or the end of a countdown.
class ServerClock {
public:
    /// Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t NowMs() const {
        const std::int64_t held = _heldMs.load();
        return (held == kMoving ? SystemMs() : held) + _offsetMs.load();
    }
    void Advance(std::chrono::milliseconds by) { _offsetMs += by.count(); }
    /// Stands still from now on but for `Advance`, so that what counts within a window of time counts the
    /// same however slowly the calls come.
    void Hold() { _heldMs = SystemMs(); }

private:
    static constexpr std::int64_t kMoving = std::numeric_limits<std::int64_t>::min();
    static std::int64_t SystemMs() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    std::atomic<std::int64_t> _heldMs{kMoving};
    std::atomic<std::int64_t> _offsetMs{0};
};

/// Why the game would not take an upload: in English for the log, and as the game's reader names the reason,
/// which the reply carries, so that the uploader's game says it in its player's words.
struct UploadRefusal {
    std::string detail;
    /// Null for a reason that the reader does not name.
    engine::Json reason{};

    /// One that the server finds by itself, named by the term and the values with which the game's reader
    /// names it.
    static UploadRefusal Named(std::string detail, std::string_view term, engine::Json::Members values = {}) {
        return {std::move(detail),
                engine::Json::Members{{"term", std::string(term)}, {"values", std::move(values)}}};
    }
};

/// What the game makes of an uploaded level package.
struct LevelPackageVerdict {
    /// Why the game would not open it; empty if it would.
    std::optional<UploadRefusal> refusal;
    /// The md5 of a track that is neither built in nor in the package, which this server must hold.
    std::string uploadedTrack;
};

/// Stands in for the game's servers, on a free loopback port, for as long as it exists.
class LocalServer {
public:
    struct Settings {
        /// Where it keeps its database and its outbox.
        std::filesystem::path folder;
        /// The program's built-in files, from which it serves the resource package and the web pages.
        std::filesystem::path builtInRoot;
        /// What it names as the newest version of the program.
        std::string programVersion;
        std::shared_ptr<ServerClock> clock = std::make_shared<ServerClock>();
        /// Reads an uploaded level as the game will, outside the server's lock, on the request's own thread.
        /// Without it, a package needs only the level's three records to be taken.
        std::function<LevelPackageVerdict(std::span<const std::uint8_t> package)> checkLevelPackage;
        /// What the game unpacks of a level package at most, given with its check.
        engine::ArchiveLimits levelPackageLimits{};
        /// Reads the package of goods, as they are put on sale and as they are bought, as the buyers' games
        /// will, outside the server's lock, and says why they would refuse it. Without it, a package needs
        /// only to be a list, packed as goods are, to be taken.
        std::function<std::optional<UploadRefusal>(std::span<const std::uint8_t> package)> checkGoodsPackage;
        /// What the game unpacks of a package of goods at most, and what one takes at most as it is sent,
        /// given with its check; without them, as much as the unpacking takes by itself.
        std::size_t goodsPackageBytes = 64 << 20;
        std::size_t goodsPackageSentBytes = std::numeric_limits<std::size_t>::max();
        /// Whether the players' games show a picture of that size that another player sends: a level's
        /// cover, and each icon of goods. Without it, any picture that the decoder takes is taken.
        std::function<bool(engine::Vec2i size)> holdsPicture;
        /// Why the game would not take uploaded music as a level's track before it is played, such as a file
        /// larger than a track's may be; nothing if it would. Without it, any music that plays is taken.
        std::function<std::optional<UploadRefusal>(std::span<const std::uint8_t> music)> checkMusic;
        /// Why an upload of more than the `most` bytes that the server reads of one request is refused, as
        /// the game names it for its player. Without it, such a request is answered with its status alone.
        std::function<UploadRefusal(std::size_t most)> whyTooLarge;
        /// For the whole of a request's head and body to arrive, from the moment its connection is taken.
        std::chrono::milliseconds requestDeadline{15'000};
        /// For a reply to be taken whole, from the moment it is ready.
        std::chrono::milliseconds replyDeadline{30'000};
        /// What the requests in flight may hold together: what has arrived of them, what is left of their
        /// replies, and what the uploads among them become while they are checked. Checking the fullest stage
        /// that the editor makes is reckoned at up to 180 MiB, goods that unpack to the most that the game
        /// takes at more; a check reckoned at more runs alone.
        std::size_t mostBytesInFlight = 256 << 20;
        /// What the uploads of one account may store together: a hundred levels at the largest package that
        /// the client makes, with their pictures and music. A level as players build it is a small part of
        /// one such package.
        std::int64_t uploadQuota = std::int64_t{512} << 20;
        /// What the uploads of all accounts may store together: four accounts' full quotas. Each account
        /// has a quota of its own, so this is what bounds the database's growth, which is a third more as
        /// files are kept there as text.
        std::int64_t storedQuota = std::int64_t{2} << 30;
        /// New accounts over the whole server, whoever asks: this many at once, then one each interval.
        /// Every caller is on this computer, and one may speak from many addresses, so the bound for each
        /// caller alone does not hold; this one leaves room for everyone who plays on it.
        int newAccountsAtOnce = 100;
        std::chrono::milliseconds newAccountInterval{10'000};
    };

    /// What is read of a connection at once. Reading stops while the requests in flight hold their bound,
    /// so that a read begun beneath it may pass it by as much, and a request larger than it is still read.
    static constexpr std::size_t kReadBlock = 64 << 10;

    /// Throws if it cannot open its database or listen.
    explicit LocalServer(Settings settings);
    ~LocalServer();

    /// "http://127.0.0.1:port".
    std::string Address() const;
    /// The most that the requests in flight have held at once, as the server counts them.
    std::size_t PeakBytesInFlight() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace local_server
