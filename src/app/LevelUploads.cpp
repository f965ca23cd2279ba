/*
 * Builds the checks that the local server runs on uploads, each as a function that carries what it
 * needs. The level and goods checks read the limits from the tables while they are being built,
 * and then judge every package by that copy. The list of built-in tracks waits for the first level
 * that names one. A refusal goes out as a detail text with a JSON value that names what was over.
 */
#include "app/LevelUploads.h"

#include "economy/player_shop/PlayerShopPackage.h"

#include "engine/files/Archive.h"
#include "engine/files/Files.h"
#include "engine/reflect/Json.h"
#include "levels/files/LevelPackage.h"

#include <mutex>
#include <set>

namespace app {
namespace {

constexpr std::string_view kTrackIndex = "storage/audio/audio_info.info";

/// The names of the tracks that the game's content package brings, read from its index at the first level
/// that asks, so that starting the server costs nothing for it.
class BuiltInTracks {
public:
    // Only keeps the path; the package is opened by the first call of Holds.
    explicit BuiltInTracks(std::filesystem::path package) : _package(std::move(package)) {}

    // Callers that arrive during the first read wait in call_once until it is over. After that the
    // set is only read, so the lookup needs no lock.
    bool Holds(const std::string& name) {
        std::call_once(_read, [this] { Read(); });
        return _names.contains(name);
    }

private:
    void Read() {
        engine::Guarded("reading the built-in tracks", [&] {
            const std::optional<engine::Bytes> bytes = engine::Archive::ReadEntry(_package, kTrackIndex);
            if (!bytes) engine::Fail("{} has no track index", _package.string());
            const engine::Json index = engine::Json::Parse(engine::AsText(*bytes));
            // The index is an object whose keys play no part here: a track is known by its Name
            // alone, and a repeated name is held once.
            for (const auto& [key, track] : index.AsObject()) _names.insert(track["Name"].AsString());
        });
    }

    std::filesystem::path _package;
    std::once_flag _read;
    std::set<std::string> _names;
};

/// The editor's limits, from the tables in that folder.
Script::LevelLimits LimitsOfTheTables(const std::filesystem::path& builtInRoot) {
    // FromTables asks for each table by its bare name, so a table "x" is read from tables/x.json
    // under the root. Fail must not return, since the text is dereferenced right after it.
    return Script::LevelLimits::FromTables([&](std::string_view name) {
        const std::optional<std::string> text =
            engine::Files::ReadText(builtInRoot / "tables" / fmt::format("{}.json", name));
        if (!text) engine::Fail("the table {} is missing from {}", name, builtInRoot.string());
        return *text;
    });
}

/// What the server logs and tells the uploader.
local_server::UploadRefusal Told(const Script::LevelRefusal& refusal) {
    // A refusal that is not about a limit has no value in over, and goes out with an empty JSON
    // value beside its detail.
    return {refusal.detail, refusal.over ? refusal.over->Named() : engine::Json()};
}

} // namespace

std::function<local_server::LevelPackageVerdict(std::span<const std::uint8_t>)>
LevelPackageCheck(const std::filesystem::path& builtInRoot) {
    // The track list sits behind a shared pointer because std::function needs a callable that can
    // be copied, and a once_flag cannot be. Copies of the check so share one list and one reading
    // of it.
    return [limits = LimitsOfTheTables(builtInRoot),
            tracks = std::make_shared<BuiltInTracks>(builtInRoot / "source.qvp")](
               std::span<const std::uint8_t> package) {
        const Script::UploadedLevelCheck check = Script::CheckUploadedLevel(package, limits);
        if (check.refusal) return local_server::LevelPackageVerdict{Told(*check.refusal)};
        // An empty name means that there is no built-in track to look up, and then the index is
        // not read either.
        if (!check.builtInTrack.empty() && !tracks->Holds(check.builtInTrack)) {
            const Script::WhatIsOver over{Script::WhatIsOver::Reason::TrackNotBuiltIn,
                                          {"name", check.builtInTrack}};
            return local_server::LevelPackageVerdict{
                local_server::UploadRefusal{over.Detail(), over.Named()}};
        }
        // No refusal means that the level is taken; the verdict then hands on what the check found
        // as the uploaded track.
        return local_server::LevelPackageVerdict{std::nullopt, check.uploadedTrack};
    };
}

engine::ArchiveLimits LevelPackageLimits() { return Script::LevelLimits::kArchive; }

std::function<std::optional<local_server::UploadRefusal>(std::span<const std::uint8_t>)>
GoodsPackageCheck(const std::filesystem::path& builtInRoot) {
    return [limits = LimitsOfTheTables(builtInRoot)](
               std::span<const std::uint8_t> package) -> std::optional<local_server::UploadRefusal> {
        const auto read = Script::player_shop::ReadPackage(package, limits);
        // ReadPackage gives either the goods or a refusal. Only the refusal matters here, and
        // goods that were read are dropped.
        if (const auto* refusal = std::get_if<Script::LevelRefusal>(&read)) return Told(*refusal);
        return std::nullopt;
    };
}

std::size_t GoodsPackageBytes() { return Script::player_shop::kLargestPackage; }

std::size_t GoodsPackageSentBytes() { return Script::player_shop::kLargestSentPackage; }

std::function<bool(engine::Vec2i)> PictureBound() { return &Script::LevelLimits::HoldsPicture; }

std::function<std::optional<local_server::UploadRefusal>(std::span<const std::uint8_t>)> MusicCheck() {
    return [](std::span<const std::uint8_t> music) -> std::optional<local_server::UploadRefusal> {
        // Only the size is judged, not the format. Music of exactly kTrackBytes passes, and one
        // byte more is refused.
        if (music.size() <= Script::LevelLimits::kTrackBytes) return std::nullopt;
        const Script::WhatIsOver over = Script::WhatIsOver::OfTrackBytes(music.size());
        return local_server::UploadRefusal{over.Detail(), over.Named()};
    };
}

std::function<local_server::UploadRefusal(std::size_t)> TooLargeUpload() {
    // The argument is the limit itself, not the size of the upload that went over it.
    return [](std::size_t most) {
        const Script::WhatIsOver over = Script::WhatIsOver::OfUploadBytes(most);
        return local_server::UploadRefusal{over.Detail(), over.Named()};
    };
}

} // namespace app
