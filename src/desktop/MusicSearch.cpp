/*
 * Searches a folder on a worker thread and delivers the results on the frame loop. The worker
 * never calls the listener: it queues small functions through Post, and OnFrame runs them in the
 * order they came. The mutex guards only that queue. The end report is queued after the walk, so
 * it follows everything found.
 */
#include "desktop/MusicSearch.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/files/Digest.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Unicode.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {
/// Nothing for a file that is no playable music.
std::optional<std::string> DescribeMusic(const fs::directory_entry& file) {
    constexpr std::uintmax_t kMaxBytes = 256 << 20;
    const std::string extension = engine::unicode::ToLower(file.path().extension().string());
    if (extension != ".mp3" && extension != ".ogg" && extension != ".wav") return {};
    try {
        // Checked before reading, so a huge file is never loaded into memory. The limit is 256
        // MiB.
        if (file.file_size() > kMaxBytes) return {};
        // A failed read throws here and ends in the catch below, like a failed decode.
        const engine::Bytes bytes = engine::Files::Read(file).value();
        const auto clip = engine::AudioClip::Decode(bytes);
        return engine::Json(engine::Json::Members{{"Name", file.path().filename().string()},
                                                  {"Length", engine::ToInt(clip->Duration() * 1000)},
                                                  {"Size", bytes.size()},
                                                  {"Md5", engine::Digest::Md5(bytes)},
                                                  {"Singer", clip->Artist()},
                                                  {"Path", file.path().string()}})
            .Dump();
    } catch (const std::exception&) {
        // One bad file counts as no music and doesn't end the whole walk.
        return {};
    }
}
} // namespace

void MusicSearch::Begin(engine::Path folder, engine::Ptr<IFileListener> listener) {
    // Set before the thread starts, so it is in place for the first report.
    _listener = std::move(listener);
    _walker = std::jthread([this, folder = std::move(folder)](const std::stop_token& stop) {
        try {
            // A missing folder is no error: the search completes with nothing found. Exceptions
            // from the walk itself become onError.
            if (fs::exists(folder)) Walk(folder, stop);
            PostEnd(&IFileListener::onComplete);
        } catch (const std::exception& error) {
            PostEnd([text = std::string(error.what())](IFileListener& to) { to.onError(text); });
        }
    });
}

void MusicSearch::Walk(const engine::Path& folder, const std::stop_token& stop) {
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        // Looked at once for each entry, so a stop still waits for the file being decoded.
        if (stop.stop_requested()) return;
        // The overload with an error code doesn't throw, so an entry that can't be examined is
        // passed over.
        if (std::error_code ignored; !entry.is_regular_file(ignored)) continue;
        Post([path = entry.path().string()](IFileListener& to) { to.onFindFile(path); });
        if (const auto music = DescribeMusic(entry))
            Post([music](IFileListener& to) { to.onFindMusic(*music); });
    }
}

void MusicSearch::Post(Report report) {
    const std::scoped_lock lock(_mutex);
    _reports.push_back(std::move(report));
}

void MusicSearch::PostEnd(Report report) {
    Post([this, report = std::move(report)](IFileListener& to) {
        // Before the report, so that the object is removed even if the listener throws.
        Owner()->Destroy();
        report(to);
    });
}

void MusicSearch::OnFrame() {
    std::vector<Report> due;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out under the lock and run outside it, so the worker can go on posting while
        // listeners work. What it adds meanwhile waits for the next frame.
        due.swap(_reports);
    }
    // A listener may destroy this search from within a report; the rest of the batch is then
    // dropped.
    for (const Report& report : due)
        if (IsAlive()) engine::Guarded("Music search", [&] { report(*_listener); });
}

} // namespace desktop
