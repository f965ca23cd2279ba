/*
 * Turns the cached files of goods into shared picture lists on worker threads, and hands them to
 * callbacks through tasks that poll the worker's future. Read takes a reading from the shared
 * table or starts one. Store has a worker write and parse new bytes, then puts the parsed list
 * into that table, so that a following Read needs no file. The workers get paths and bytes and
 * leave the table alone, which is why it has no lock.
 */
#include "economy/player_shop/IconBundles.h"

#include "core/application/GameApplication.h"
#include "engine/base/Run.h"
#include "engine/files/Files.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/FileExtension.h"

#include <future>

namespace Script::player_shop {
namespace {

using Reading = std::shared_future<IconBundle>;

struct SharedState {
    /// By goods, the oldest first.
    Map<std::string, Reading> held;
    // Counts the readings that Read started, by goods; a list that Store puts in the table adds
    // nothing.
    Map<std::string, int> reads;
    /// Readings let go of before they were done: the last copy of a worker's future waits for it, so each is
    /// kept until then.
    std::vector<Reading> lettingGo;
};

SharedState& State() { return engine::RunState<SharedState>(); }

// A wait of zero seconds only asks for the state, so it never blocks the caller.
bool IsDone(const Reading& reading) {
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<std::string> BundlePath(const std::string& goods) {
    return CachePath(goods + FileExtension::PLAYER_SHOP_LIB_THUMB);
}

std::optional<std::string> PicturePath(const std::string& goods) {
    return CachePath(goods + FileExtension::PLAYER_SHOP_THUMB);
}

// Runs on a worker. The result is never null: a bundle that parses wins, else the picture file
// becomes a single pair under the goods' name, else the list is empty.
IconBundle ReadFiles(const std::string& goods, const std::string& bundlePath,
                     const std::string& picturePath) {
    auto pairs = std::make_shared<List<IconPair>>();
    if (const std::optional<Bytes> bundle = engine::Files::Read(bundlePath))
        if (std::optional<List<IconPair>> parsed = ParseIconBundle(*bundle)) {
            *pairs = std::move(*parsed);
            return pairs;
        }
    if (std::optional<Bytes> picture = engine::Files::Read(picturePath))
        pairs->emplace_back(goods, std::move(*picture));
    return pairs;
}

void LetGo(const std::string& goods) {
    SharedState& state = State();
    // Removing the last copy of an unfinished std::async future would block here until the worker
    // ends, so a copy is parked first.
    if (const Reading* reading = state.held.Find(goods); reading && !IsDone(*reading))
        state.lettingGo.push_back(*reading);
    state.held.Remove(goods);
}

// The task has its own copy of the future, so a reading dropped from the table meanwhile still
// reaches its callback.
engine::Task Deliver(Reading reading, std::function<void(const IconBundle&)> done) {
    co_await engine::Until([reading] { return IsDone(reading); });
    done(reading.get());
}

struct Stored {
    IconBundle bundle;
    /// The pictures that the cache held of these goods, now replaced or gone.
    List<std::string> replaced;
};

/// The picture cache's folder, found on the main thread, for a worker to name its files by.
struct CacheFolder {
    // Empty when there is no such folder; PathOf then gives no path, and nothing is written or
    // removed.
    std::string folder = GameConfigData::GetImageCacheFolerPath("").value_or("");

    std::optional<std::string> PathOf(const std::string& name) const {
        if (folder.empty() || !engine::Files::IsPlainName(name)) return std::nullopt;
        return JoinPath(folder, name);
    }
};

/// Only the goods' own picture is kept apart, as the row shows it: the others are kept as the detail view
/// shows them.
Stored StoreFiles(const CacheFolder& cache, const std::string& goods, const Bytes& bytes) {
    const auto write = [&](const std::string& name, std::span<const std::uint8_t> content) {
        if (const std::optional<std::string> path = cache.PathOf(name))
            engine::Files::TryReplace(*path, content);
    };
    write(goods + FileExtension::PLAYER_SHOP_LIB_THUMB, bytes);
    std::optional<List<IconPair>> parsed = ParseIconBundle(bytes);
    // Bytes that do not parse as a bundle are taken as one picture, the goods' own.
    Stored stored{
        std::make_shared<List<IconPair>>(parsed ? std::move(*parsed) : List<IconPair>{{goods, bytes}}), {}};
    // For goods A with pictures A, B and C, the separate files of B and C are removed and A's is
    // written below, so the replaced paths are B, C, A.
    for (const auto& [name, picture] : *stored.bundle)
        if (const std::optional<std::string> path = cache.PathOf(name + FileExtension::PLAYER_SHOP_THUMB);
            path && name != goods) {
            std::error_code ignored;
            std::filesystem::remove(*path, ignored);
            stored.replaced.push_back(*path);
        }
    if (!stored.bundle->empty()) {
        write(goods + FileExtension::PLAYER_SHOP_THUMB, stored.bundle->front().second);
        if (const std::optional<std::string> path = cache.PathOf(goods + FileExtension::PLAYER_SHOP_THUMB))
            stored.replaced.push_back(*path);
    }
    return stored;
}

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Task FinishStoring(std::string goods, std::shared_future<Stored> storing,
                           std::function<void(const IconBundle&)> done) {
    co_await engine::Until(
        [storing] { return storing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const Stored& stored = storing.get();
    // Forgotten only once the worker has finished, when the files on disk are already the new
    // ones.
    for (const std::string& path : stored.replaced) SentPictures::Forget(path);
    // A Read made while the worker was writing may have put an older reading in the table; it is
    // dropped before the new list goes in.
    LetGo(goods);
    std::promise<IconBundle> read;
    read.set_value(stored.bundle);
    // The list is wrapped in a ready future, to look like any finished reading. With 16 held, the
    // oldest goes first and leaves 15. Its key is copied, since LetGo removes the entry that owns
    // it.
    SharedState& state = State();
    while (state.held.Count() >= IconBundles::kHeld) LetGo(std::string(state.held.begin()->first));
    state.held.Add(goods, read.get_future().share());
    if (done) done(stored.bundle);
}

} // namespace

bool IconBundles::AreCached(const std::string& goods) {
    const std::optional<std::string> bundle = BundlePath(goods), picture = PicturePath(goods);
    return bundle && picture && engine::Files::Exists(*bundle) && engine::Files::Exists(*picture);
}

// Without a path for either file the handle is empty and the callback is not called. A reading
// already held is delivered through a task too, and keeps its place in the order of eviction.
TaskHandle IconBundles::Read(const std::string& goods, std::function<void(const IconBundle&)> done) {
    SharedState& state = State();
    // Parked readings that are done can be destroyed without waiting.
    std::erase_if(state.lettingGo, IsDone);
    const Reading* held = state.held.Find(goods);
    if (!held) {
        const std::optional<std::string> bundle = BundlePath(goods), picture = PicturePath(goods);
        if (!bundle || !picture) return {};
        while (state.held.Count() >= kHeld) LetGo(std::string(state.held.begin()->first));
        held = &state.held.Add(goods,
                               std::async(std::launch::async, ReadFiles, goods, *bundle, *picture).share());
        ++state.reads.GetOrAdd(goods);
    }
    return GameApplication::Current().GetTaskExecutor()->StartTask(Deliver(*held, std::move(done)));
}

// Empty bytes change nothing, and the callback is not called.
void IconBundles::Store(const std::string& goods, Bytes bundle, std::function<void(const IconBundle&)> done) {
    if (bundle.empty()) return;
    LetGo(goods);
    // The folder is made ready before the worker starts to write into it.
    ResourceModule::CheckAndCreate(ResourceModule::GetImagePathFromCache(""));
    GameApplication::Current().GetTaskExecutor()->StartTask(FinishStoring(
        goods, std::async(std::launch::async, StoreFiles, CacheFolder(), goods, std::move(bundle)).share(),
        std::move(done)));
}

void IconBundles::Forget(const std::string& goods) { LetGo(goods); }

int IconBundles::Reads(const std::string& goods) { return State().reads.ValueOr(goods); }

} // namespace Script::player_shop
