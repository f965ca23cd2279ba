/*
 * Groups animation rows by role and answers lookups from a private two-step index: role id first,
 * then the action state, which leads to the row with its length and priority.
 */
#pragma once

#include "objects/model/AnimationStateDefine.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct AnimationInformation : Counted {
    int Id = 0;
    AnimationStateDefine Action{};
    float Length = 0;
    std::uint16_t Priority = 0;

    static void Describe(engine::Type<AnimationInformation>& type);
};

struct RoleAnimations : Counted {
    int Id = 0;
    List<Ptr<AnimationInformation>> animations;

    static void Describe(engine::Type<RoleAnimations>& type);
};

/// The length and priority of each role's animations.
class AnimationConfigData : public ConfigObject {
public:
    using Animations = RowIndex<AnimationStateDefine, AnimationInformation>;

    List<Ptr<RoleAnimations>> datas;

    static void Describe(engine::Type<AnimationConfigData>& type);
    void OnAfterDeserialize() override;

    /// An unlisted role has the animations of role 0.
    const Animations& GetAnmaitonDictionary(int id) const {
        // `Contains` decides first, so `At` is asked either for a listed id or for 0: an unlisted
        // 7 gives role 0's set. Role 0 has no fallback of its own, so the index must hold it.
        return _byRole.At(_byRole.Contains(id) ? id : 0);
    }

private:
    Map<int, Animations> _byRole;
};

} // namespace Script
