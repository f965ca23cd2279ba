/*
 * Packs and unpacks zip archives with libzip. Apart from ReadEntry, which looks up a single name,
 * reading lets FilesOf check the entry count and the names, then pulls each file out through
 * ExtractInBlocks, which counts the bytes against a room that all files of one call share. Read
 * and Unpack hold whole files, while Scan and UnpackFile pass blocks on. Packing writes into a
 * source in memory, which is read back once the archive is closed.
 */
#include "engine/files/Archive.h"

#include <zip.h>

#include <memory>

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source neither copies nor frees the bytes, so they must outlive it.
Source SourceOver(std::span<const std::uint8_t> bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

Zip Open(const Source& source, int flags) {
    Zip zip(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
    if (!zip) Fail("the archive is damaged");
    // A successful open takes over the caller's reference to the source. The one added here lets
    // the Source and the Zip each release their own, and lets Pack read its target after the
    // archive is closed. A failed open takes none.
    zip_source_keep(source.get());
    return zip;
}

/// Reads the directory alone; the entries are read as they are asked for.
Zip OpenFile(const Path& archive) {
    int error = 0;
    Zip zip(zip_open(archive.c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!zip && (error == ZIP_ER_NOENT || error == ZIP_ER_OPEN || error == ZIP_ER_READ))
        Fail("cannot read {}", archive.string());
    if (!zip) Fail("the archive is damaged");
    return zip;
}

/// Counts what really comes out: the size that an entry declares may be a lie.
void ExtractInBlocks(zip_t* zip, zip_int64_t index, std::uint64_t& room,
                     const std::function<void(std::span<const std::uint8_t>)>& take) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0),
                                                                  &zip_fclose);
    std::array<std::uint8_t, 1 << 15> block;
    // A count of 0 is the end of the entry, so an empty file never reaches take. An entry that
    // cannot be opened counts as -1 and thus as damaged.
    while (const zip_int64_t count = file ? zip_fread(file.get(), block.data(), block.size()) : -1) {
        if (count < 0) Fail("the archive is damaged");
        // Compared before the subtraction, since room is unsigned and would wrap. With 40000 bytes
        // of room, a first block of 32768 leaves 7232, and a second of 10000 throws before it is
        // handed on.
        if (std::cmp_greater(count, room))
            throw ArchiveTooLarge(ArchiveTooLarge::Bound::TotalBytes,
                                  "the archive unpacks to more than is allowed");
        room -= count;
        take(std::span(block).first(count));
    }
}

/// Held in one piece of the size that the entry declares, when that is within the room: grown a block at a
/// time, it would come to hold twice as much at once.
Bytes Extract(zip_t* zip, zip_int64_t index, std::uint64_t& room) {
    Bytes bytes;
    zip_stat_t stat;
    // The declared size only decides how much to reserve, and one past the room is refused before
    // that. The room itself shrinks just by the bytes that come out.
    if (zip_stat_index(zip, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (stat.size > room)
            throw ArchiveTooLarge(ArchiveTooLarge::Bound::TotalBytes,
                                  "the archive unpacks to more than is allowed");
        bytes.reserve(stat.size);
    }
    ExtractInBlocks(zip, index, room, [&](std::span<const std::uint8_t> block) {
        bytes.insert(bytes.end(), block.begin(), block.end());
    });
    return bytes;
}

void RequireWithin(std::span<const std::uint8_t> archive, const ArchiveLimits& limits) {
    if (archive.empty()) Fail("the archive is damaged");
    if (archive.size() > limits.packedBytes)
        throw ArchiveTooLarge(ArchiveTooLarge::Bound::PackedBytes,
                              fmt::format("the archive takes {} bytes, more than the {} allowed",
                                          archive.size(), limits.packedBytes));
}

/// The files of the archive, by index, each with the name that it has there, which stays in its folder.
List<std::pair<zip_int64_t, std::string>> FilesOf(zip_t* zip, const ArchiveLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count > limits.entries)
        throw ArchiveTooLarge(ArchiveTooLarge::Bound::Entries,
                              "the archive has more entries than are allowed");
    List<std::pair<zip_int64_t, std::string>> files;
    for (zip_int64_t index = 0; index < count; ++index) {
        const std::string name = &Required(zip_get_name(zip, index, 0));
        if (name == "./") continue;
        // Folder names are checked as well, though only files are listed, and the whole list is
        // checked before the caller extracts anything.
        if (!Files::Confine({}, name)) throw ArchiveNameOutside(name);
        if (!name.ends_with('/')) files.push_back({index, name});
    }
    return files;
}

} // namespace

