/*
 * Dresses the player in the editing game and inspects the resulting content: the animator's states
 * for two roles, and the number of skinned pieces as the measure of an outfit. Clothes are set
 * first and some frames run before the content is read.
 */
#include "account/AccountModule.h"
#include "editor/EditingGame.h"
#include "engine/anim/Animator.h"
#include "engine/render/SkinnedRenderer.h"
#include "objects/logic/player/Player.h"
#include "objects/logic/player/PlayerClothes.h"
#include "objects/model/AnimationStateDefine.h"

namespace Script {
namespace {

constexpr int kWanderer = 510000, kFrog = 510003;

class RunnerLook : public testing::Test, public EditingGame {
protected:
    static Player& Runner() { return *ObjectManager::GetInstance()->GetPlayer(); }

    std::size_t PiecesAfterDressing(const List<int>& clothes) {
        Runner().Clothes().SetClothes(kWanderer, clothes);
        Frames(10);
        return Runner().GetContent()->GetComponent<engine::SkinnedRenderer>()->Pieces().size();
    }
};

TEST_F(RunnerLook, EveryRoleHasEveryAnimation) {
    for (const int role : {kFrog, kWanderer}) {
        Runner().Clothes().SetClothes(role, {});
        Frames(2);
        // Fetched anew for each role, after the frames that follow its dressing.
        const auto animator = Runner().GetContent()->GetComponent<engine::Animator>();
        for (const char* state : EnumNames(AnimationStateDefine()))
            EXPECT_TRUE(animator->HasState(state)) << role << " lacks " << state;
    }
}

TEST_F(RunnerLook, AnOutfitIsPutOnOnlyWhenAllOfItIsKnown) {
    const List<int> outfit = RequireModule<AccountModule>().CurrentAccount->roleData->GetRoleEquip();
    ASSERT_EQ(outfit.size(), 5);
    const std::size_t dressed = PiecesAfterDressing(outfit);

    // One unknown id leaves the full count standing. Had the known piece been put on alone, the
    // count would drop, as the next line shows.
    EXPECT_EQ(PiecesAfterDressing({outfit[0], 987654}), dressed);
    EXPECT_LT(PiecesAfterDressing({outfit[0]}), dressed);
    EXPECT_EQ(PiecesAfterDressing(outfit), dressed);
}

} // namespace
} // namespace Script
