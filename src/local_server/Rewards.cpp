/*
 * Turns reward text into pairs of item and count, credits them to an account, and lists them for a
 * reply. CreditRewards looks up the kind of an item in the item table, and the kind decides
 * between a row in the bag and a sum added to a column of the account's row. The statements run on
 * the call's database, so within a command they belong to that command's transaction.
 */
#include "local_server/Rewards.h"

#include "engine/text/Unicode.h"
#include "local_server/Bag.h"

namespace local_server {
namespace {

// The reward kinds of the item table that the account's row holds.
constexpr std::int64_t kCoin = 101, kDiamond = 201, kRevivePoint = 401;
// The kinds that the bag holds: a whole role (a row without a kind), one of its ten parts, or a material.
constexpr std::int64_t kCompleteRole = 0, kLastRolePart = 10, kMaterial = 301;
constexpr std::int64_t kDayMs = 86'400'000;

/// None for an item that the table does not know.
std::optional<std::int64_t> KindOf(Service& service, std::int64_t item) {
    // A row without a TypeID gives 0, a whole role, while an item with no row gives none. Callers
    // must keep the two apart, since 0 is a valid kind.
    for (const Json& row : service.Table("item_data")["datas"].AsArray())
        if (row["Id"].AsInt() == item) return row["TypeID"].IsNull() ? kCompleteRole : row["TypeID"].AsInt();
    return std::nullopt;
}

bool GoesToBag(std::int64_t kind) {
    return (kind >= kCompleteRole && kind <= kLastRolePart) || kind == kMaterial;
}

} // namespace

void CreditRewards(Service& service, const Call& call, const List<Reward>& rewards) {
    for (const auto& [item, count] : rewards) {
        const std::optional<std::int64_t> kind = KindOf(service, item);
        if (!kind) continue;
        if (GoesToBag(*kind)) {
            // The bag holds an item once, so a count of 3 adds the same single entry as a count of
            // 1, and a count of 0 adds nothing.
            if (count > 0) AddToBag(service, call.db, call.account, item);
            continue;
        }
        switch (*kind) {
        case kCoin:
            call.db.Run("UPDATE account SET coins = coins + ? WHERE id = ?", {count, call.account});
            break;
        case kDiamond:
            call.db.Run("UPDATE account SET diamonds = diamonds + ? WHERE id = ?", {count, call.account});
            break;
        case kRevivePoint:
            call.db.Run("UPDATE account SET revive_points = revive_points + ? WHERE id = ?",
                        {count, call.account});
            break;
        // A kind that is in the table but has neither a bag entry nor a column here changes
        // nothing.
        default: break;
        }
    }
}

List<Reward> ParseRewards(std::string_view text) {
    List<Reward> rewards;
    if (text.empty()) return rewards;
    for (const std::string& pair : engine::unicode::Split(text, ",")) {
        const List<std::string> parts = engine::unicode::Split(pair, ":");
        // A pair must split into exactly two parts: "101:5" gives item 101 and count 5, while
        // "101" or "101:5:2" leaves both values empty and is refused below.
        const auto item = parts.size() == 2 ? engine::unicode::ParseInt64(parts[0]) : std::nullopt;
        const auto count = parts.size() == 2 ? engine::unicode::ParseInt64(parts[1]) : std::nullopt;
        RefuseIf(!item || !count || *count < 0, ErrorCode::BadCommand, "a reward is not item:count");
        rewards.push_back({*item, *count});
    }
    return rewards;
}

Json RewardList(const List<Reward>& rewards) {
    Json::Array list;
    for (const auto& [item, count] : rewards) list.push_back(Json::Array{item, count});
    return list;
}

// Whole division drops the time of day: 86,399,999 ms is still day 0, and 86,400,000 ms is day 1.
std::int64_t Today(const Service& service) { return service.settings.clock->NowMs() / kDayMs; }

} // namespace local_server
