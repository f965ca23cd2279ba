/*
 * Puts the levels that lie in a folder beside their index.json into the database, under a fixed
 * account. It can run again on the same database, since an existing account is kept and only
 * levels with a new name are added. The tables for accounts and levels must exist before it runs.
 */
#include "engine/text/Unicode.h"
#include "local_server/Areas.h"
#include "local_server/Levels.h"

namespace local_server {
namespace {

constexpr auto kHouseFolder = "house_levels";
constexpr std::int64_t kHouseAccount = 1000;

/// The house's levels, as the packer left them beside the package; none if there are none.
Json::Array HouseIndex(const std::filesystem::path& folder) {
    const std::optional<std::string> index = engine::Files::ReadText(folder / "index.json");
    return index ? Json::Parse(*index).AsArray() : Json::Array{};
}

} // namespace

void AddHouseLevels(Service& service) {
    const std::filesystem::path folder = service.settings.builtInRoot / kHouseFolder;
    const Json::Array index = HouseIndex(folder);
    // With no index, or an empty one, not even the house's account is made.
    if (index.empty()) return;
    Database& db = service.db;
    // No password is ever set, so no one can log in as the house.
    db.Run("INSERT OR IGNORE INTO account (id, name, nickname, signature) VALUES (?, 'house', 'Hollowmere', "
           "'Levels from the makers of the game.')",
           {kHouseAccount});
    // A level that lacks a file throws, and then none of the levels added in this run are kept.
    db.Transaction([&] {
        for (const Json& level : index) {
            const std::string name = level["name"].AsString();
            // The name alone identifies a level: an entry changed under the same name is not
            // stored again, and a renamed one becomes a further level.
            if (!db.Row("SELECT id FROM level WHERE account = ? AND name = ?", {kHouseAccount, name})
                     .IsNull())
                continue;
            const auto stored = [&](const char* key) {
                const std::optional<engine::Bytes> bytes =
                    engine::Files::Read(folder / level[key].AsString());
                if (!bytes) engine::Fail("the house level \"{}\" lacks its {}", name, key);
                return StoreUpload(db, engine::AsText(*bytes));
            };
            // The id is one above the highest, or 10001 in an empty table, which is why max(id)
            // finds the new row again below.
            db.Run("INSERT INTO level VALUES ((SELECT ifnull(max(id), 10000) + 1 FROM "
                   "level), ?, ?, ?, ?, ?, ?, '', ?, ?, ?, 0, 0)",
                   {kHouseAccount, name, level["description"], level["music"], level["length"], level["mode"],
                    level["tags"], stored("package"), stored("thumbnail")});
            // The house's own tags, as an uploader's.
            const std::int64_t id = db.Row("SELECT max(id) AS id FROM level")["id"].AsInt();
            for (const std::string& tag : engine::unicode::Split(level["labels"].AsString(), ","))
                AddTag(db, id, kHouseAccount, tag);
        }
    });
}

} // namespace local_server
