#pragma once

#include "engine/base/List.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

using Path = std::filesystem::path;

/// Whole files. Safe to use from any thread.
class Files {
public:
    enum class Access { Usual, OwnerOnly };
    /// `Later` leaves the file to the next `SyncAll`: for many files that are written together.
    enum class Durability { Now, Later };

    /// Nothing for a file that is missing or cannot be read.
    static std::optional<Bytes> Read(const Path& file);
    static std::optional<std::string> ReadText(const Path& file);
    static bool Exists(const Path& file);

    /// Writes, syncs and renames, making the folders on the way. If any step fails it throws, with the
    /// reason, and the file keeps its old content.
    static void Replace(const Path& file, std::span<const std::uint8_t> bytes, Access access = Access::Usual);
    static void Replace(const Path& file, std::string_view text, Access access = Access::Usual);
    /// Hands `write` to the function, which gives it the content a piece at a time.
    using Write = std::function<void(std::span<const std::uint8_t>)>;
    using Pieces = std::function<void(const Write& write)>;
    /// The same, with content that is never held whole. What `pieces` throws leaves the old content too, and
    /// is thrown on.
    static void ReplaceInPieces(const Path& file, const Pieces& pieces, Access access = Access::Usual,
                                Durability durability = Durability::Now);
    /// Makes every file written on the folder's file system durable, as one sync.
    static void SyncAll(const Path& folder);
    /// Puts a folder that was written whole elsewhere on the same file system in the place of `folder`, by
    /// renames alone: whatever stops it midway leaves the old folder, the new one or none, never a mix. The
    /// old content, if any, is moved beside `written`, and where is returned: it is the caller's to remove,
    /// which for many files takes long. Throws, with the reason, if it cannot.
    [[nodiscard]] static std::optional<Path> ReplaceFolder(const Path& folder, const Path& written);
    /// The same, but a failure is logged as a warning and answered with false.
    static bool TryReplace(const Path& file, std::span<const std::uint8_t> bytes,
                           Access access = Access::Usual);
    static bool TryReplace(const Path& file, std::string_view text, Access access = Access::Usual);

    /// Joins a name from outside (a level, a package, a server) to its folder. Sub-folders are allowed; a
    /// name that is empty or would lead anywhere but below the folder gives nothing.
    static std::optional<Path> Confine(const Path& folder, std::string_view name);
    /// True for a name that `Confine` takes and that has no folder in it.
    static bool IsPlainName(std::string_view name);

    /// Every file below the folder, relative to it, in order of name. None for a missing folder.
    static List<Path> Below(const Path& folder);
};

} // namespace engine
