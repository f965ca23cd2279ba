#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "engine/render/Picture.h"
#include "engine/text/Unicode.h"
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Levels.h"

namespace local_server {
namespace {

constexpr int kMusicAddress = 10301;
constexpr auto kUploadFolder = "uploads/";
constexpr std::size_t kLargestPackage = 5 << 20, kLongestText = 2000;
/// Parkour, free and flying.
constexpr std::int64_t kLevelModes = 3;

/// A form or a query from a player who is logged in.
struct Post {
    Database& db;
    const WebRequest& request;
    std::int64_t account;
    std::int64_t uploadQuota;

    std::string_view File(const std::string& name) const { return request.form.ValueOr(name); }
    std::string Text(const std::string& name) const {
        std::string text =
            CheckedText(request.query.Contains(name) ? request.query.ValueOr(name) : std::string(File(name)));
        RefuseIf(text.size() > kLongestText, ErrorCode::BadCommand, "oversized field");
        return text;
    }
    std::int64_t Number(const std::string& name) const { return CheckedNumber(Text(name)); }
};

/// Counts what an upload stores against its account's quota, and refuses it beyond that.
void ChargeUpload(const Post& post, std::size_t bytes) {
    const std::int64_t used =
        post.db
            .Row("SELECT ifnull(sum(bytes), 0) AS used FROM upload_use WHERE account = ?",
                 {post.account})["used"]
            .AsInt();
    if (used + static_cast<std::int64_t>(bytes) > post.uploadQuota) {
        engine::Log::Warning(
            "local server: an upload of {} bytes by account {} is refused: its uploads hold {} "
            "bytes of the {} allowed",
            bytes, post.account, used, post.uploadQuota);
        throw Refusal(ErrorCode::BadFile, "over the account's upload quota");
    }
    post.db.Run("INSERT INTO upload_use VALUES (?, ?) ON CONFLICT (account) DO UPDATE SET bytes = bytes + ?",
                {post.account, static_cast<std::int64_t>(bytes), static_cast<std::int64_t>(bytes)});
}

engine::Bytes BytesOf(std::string_view content) { return {content.begin(), content.end()}; }

/// For a server that is not told how the game reads a level: a zip within the client's limits, with the
/// level's record, its body and its runner at the top, and a track named in the record.
LevelPackageVerdict HoldsLevelRecords(std::span<const std::uint8_t> package) {
    constexpr engine::ArchiveLimits kClientLimits{.totalBytes = 128 << 20, .entries = 4000};
    try {
        const List<engine::Archive::Entry> entries = engine::Archive::Read(package, kClientLimits);
        const auto record = [&](std::string_view name) {
            const auto entry = std::ranges::find(entries, name, &engine::Archive::Entry::name);
            return entry == entries.end() ? Json() : Json::Parse(engine::AsText(entry->bytes));
        };
        if (record("info.qvi")["AudioSavedInfoData"].IsObject() && record("data.qvd").IsObject() &&
            record("player.qvp").IsObject())
            return {};
    } catch (const std::exception&) {
    }
    return {.refusal = "the package is no level"};
}

/// Reads an uploaded level before the lock is taken: reading one may take a while, and needs nothing shared.
std::optional<WebReply> ScreenLevel(const LocalServer::Settings& settings, WebRequest& request) {
    const std::string_view package = request.form.ValueOr("file_game_asset");
    // Left for the handler to refuse.
    if (package.empty() || package.size() > kLargestPackage) return std::nullopt;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(package.data()), package.size());
    const LevelPackageVerdict verdict =
        settings.checkLevelPackage ? settings.checkLevelPackage(bytes) : HoldsLevelRecords(bytes);
    const std::string_view thumbnail = request.form.ValueOr("file_game_image_l");
    const bool isThumbnailWhole =
        thumbnail.empty() || engine::Picture::TryDecode(std::span(
                                 reinterpret_cast<const std::uint8_t*>(thumbnail.data()), thumbnail.size()));
    if (!verdict.refusal && isThumbnailWhole) {
        request.screened = Json::Members{{"uploadedTrack", verdict.uploadedTrack}};
        return std::nullopt;
    }
    engine::Log::Warning("local server: refused a level: {}",
                         verdict.refusal.value_or("its picture cannot be shown"));
    return WebReply::Of(Json::Members{{"errCode", static_cast<int>(ErrorCode::BadFile)}});
}

Json AddMusicFile(const Post& post) {
    const std::string_view file = post.File("file_game_asset");
    RefuseIf(file.empty(), ErrorCode::BadFile, "no music");
    const std::string md5 = engine::Digest::Md5(BytesOf(file));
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
    RefuseIf(package.empty() || package.size() > kLargestPackage, ErrorCode::BadFile,
             "no package, or too large a one");
    RefuseIf(!post.request.screened.IsObject(), ErrorCode::BadFile, "the package is no level");
    const std::string track = post.request.screened["uploadedTrack"].AsString();
    RefuseIf(!track.empty() && post.db.Row("SELECT 1 FROM track WHERE md5 = ?", {track}).IsNull(),
             ErrorCode::BadFile, "its track is not here");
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

Json EditLevel(const Post& post) {
    post.db.Run(
        "UPDATE level SET description = ?, thumbnail = ifnull(nullif(?, ''), thumbnail) WHERE id = ?",
        {post.Text("description"), StoreUpload(post.db, post.File("file_game_image_l")), OwnLevelId(post)});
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
                answer = handler({db, request, account, service.settings.uploadQuota});
            });
            answer.Set("errCode", 0);
        } catch (const Refusal& refusal) {
            answer.Set("errCode", static_cast<int>(refusal.code));
        }
        return WebReply::Of(answer);
    });
}

} // namespace

std::string StoreUpload(Database& db, std::string_view content) {
    if (content.empty()) return "";
    const engine::Bytes bytes = BytesOf(content);
    std::string path = kUploadFolder + engine::Digest::Md5(bytes);
    db.Run("INSERT OR IGNORE INTO upload VALUES (?, ?)", {path, engine::Base64::Encode(bytes)});
    return path;
}

void AddLevelFiles(Service& service) {
    service.db.Script(
        "CREATE TABLE IF NOT EXISTS upload (path TEXT PRIMARY KEY, content TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS upload_use (account INTEGER PRIMARY KEY, bytes INTEGER NOT NULL)");
    const std::string uploads = kUploadRoot, game = kGameRoot, downloads = kDownloadRoot;
    Accept(service, uploads + "res/addEditMusic", &AddMusicFile);
    Accept(service, uploads + "game/addEditGame", &AddLevel);
    service.Screen(uploads + "game/addEditGame", [&settings = service.settings](WebRequest& request) {
        return ScreenLevel(settings, request);
    });
    Accept(service, uploads + "game/editGame", &EditLevel);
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