Bytes Archive::Pack(const List<Entry>& entries) {
    // The library writes nothing at all for no entries; this is the end record that then stands alone.
    if (entries.empty()) return {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    // Month 1 shifted by 5 bits, or day 1, gives 33, with 0 for the years since 1980. A fixed date
    // keeps the time of packing out of the bytes.
    constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
    const Source target = SourceOver({});
    Zip zip = Open(target, ZIP_TRUNCATE);
    for (const Entry& entry : entries) {
        // The library reads the entry's bytes only in zip_close, so they must stay in place until
        // then. Once added, the content belongs to the archive, hence the release; after a failed
        // add it is still freed here.
        Source content = SourceOver(entry.bytes);
        const zip_int64_t index =
            zip_file_add(zip.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) Fail("cannot pack {}: {}", entry.name, zip_strerror(zip.get()));
        (void)content.release();
        zip_file_set_dostime(zip.get(), index, 0, kFirstOfJanuary1980, 0);
    }
    // A successful close frees the archive, so it must not be discarded as well. After a failed
    // one it is still there to give its error and be discarded.
    if (zip_close(zip.get()) != 0) Fail("cannot pack: {}", zip_strerror(zip.get()));
    (void)zip.release();

    zip_stat_t stat;
    if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0) Fail("cannot pack");
    Bytes bytes(stat.size);
    bytes.resize(std::max<zip_int64_t>(0, zip_source_read(target.get(), bytes.data(), bytes.size())));
    zip_source_close(target.get());
    return bytes;
}

Bytes Archive::PackFolder(const Path& folder) {
    if (std::error_code ignored; !is_directory(folder, ignored))
        Fail("there is no folder {}", folder.string());
    List<Entry> entries;
    for (const Path& name : Files::Below(folder)) {
        std::optional<Bytes> bytes = Files::Read(folder / name);
        if (!bytes) Fail("cannot read {}", (folder / name).string());
        // The generic form has forward slashes on every platform, as names in a zip do.
        entries.push_back({name.generic_string(), std::move(*bytes)});
    }
    return Pack(entries);
}

List<Archive::Entry> Archive::Read(std::span<const std::uint8_t> archive, ArchiveLimits limits) {
    RequireWithin(archive, limits);
    const Source source = SourceOver(archive);
    const Zip zip = Open(source, ZIP_RDONLY);
    List<Entry> entries;
    // The limits are this call's own copy, and totalBytes is counted down from file to file.
    for (const auto& [index, name] : FilesOf(zip.get(), limits))
        entries.push_back({name, Extract(zip.get(), index, limits.totalBytes)});
    return entries;
}

void Archive::Scan(std::span<const std::uint8_t> archive, ArchiveLimits limits,
                   const std::function<void(const std::string&, std::span<const std::uint8_t>)>& take) {
    RequireWithin(archive, limits);
    const Source source = SourceOver(archive);
    const Zip zip = Open(source, ZIP_RDONLY);
    // A damaged file is found only when its turn comes, after the blocks before it have been
    // handed on.
    for (const auto& [index, name] : FilesOf(zip.get(), limits))
        ExtractInBlocks(zip.get(), index, limits.totalBytes,
                        [&](std::span<const std::uint8_t> block) { take(name, block); });
}

std::optional<Bytes> Archive::ReadEntry(const Path& archive, std::string_view name, ArchiveLimits limits) {
    const Zip zip = OpenFile(archive);
    const zip_int64_t index = zip_name_locate(zip.get(), std::string(name).c_str(), ZIP_FL_ENC_GUESS);
    // Folder entries end in a slash and are no files, so they give none, like a missing name.
    if (index < 0 || name.empty() || name.ends_with('/')) return std::nullopt;
    return Extract(zip.get(), index, limits.totalBytes);
}

void Archive::UnpackFile(const Path& archive, const Path& folder, std::string_view last,
                         const std::function<bool()>& goOn, ArchiveLimits limits) {
    const Zip zip = OpenFile(archive);
    List<std::pair<zip_int64_t, std::string>> files = FilesOf(zip.get(), limits);
    // Turns a, last, b into a, b, last. When no entry has that name, the archive's final file
    // takes the role.
    std::ranges::stable_partition(files, [&](const auto& file) { return file.second != last; });
    // One sync for all the files, made before the last is written: a sync for each took seconds.
    for (const auto& [index, name] : files) {
        if (goOn && !goOn()) Fail("the unpacking was stopped");
        const bool isLast = &name == &files.back().second;
        if (isLast && files.size() > 1) Files::SyncAll(folder);
        Files::ReplaceInPieces(
            Files::Confine(folder, name).value(),
            [&](const auto& write) { ExtractInBlocks(zip.get(), index, limits.totalBytes, write); },
            Files::Access::Usual, isLast ? Files::Durability::Now : Files::Durability::Later);
    }
}

void Archive::Unpack(std::span<const std::uint8_t> archive, const Path& folder, ArchiveLimits limits,
                     const std::function<void(const Entry&, int, int)>& onFile) {
    const List<Entry> entries = Read(archive, limits);
    for (int done = 0; const Entry& entry : entries) {
        Files::Replace(Files::Confine(folder, entry.name).value(), entry.bytes);
        // The count starts at 1: for three files the calls carry 1, 2 and 3.
        if (onFile) onFile(entry, ++done, entries.Count());
    }
}

} // namespace engine
