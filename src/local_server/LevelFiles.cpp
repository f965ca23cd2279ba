#include "engine/audio/AudioClip.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "engine/text/Unicode.h"
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Levels.h"
#include "local_server/Pictures.h"
#include "local_server/Reckoning.h"

#include <array>

namespace local_server {
namespace {

constexpr int kMusicAddress = 10301;
constexpr auto kUploadFolder = "uploads/";
constexpr std::size_t kLongestText = 2000;
/// Parkour, free and flying.
constexpr std::int64_t kLevelModes = 3;

/// A form or a query from a player who is logged in.
struct Post {
    Database& db;
    const WebRequest& request;
    std::int64_t account;
    const LocalServer::Settings& settings;

    std::string_view File(const std::string& name) const { return request.form.ValueOr(name); }
    std::string Text(const std::string& name) const {
        std::string text =
            CheckedText(request.query.Contains(name) ? request.query.ValueOr(name) : std::string(File(name)));
        RefuseIf(text.size() > kLongestText, ErrorCode::BadCommand, "oversized field");
        return text;
    }
    std::int64_t Number(const std::string& name) const { return CheckedNumber(Text(name)); }
};

void ChargeUpload(const Post& post, std::size_t bytes) {
    ChargeUpload(post.db, post.settings, post.account, bytes);
}

engine::Bytes BytesOf(std::string_view content) { return {content.begin(), content.end()}; }

/// Where a file is kept, which its content alone decides.
std::string UploadPath(std::string_view content) { return kUploadFolder + engine::Digest::Md5(content); }

/// The pictures of a package that the game's check decodes: its thumbnails. A backdrop, or any other picture
/// of a level, is only unpacked: the game's check refuses one of more pixels than a level's picture may have
/// from the size that its file claims, and the player who plays it decodes no larger one.
constexpr std::array<std::string_view, 2> kDecodedPictures{"image/level_thumb_l", "image/level_thumb_s"};

/// What reading a level package may hold at its most, found without holding any of it: every file unpacked,
/// in a buffer that may have grown to twice that; the records at its top parsed, with their texts read and
/// copied; and the larger of its thumbnails decoded. A package that the client's limits refuse is refused
/// here.
std::size_t CostOfReading(std::span<const std::uint8_t> package, const engine::ArchiveLimits& limits) {
    // Enough of a picture's file for its size, even after a long head.
    constexpr std::size_t kPictureHead = 256 << 10;
    struct File {
        std::uint64_t bytes = 0;
        RecordReckoning record;
    };
    engine::Map<std::string, File> files;
    std::string picture;
    engine::Bytes head;
    std::uint64_t decoding = 0;
    const auto endPicture = [&] {
        if (!picture.empty())
            decoding = std::max(decoding, CostOfDecoding(head, files.GetOrAdd(picture).bytes <= head.size()));
        picture.clear();
        head.clear();
    };
    engine::Archive::Scan(package, limits, [&](const std::string& name, std::span<const std::uint8_t> block) {
        if (std::ranges::find(kDecodedPictures, name) != kDecodedPictures.end()) {
            if (name != picture) endPicture();
            picture = name;
            head.insert(head.end(), block.begin(),
                        block.begin() + std::min(block.size(), kPictureHead - head.size()));
        }
        File& file = files.GetOrAdd(name);
        file.bytes += block.size();
        if (name.find('/') == name.npos) file.record.Read(block);
    });
    endPicture();
    std::uint64_t cost = decoding;
    for (const auto& [name, file] : files)
        cost += 2 * file.bytes + (name.find('/') == name.npos ? file.record.CostOfParsing() : 0);
    return static_cast<std::size_t>(cost);
}

/// For a server that is not told how the game reads a level: a zip within the client's limits, with the
/// level's record, its body and its runner at the top, and a track named in the record.
LevelPackageVerdict HoldsLevelRecords(std::span<const std::uint8_t> package,
                                      const engine::ArchiveLimits& limits) {
    try {
        const List<engine::Archive::Entry> entries = engine::Archive::Read(package, limits);
        const auto record = [&](std::string_view name) {
            const auto entry = std::ranges::find(entries, name, &engine::Archive::Entry::name);
            return entry == entries.end() ? Json() : Json::Parse(engine::AsText(entry->bytes));
        };
        if (record("info.qvi")["AudioSavedInfoData"].IsObject() && record("data.qvd").IsObject() &&
            record("player.qvp").IsObject())
            return {};
    } catch (const std::exception&) {
    }
    return {.refusal = UploadRefusal{"the package is no level"}};
}

/// Reads an uploaded level before the lock is taken: reading one may take a while, and needs nothing shared.
std::optional<WebReply> ScreenLevel(Service& service, WebRequest& request) {
    // The handler refuses a form without a package, which is no upload of a level; an empty one is read, and
    // refused with the reason, as any other that is no level.
    if (!request.form.Contains("file_game_asset")) return std::nullopt;
    const std::string_view package = request.form.ValueOr("file_game_asset");
    const std::string_view thumbnail = request.form.ValueOr("file_game_image_l");
    std::size_t cost = CostOfDecoding(engine::AsBytes(thumbnail), true);
    // A package larger than one may be is refused by the check before anything of it is read, and with
    // the reason.
    if (package.size() <= service.settings.levelPackageLimits.packedBytes) try {
            cost += CostOfReading(engine::AsBytes(package), service.settings.levelPackageLimits);
        } catch (const engine::Error& error) {
            if (!service.settings.checkLevelPackage) return WebReply::RefusingFile({error.what()});
            // The game's check refuses it too, and says why in the game's words: before it has unpacked
            // more than a package may unpack to, in a buffer that may have grown to twice that, or at once
            // where there is nothing to unpack.
            if (!package.empty()) cost += 2 * service.settings.levelPackageLimits.totalBytes;
        }
    return service.WithRoom(request, cost, [&]() -> std::optional<WebReply> {
        const LevelPackageVerdict verdict =
            service.settings.checkLevelPackage
                ? service.settings.checkLevelPackage(engine::AsBytes(package))
                : HoldsLevelRecords(engine::AsBytes(package), service.settings.levelPackageLimits);
        if (verdict.refusal) return WebReply::RefusingFile(*verdict.refusal);
        if (const std::optional<UploadRefusal> unshown =
                thumbnail.empty() ? std::nullopt : WhyNotShown(thumbnail, "level_thumb_l", service.settings))
            return WebReply::RefusingFile(*unshown);
        request.screened = Json::Members{{"uploadedTrack", verdict.uploadedTrack}};
        return std::nullopt;
    });
}

/// The same for a level's new picture.
std::optional<WebReply> ScreenThumbnail(Service& service, WebRequest& request) {
    const std::string_view thumbnail = request.form.ValueOr("file_game_image_l");
    return service.WithRoom(
        request, CostOfDecoding(engine::AsBytes(thumbnail), true), [&]() -> std::optional<WebReply> {
            if (const std::optional<UploadRefusal> unshown =
                    thumbnail.empty() ? std::nullopt
                                      : WhyNotShown(thumbnail, "level_thumb_l", service.settings))
                return WebReply::RefusingFile(*unshown);
            request.screened = Json::Members();
            return std::nullopt;
        });
}

/// The same for music, which is taken only if the game can play it. Opening a sound holds a copy of the file
/// and what its decoder needs for the first samples, which is small beside it.
std::optional<WebReply> ScreenMusic(Service& service, WebRequest& request) {
    constexpr std::size_t kDecoderBytes = 1 << 20;
    const std::string_view file = request.form.ValueOr("file_game_asset");
    // Left for the handler to refuse.
    if (file.empty()) return std::nullopt;
    if (service.settings.checkMusic)
        if (const std::optional<UploadRefusal> refusal = service.settings.checkMusic(engine::AsBytes(file)))
            return WebReply::RefusingFile(*refusal);
    return service.WithRoom(request, file.size() + kDecoderBytes, [&]() -> std::optional<WebReply> {
        try {
            engine::AudioClip::Stream(BytesOf(file));
        } catch (const engine::Error& error) {
            return WebReply::RefusingFile(
                UploadRefusal::Named(fmt::format("the music cannot be played: {}", error.what()),
                                     "level_over_track_unplayable", {{"error", error.what()}}));
        }
        request.screened = Json::Members();
        return std::nullopt;
    });
}

/// Gives back to the account what a file was charged that it no longer uses, and forgets the file unless
/// something else still does.
void ReleaseUpload(const Post& post, const std::string& path) {
    const Json file =
        post.db.Row("SELECT length(content) / 4 * 3 - (content LIKE '%=') - (content LIKE '%==') AS bytes "
                    "FROM upload WHERE path = ?",
                    {path});
    if (file.IsNull()) return;
    ReleaseCharge(post.db, post.account, file["bytes"].AsInt());
    post.db.Run(
        "DELETE FROM upload WHERE path = ?1 AND NOT EXISTS (SELECT 1 FROM level WHERE package = ?1 OR "
        "thumbnail = ?1) AND NOT EXISTS (SELECT 1 FROM track WHERE path = ?1)",
        {path});
}

Json AddMusicFile(const Post& post) {
    const std::string_view file = post.File("file_game_asset");
    RefuseIf(file.empty(), ErrorCode::BadFile, "no music");
    RefuseIf(!post.request.screened.IsObject(), ErrorCode::BadFile, "the music cannot be played");
    const std::string md5 = engine::Digest::Md5(file);
    const auto known = [&] { return post.db.Row("SELECT id AS resId FROM track WHERE md5 = ?", {md5}); };
    if (known().IsNull()) ChargeUpload(post, file.size());
    if (known().IsNull())
        post.db.Run("INSERT INTO track SELECT NULL, id, nickname, ?, ?, ?, ? FROM account WHERE id = ?",
                    {post.Text("resourceName"), md5, post.Number("duration"), StoreUpload(post.db, file),
                     post.account});
    return known();
}

Json AddLevel(const Post& post) {
    const std::string_view package = post.File("file_game_asset");
    RefuseIf(package.empty() || package.size() > post.settings.levelPackageLimits.packedBytes,
             ErrorCode::BadFile, "no package, or too large a one");
    RefuseIf(!post.request.screened.IsObject(), ErrorCode::BadFile, "the package is no level");
    const std::string track = post.request.screened["uploadedTrack"].AsString();
    if (!track.empty() && post.db.Row("SELECT 1 FROM track WHERE md5 = ?", {track}).IsNull())
        throw Refusal(
            ErrorCode::BadFile, "its track is not here",
            Json::Members{
                {"reason",
                 UploadRefusal::Named("", "level_over_track_not_uploaded", {{"md5", track}}).reason}});
    RefuseIf(post.Text("gameName").empty(), ErrorCode::EmptyName, "no name");
    const std::int64_t mode = post.Number("levelmode");
    RefuseIf(mode < 0 || mode >= kLevelModes, ErrorCode::BadCommand, "no such level mode");
    ChargeUpload(post, package.size() + post.File("file_game_image_l").size());
    const Json added = post.db.Row(
        "INSERT INTO level VALUES ((SELECT ifnull(max(id), 10000) + 1 FROM "
        "level), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0) "
        "RETURNING id AS gameId",
        {post.account, post.Text("gameName"), post.Text("description"), post.Text("musicName"),
         post.Number("continueTime"), post.Number("levelmode"), post.Text("gameStr"), post.Text("sysLabel"),
         StoreUpload(post.db, package), StoreUpload(post.db, post.File("file_game_image_l"))});
    for (const std::string& tag : engine::unicode::Split(post.Text("labelStr"), ","))
        AddTag(post.db, added["gameId"].AsInt(), post.account, tag);
    return added;
}

Json OwnLevelId(const Post& post) {
    const Json level = RequireLevel(post.db, post.Number("gameId"));
    RefuseIf(level["account"].AsInt() != post.account, ErrorCode::NoSuchLevel, "not the caller's level");
    return level["id"];
}

/// A new picture replaces the old one, and is charged as an upload is.
Json EditLevel(const Post& post) {
    const Json id = OwnLevelId(post);
    post.db.Run("UPDATE level SET description = ? WHERE id = ?", {post.Text("description"), id});
    const std::string_view thumbnail = post.File("file_game_image_l");
    if (thumbnail.empty()) return Json::Members();
    RefuseIf(!post.request.screened.IsObject(), ErrorCode::BadFile, "its picture cannot be shown");
    const std::string old = RequireLevel(post.db, id)["thumbnail"].AsString();
    if (UploadPath(thumbnail) == old) return Json::Members();
    post.db.Run("UPDATE level SET thumbnail = ? WHERE id = ?", {StoreUpload(post.db, thumbnail), id});
    ReleaseUpload(post, old);
    ChargeUpload(post, thumbnail.size());
    return Json::Members();
}

Json WithdrawLevel(const Post& post) {
    post.db.Run("UPDATE level SET withdrawn = 1 WHERE id = ?", {OwnLevelId(post)});
    return Json::Members{{"error", "0"}};
}

Json ForgetPlay(const Post& post) {
    post.db.Run("DELETE FROM level_play WHERE level = ? AND account = ?",
                {post.Number("gameId"), post.account});
    return Json::Members();
}

Json SaveRewards(const Post& post) {
    post.db.Run("UPDATE level_play SET rewards = ? WHERE level = ? AND account = ?",
                {post.Text("str"), post.Number("gameId"), post.account});
    return Json::Members();
}

/// The handler runs in one transaction, and its answer gains an "errCode".
void Accept(Service& service, const std::string& path, Json (*handler)(const Post&)) {
    service.Route(path, [&db = service.db, &service, handler](const WebRequest& request) {
        Json answer = Json::Members();
        try {
            db.Transaction([&] {
                const std::int64_t account = AccountOfSession(db, request.session);
                RefuseIf(account == 0, ErrorCode::NoSession, "not logged in");
                answer = handler({db, request, account, service.settings});
            });
            answer.Set("errCode", 0);
        } catch (const Refusal& refusal) {
            engine::Log::Warning("local server: refused {}: {}", request.path, refusal.reason);
            // What the refusal tells of how things stand, such as the reason as the game names it.
            answer = refusal.message.value_or(Json::Members());
            answer.Set("errCode", static_cast<int>(refusal.code));
        }
        return WebReply::Of(answer);
    });
}

} // namespace

void ChargeUpload(Database& db, const LocalServer::Settings& settings, std::int64_t account,
                  std::size_t bytes) {
    const Json used = db.Row("SELECT ifnull(sum(bytes) FILTER (WHERE account = ?), 0) AS own, "
                             "ifnull(sum(bytes), 0) AS everyone FROM upload_use",
                             {account});
    const auto size = static_cast<std::int64_t>(bytes);
    const auto refuseOver = [&](ErrorCode code, const char* why, const char* holder, std::int64_t held,
                                std::int64_t quota) {
        if (held + size <= quota) return;
        engine::Log::Warning(
            "local server: an upload of {} bytes by account {} is refused: {} hold {} bytes of "
            "the {} allowed",
            bytes, account, holder, held, quota);
        throw Refusal(code, why);
    };
    // Neither is the file's fault: the player is told whose uploads fill the room, not that the file is bad.
    refuseOver(ErrorCode::UploadQuotaFull, "over the account's upload quota", "its uploads",
               used["own"].AsInt(), settings.uploadQuota);
    refuseOver(ErrorCode::ServerFull, "over the server's upload quota", "all uploads",
               used["everyone"].AsInt(), settings.storedQuota);
    db.Run("INSERT INTO upload_use VALUES (?, ?) ON CONFLICT (account) DO UPDATE SET bytes = bytes + ?",
           {account, size, size});
}

void ReleaseCharge(Database& db, std::int64_t account, std::int64_t bytes) {
    db.Run("UPDATE upload_use SET bytes = max(0, bytes - ?) WHERE account = ?", {bytes, account});
}

std::string StoreUpload(Database& db, std::string_view content) {
    if (content.empty()) return "";
    std::string path = UploadPath(content);
    db.Run("INSERT OR IGNORE INTO upload VALUES (?, ?)",
           {path, engine::Base64::Encode(engine::AsBytes(content))});
    return path;
}

void AddLevelFiles(Service& service) {
    service.db.Script(
        "CREATE TABLE IF NOT EXISTS upload (path TEXT PRIMARY KEY, content TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS upload_use (account INTEGER PRIMARY KEY, bytes INTEGER NOT NULL)");
    const std::string uploads = kUploadRoot, game = kGameRoot, downloads = kDownloadRoot;
    Accept(service, uploads + "res/addEditMusic", &AddMusicFile);
    service.Screen(uploads + "res/addEditMusic",
                   [&service](WebRequest& request) { return ScreenMusic(service, request); });
    Accept(service, uploads + "game/addEditGame", &AddLevel);
    service.Screen(uploads + "game/addEditGame",
                   [&service](WebRequest& request) { return ScreenLevel(service, request); });
    Accept(service, uploads + "game/editGame", &EditLevel);
    service.Screen(uploads + "game/editGame",
                   [&service](WebRequest& request) { return ScreenThumbnail(service, request); });
    Accept(service, game + "game/disableGame", &WithdrawLevel);
    Accept(service, game + "game/delMyPlayed", &ForgetPlay);
    Accept(service, game + "game/saveGameLevelCommon", &SaveRewards);

    service.Route(downloads + kUploadFolder, [&service, downloads](const WebRequest& request) {
        const Json file = service.db.Row("SELECT content FROM upload WHERE path = ?",
                                         {request.path.substr(downloads.size())});
        if (file.IsNull()) return WebReply::NotFound();
        return WebReply{std::string(engine::AsText(engine::Base64::Decode(file["content"].AsString()))),
                        "application/octet-stream"};
    });
    service.Command(kMusicAddress, [](const Call& call) {
        const Json track =
            call.db.Row("SELECT * FROM listed_track WHERE id = ?", {call.Number("resourceId")});
        RefuseIf(track.IsNull(), ErrorCode::BadFile, "no such music");
        return track;
    });
}

} // namespace local_server
