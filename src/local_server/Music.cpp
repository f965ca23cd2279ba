/*
 * Keeps a table of music tracks, fills it from the files that ship with the program, and answers
 * commands to search it and to keep favorites. AddMusic creates the tables before it seeds them,
 * then registers the commands and a route that serves the files themselves from disk. A favorite
 * holds only an account and a track id, so ListFavorites looks up the rest through the
 * listed_track view, which gives the columns the names used in replies.
 */
#include "engine/audio/AudioClip.h"
#include "engine/files/Digest.h"
#include "local_server/Areas.h"

namespace local_server {
namespace {

using engine::Files;

constexpr int kAddFavorite = 10303, kRemoveFavorite = 10304, kSearch = 10305, kListFavorites = 10306;
constexpr int kLargestPage = 500;
constexpr int kBuiltInTracks = 1;
/// Both below the program's built-in files and below the download root.
constexpr auto kSeedFolder = "music";

constexpr Database::Sql kTables = R"(
    CREATE TABLE IF NOT EXISTS track (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, creator TEXT NOT NULL, name TEXT NOT NULL,
        md5 TEXT NOT NULL UNIQUE, duration INTEGER NOT NULL, path TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS favorite_track (
        account INTEGER NOT NULL, track INTEGER NOT NULL, UNIQUE (account, track));
    CREATE VIEW IF NOT EXISTS listed_track AS
        SELECT id, account AS accId, creator, name AS resourceName, md5 AS version, duration, path AS resourceUrl_1
        FROM track;
)";

/// Offers the tracks that ship with the program. One that a new version has changed keeps its id.
void Seed(Service& service) {
    const engine::Path folder = service.settings.builtInRoot / kSeedFolder;
    for (const engine::Path& name : Files::Below(folder)) {
        const engine::Bytes file = Files::Read(folder / name).value();
        const std::string md5 = engine::Digest::Md5(file), path = (kSeedFolder / name).string();
        // The md5 is unique in the table, so a file whose content is already listed, under this or
        // another path, is skipped before it is decoded.
        if (!service.db.Row("SELECT id FROM track WHERE md5 = ?", {md5}).IsNull()) continue;
        const int duration = static_cast<int>(engine::AudioClip::Decode(file)->Duration() * 1000);
        // The subquery finds the id that this path already has, and REPLACE drops the old row, so
        // favorites go on naming the track. For a new path it gives NULL, and SQLite assigns an
        // id.
        service.db.Run("REPLACE INTO track VALUES ((SELECT id FROM track WHERE path = ?1), 0, 'Hollowmere', "
                       "?2, ?3, ?4, ?1)",
                       {path, name.string(), md5, duration});
    }
}

Json Page(List<Json> tracks, std::int64_t number = 0) {
    return Json::Members{
        {"pageNo", number}, {"pageSize", kLargestPage}, {"totalNum", tracks.Count()}, {"datas", tracks}};
}

Json Search(const Call& call) {
    const std::int64_t size = std::clamp<std::int64_t>(call.Number("pageSize"), 1, kLargestPage);
    const std::int64_t number = std::clamp<std::int64_t>(call.Number("pageNo"), 0, 1'000'000);
    // With instr, % and _ are plain characters, and an empty search text matches every track. Page
    // 2 of size 20 skips 40 tracks; the clamps keep the offset within 500,000,000.
    return Page(
        call.db.Rows("SELECT *, id IN (SELECT track FROM favorite_track WHERE account = ?) AS favorite FROM "
                     "listed_track "
                     "WHERE instr(lower(resourceName), lower(trim(?))) > 0 ORDER BY id LIMIT ? OFFSET ?",
                     {call.account, call.Text("q"), size, number * size}),
        number);
}

/// Of a built-in track the server knows only its id, which is not positive.
Json ListFavorites(const Call& call) {
    if (call.Number("type") == kBuiltInTracks)
        return Page(call.db.Rows(
            "SELECT track AS id FROM favorite_track WHERE account = ? AND track <= 0 ORDER BY rowid",
            {call.account}));
    // The join leaves out favorites that have no track row, such as built-in ones.
    return Page(call.db.Rows("SELECT t.* FROM favorite_track f JOIN listed_track t ON t.id = f.track "
                             "WHERE f.account = ? ORDER BY f.rowid",
                             {call.account}));
}

// Both statements bind the account first, then the track. Adding twice or removing what is absent
// changes nothing, and flat is still true.
Service::CommandHandler ChangeFavorite(Database::Sql change) {
    return [change](const Call& call) -> Json {
        call.db.Run(change, {call.account, call.Number("resId")});
        return Json::Members{{"flat", true}, {"resId", call.Number("resId")}};
    };
}

} // namespace

void AddMusic(Service& service) {
    service.db.Script(kTables);
    service.db.Transaction([&] { Seed(service); });
    service.Command(kSearch, &Search);
    service.Command(kListFavorites, &ListFavorites);
    service.Command(kAddFavorite, ChangeFavorite("INSERT OR IGNORE INTO favorite_track VALUES (?, ?)"));
    service.Command(kRemoveFavorite,
                    ChangeFavorite("DELETE FROM favorite_track WHERE account = ? AND track = ?"));

    const std::string route = fmt::format("{}{}/", kDownloadRoot, kSeedFolder);
    service.Route(route, [&service, route](const WebRequest& request) {
        const auto file =
            Files::Confine(service.settings.builtInRoot / kSeedFolder, request.path.substr(route.size()));
        // No confined path and no readable file both end as NotFound.
        const auto content = file ? Files::ReadText(*file) : std::nullopt;
        return content ? WebReply{*content, "audio/mpeg"} : WebReply::NotFound();
    });
}

} // namespace local_server
