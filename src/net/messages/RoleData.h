#pragma once

#include "core/Prelude.h"

namespace Script {

namespace Net {

/// A player's profile and looks. `roleEquip` holds the ids of the clothes worn, joined by commas; `shareds`
/// holds pairs of a share's id and how often it was made; `redpoint` the activities that carry a mark.
struct RoleData : Counted {
    static constexpr int kDefaultRole = 510000;
    /// What the default role wears where it has nothing else on.
    static constexpr std::array nudeModeClothes{520003, 520006, 520001, 520004, 520002};

    NullableString icon;
    NullableString roleImg;
    NullableString roleEquip;
    NullableString nickName;
    NullableString desc;
    int level = 0;
    int exp = 0;
    int board = 0;
    int relivePoint = 0;
    int isContractor = 0;
    std::int64_t conDttm = 0;
    int devLevel = 0;
    List<List<int>> shareds;
    List<int> redpoint;

    static void Describe(engine::Type<RoleData>& type);

    List<int> GetActivityRedPoints() const { return redpoint; }
    int GetSharedNum(int id) const;
    /// Does nothing for a share that is not listed.
    void SetSharedNum(int id, int num);
    /// The default role also for a `roleImg` that is no number.
    int GetRoleImg() const;
    void SetRoleImg(std::string role) { roleImg = std::move(role); }
    List<int> GetRoleEquip() const;
    void SetRoleEquip(const List<int>& ids);
};

} // namespace Net

struct OtherRoleData : Net::RoleData {};

} // namespace Script
