/*
 * Registers the role's stored fields and turns the textual or nested ones into values that callers
 * can use. Share counts are kept as lists of id and number, the worn items as comma-separated
 * text.
 */
#include "net/messages/RoleData.h"

#include "engine/text/Unicode.h"

namespace Script::Net {

namespace unicode = engine::unicode;

namespace {
// Finds the first entry whose id matches. Entries with fewer than two numbers are skipped, so a
// match can be read at index 1. Taking the list by auto& gives a const iterator for a const list
// and a writable one otherwise, which SetSharedNum needs.
auto FindShare(auto& shareds, int id) {
    return std::ranges::find_if(shareds,
                                [id](const List<int>& pair) { return pair.Count() >= 2 && pair[0] == id; });
}
} // namespace

void RoleData::Describe(engine::Type<RoleData>& type) {
    using T = RoleData;
    type.Field("icon", &T::icon)
        .Field("roleImg", &T::roleImg)
        .Field("roleEquip", &T::roleEquip)
        .Field("nickName", &T::nickName)
        .Field("desc", &T::desc)
        .Field("level", &T::level)
        .Field("exp", &T::exp)
        .Field("board", &T::board)
        .Field("relivePoint", &T::relivePoint)
        .Field("isContractor", &T::isContractor)
        .Field("conDttm", &T::conDttm)
        .Field("devLevel", &T::devLevel)
        .Field("shareds", &T::shareds)
        .Field("redpoint", &T::redpoint);
}

int RoleData::GetSharedNum(int id) const {
    // With shareds of {{3, 5}, {4}}, id 3 gives 5, while id 4 gives 0 because its entry is too
    // short to match.
    const auto share = FindShare(shareds, id);
    return share == shareds.end() ? 0 : (*share)[1];
}

void RoleData::SetSharedNum(int id, int num) {
    // Changes an existing entry only; an unknown id is ignored and no entry is added.
    if (const auto share = FindShare(shareds, id); share != shareds.end()) (*share)[1] = num;
}

int RoleData::GetRoleImg() const {
    // Text that does not parse counts as 1, and 1 stands for the default role. So "1" and
    // unreadable text both give kDefaultRole, while "7" gives 7.
    const int role = unicode::ParseInt(roleImg).value_or(1);
    return role == 1 ? kDefaultRole : role;
}

List<int> RoleData::GetRoleEquip() const {
    List<int> ids;
    // Supplies an outfit when nothing is worn, but for these two role texts alone. The test reads
    // roleImg itself, not the result of GetRoleImg.
    if (roleEquip.empty() && (roleImg == "1" || roleImg == "510000")) ids.Append(nudeModeClothes);
    // Parts that are not numbers are dropped, so "12,x,30" gives 12 and 30.
    for (const std::string& part : unicode::Split(roleEquip, ","))
        if (const std::optional<int> id = unicode::ParseInt(part)) ids.push_back(*id);
    return ids;
}

// Writes the form that GetRoleEquip reads, such as "12,30". An empty list gives empty text, which
// GetRoleEquip may then answer with nudeModeClothes.
void RoleData::SetRoleEquip(const List<int>& ids) { roleEquip = fmt::format("{}", fmt::join(ids, ",")); }

} // namespace Script::Net
