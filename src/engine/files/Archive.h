#pragma once

#include "engine/files/Files.h"

#include <functional>
#include <limits>

namespace engine {

/// Thrown for an archive that holds more, or more entries, than its limits allow.
class ArchiveTooLarge : public Error {
public:
    /// The limit of `ArchiveLimits` that the archive goes past.
    enum class Bound { PackedBytes, TotalBytes, Entries };

    ArchiveTooLarge(Bound bound, const std::string& message) : Error(message), bound(bound) {}

    Bound bound;
};

/// Thrown for an archive that names an entry which would leave the folder that it is unpacked into.
class ArchiveNameOutside : public Error {
public:
    explicit ArchiveNameOutside(std::string entry)
        : Error(fmt::format("the archive's entry \"{}\" would leave its folder", entry)),
          name(std::move(entry)) {}

    std::string name;
};

struct ArchiveLimits {
    /// The archive itself, as it is handed over.
    std::uint64_t packedBytes = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t totalBytes = 512 << 20;
    int entries = 20'000;
};

/// Zip archives. Every operation throws, with the reason, when it fails. Safe to use from any thread.
class Archive {
public:
    struct Entry {
        std::string name;
        Bytes bytes;
    };

    /// The same entries always give the same bytes.
    static Bytes Pack(const List<Entry>& entries);
    static Bytes PackFolder(const Path& folder);

    /// Refuses an archive that is damaged, exceeds the limits (with `ArchiveTooLarge`, before anything of it
    /// is unpacked), or has a name that would leave its folder.
    static List<Entry> Read(std::span<const std::uint8_t> archive, ArchiveLimits limits = {});
    /// Unpacks each file a block at a time, holding none of it, and hands every block on with its file's
    /// name. Refuses what `Read` refuses.
    static void Scan(std::span<const std::uint8_t> archive, ArchiveLimits limits,
                     const std::function<void(const std::string& name, std::span<const std::uint8_t>)>& take);
    /// The one entry of an archive file by that name, read without the others; none when it has no such file.
    /// Refuses an archive that is damaged, and an entry beyond the limits.
    static std::optional<Bytes> ReadEntry(const Path& archive, std::string_view name,
                                          ArchiveLimits limits = {});
    /// Writes nothing unless `Read` takes the whole archive. Reports each file as it is written.
    static void Unpack(std::span<const std::uint8_t> archive, const Path& folder, ArchiveLimits limits = {},
                       const std::function<void(const Entry&, int done, int total)>& onFile = {});
    /// Unpacks an archive file a block at a time, so that neither it nor any of its entries is ever held
    /// whole. The entry named `last` is written after all the others, and `goOn` is asked before each one.
    /// Refuses what `Read` refuses, and names that would leave the folder before anything is written; a
    /// damaged entry is found only as it comes, and the files written before it stay.
    static void UnpackFile(const Path& archive, const Path& folder, std::string_view last = {},
                           const std::function<bool()>& goOn = {}, ArchiveLimits limits = {});
};

} // namespace engine
