/*
 * Reads whole files, and replaces files and folders by renaming finished ones into place. The
 * calls that replace a file all end in ReplaceInPieces, which fills a draft through a Descriptor
 * and renames it over the target. System errors travel up to there as std::system_error and leave
 * through Fail with the path added. ReplaceFolder works with folder renames instead, and Confine
 * decides which outside names may become paths.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// An open file whose every result is checked.
class Descriptor {
public:
    Descriptor(const Path& path, int flags, mode_t mode = 0)
        : _fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        Check(_fd >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) close(_fd);
    }

    void Write(std::span<const std::uint8_t> bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_fd, bytes.data(), bytes.size());
            // An interrupted write returns -1 and is tried again with the same bytes, since the
            // next step then drops 0. A short write drops only what was taken: 3 of 10 leaves 7 to
            // go.
            Check(written >= 0 || errno == EINTR);
            bytes = bytes.subspan(std::max<ssize_t>(written, 0));
        }
    }
    int Get() const { return _fd; }
    // The descriptor is given up before the result is checked, so that the destructor does not
    // close it a second time if Check throws.
    void Close() { Check(close(std::exchange(_fd, -1)) == 0); }
    void SyncAndClose() {
        // Some file systems cannot sync a folder.
        Check(fsync(_fd) == 0 || errno == EINVAL);
        Check(close(std::exchange(_fd, -1)) == 0);
    }

private:
    int _fd;
};

} // namespace

std::optional<Bytes> Files::Read(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return {};
    Bytes bytes(size);
    std::ifstream stream(file, std::ios::binary);
    // An empty file gives an empty value, not nothing; one that has shrunk since its size was
    // taken fails the read and gives nothing.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

std::optional<std::string> Files::ReadText(const Path& file) {
    const std::optional<Bytes> bytes = Read(file);
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

void Files::Replace(const Path& file, std::span<const std::uint8_t> bytes, Access access) {
    ReplaceInPieces(file, [&](const auto& write) { write(bytes); }, access);
}

void Files::ReplaceInPieces(const Path& file, const Pieces& pieces, Access access, Durability durability) {
    static constinit std::atomic<int> drafts = 0;
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    // In the target's own folder, as a rename cannot cross file systems. The process id and the
    // counter keep processes and threads off each other's drafts.
    const Path draft = folder / fmt::format(".draft-{}-{}", getpid(), ++drafts);
    try {
        fs::create_directories(folder);
        Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                          access == Access::OwnerOnly ? 0600 : 0666);
        pieces([&](std::span<const std::uint8_t> piece) { output.Write(piece); });
        const bool now = durability == Durability::Now;
        now ? output.SyncAndClose() : output.Close();
        // Only once the content is complete and closed. The file takes on the draft's permissions,
        // not those it had before.
        fs::rename(draft, file);
        // The rename itself is sure to outlast a power cut only once the folder is synced too.
        if (now) Descriptor(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
    } catch (const std::system_error& error) {
        unlink(draft.c_str());
        Fail("cannot write {}: {}", file.string(), error.code().message());
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void Files::SyncAll(const Path& folder) {
    try {
        Descriptor on(folder, O_RDONLY | O_DIRECTORY);
        Check(syncfs(on.Get()) == 0);
        on.Close();
    } catch (const std::system_error& error) {
        Fail("cannot sync {}: {}", folder.string(), error.code().message());
    }
}

std::optional<Path> Files::ReplaceFolder(const Path& folder, const Path& written) {
    // Beside the new folder, where nothing takes it for the folder itself.
    const Path old = Path(written) += ".old";
    if (std::error_code ignored; !fs::is_directory(written, ignored))
        Fail("cannot put {} in place: there is no folder {}", folder.string(), written.string());
    try {
        // A leftover with content would make the rename to this name fail.
        fs::remove_all(old);
        fs::create_directories(folder.parent_path());
        const bool isThere = fs::exists(folder);
        if (isThere) fs::rename(folder, old);
        try {
            fs::rename(written, folder);
        } catch (const fs::filesystem_error&) {
            // A failure to move the old folder back is ignored, so that the caller hears of the
            // rename that failed first.
            std::error_code ignored;
            if (isThere) fs::rename(old, folder, ignored);
            throw;
        }
        return isThere ? std::optional(old) : std::nullopt;
    } catch (const fs::filesystem_error& error) {
        Fail("cannot put {} in place: {}", folder.string(), error.code().message());
    }
}

void Files::Replace(const Path& file, std::string_view text, Access access) {
    Replace(file, AsBytes(text), access);
}

bool Files::TryReplace(const Path& file, std::span<const std::uint8_t> bytes, Access access) {
    try {
        Replace(file, bytes, access);
        return true;
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

bool Files::TryReplace(const Path& file, std::string_view text, Access access) {
    return TryReplace(file, AsBytes(text), access);
}

std::optional<Path> Files::Confine(const Path& folder, std::string_view name) {
    // Archives made elsewhere separate folders with backslashes.
    std::string portable(name);
    std::ranges::replace(portable, '\\', '/');
    const Path relative(portable);
    // Checked after the backslashes are turned, so "\etc" counts as absolute. A zero byte would
    // end the name early in a system call.
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute()) return {};
    // Refuses "a/../b" too, though it stays inside, while "a..b" is one plain part and passes.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
    if (relative.lexically_normal() == ".") return {};
    return folder / relative.lexically_normal();
}

bool Files::IsPlainName(std::string_view name) {
    return name.find_first_of("/\\") == name.npos && Confine({}, name);
}

List<Path> Files::Below(const Path& folder) {
    List<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (Exists(*entry)) files.push_back(entry->path().lexically_relative(folder));
    // Paths compare part by part, so "a/b" comes before "a.b".
    std::ranges::sort(files);
    return files;
}

} // namespace engine
