/*
 * Keeps the tags that players give to levels, one row of level_tag for each level, player and tag.
 * Points are never stored: every answer counts the rows afresh at 20 points each. Uploading a
 * level and the add command both write through AddTag, whose checks keep the label strings
 * readable. The commands that add or remove a tag answer with the level's new labels.
 */
#include "engine/text/Unicode.h"
#include "local_server/Areas.h"
#include "local_server/Levels.h"

namespace local_server {
namespace {

constexpr int kAddTag = 10601, kPopularTags = 10602, kRemoveTag = 10603, kGetTags = 10604,
              kSuggestTag = 10210, kReportTags = 10211;
// In bytes, so a tag outside ASCII may have fewer characters.
constexpr std::size_t kLongestTag = 48;

// Rows of fast with 40 points and hard with 20 give "fast:40,hard:20"; no rows give an empty
// string.
std::string Labels(const List<Json>& rows) {
    std::string labels;
    for (const Json& row : rows)
        labels +=
            fmt::format("{}{}:{}", labels.empty() ? "" : ",", row["tag"].AsString(), row["points"].AsInt());
    return labels;
}

Json GetTags(const Call& call) {
    const std::int64_t level = call.Number("gameLevelId");
    const List<Json> own = call.db.Rows(
        "SELECT tag, 20 AS points FROM level_tag WHERE level = ? AND account = ? ORDER BY rowid DESC",
        {level, call.account});
    return Json::Members{{"labelStr", TagsOfLevel(call.db, level)}, {"myLabelStr", Labels(own)}};
}

} // namespace

void AddTag(Database& db, std::int64_t level, std::int64_t account, std::string_view tag) {
    // A comma or colon inside a tag would split it wrongly in the string that Labels builds. Such
    // a tag is dropped silently, so it does not fail a level's upload.
    if (tag.empty() || tag.size() > kLongestTag || tag.find_first_of(",:") != tag.npos) return;
    // A player's fourth tag on a level selects no row to insert, and a repeated one is ignored by
    // the UNIQUE constraint.
    db.Run("INSERT OR IGNORE INTO level_tag SELECT ?1, ?2, ?3 "
           "WHERE (SELECT count(*) FROM level_tag WHERE level = ?1 AND account = ?2) < 3",
           {level, account, std::string(tag)});
}

// One player's 20 points are enough for a tag to show in the lists.
std::string TagsOfLevel(Database& db, std::int64_t level) {
    // Rows are unique per player, so three players who gave the same tag make 60 points. Among
    // equals, the tag whose oldest remaining row came first leads.
    return Labels(db.Rows("SELECT tag, 20 * count(*) AS points FROM level_tag WHERE level = ? "
                          "GROUP BY tag ORDER BY points DESC, min(rowid) LIMIT 9",
                          {level}));
}

void AddLevelTags(Service& service) {
    service.db.Script(
        "CREATE TABLE IF NOT EXISTS level_tag (level INTEGER NOT NULL, account INTEGER NOT NULL, "
        "tag TEXT NOT NULL, UNIQUE (level, account, tag))");
    service.Command(kGetTags, &GetTags);
    service.Command(kAddTag, [](const Call& call) {
        // RequireLevel refuses an unknown or withdrawn level before anything is written.
        AddTag(call.db, RequireLevel(call.db, call.Number("gameLevelId"))["id"].AsInt(), call.account,
               call.Text("labelStr"));
        return GetTags(call);
    });
    service.Command(kRemoveTag, [](const Call& call) {
        // Only the caller's row goes: the tag stays listed while another player's row holds it.
        call.db.Run("DELETE FROM level_tag WHERE level = ? AND account = ? AND tag = ?",
                    {call.Number("gameLevelId"), call.account, call.Text("labelStr")});
        return GetTags(call);
    });
    service.Command(kPopularTags, [](const Call& call) {
        return Json::Members{
            {"labelStr", Labels(call.db.Rows("SELECT tag, 20 * count(*) AS points FROM level_tag GROUP BY "
                                             "tag ORDER BY points DESC, tag LIMIT 10"))}};
    });
    // Nobody moderates here: these are taken and not kept.
    for (const int command : {kSuggestTag, kReportTags})
        service.Command(command, [](const Call&) { return Json::Members(); });
}

} // namespace local_server
