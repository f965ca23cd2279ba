/*
 * Checks the runner's model as the shop's mirror shows it, and how a bought role gets from the
 * shop to the account. The fixture stops at the role page, so each test picks its own way on
 * through the toggles. The mirror works on the player's own model, which is why turning and
 * animation are read from the player and have to be restored when the mirror closes.
 */
#include "account/AccountModule.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

class MirrorAndBag : public testing::Test, public GameDriver {
protected:
    MirrorAndBag() {
        EnterAsGuest().Click("ShopBtn");
        WaitFor("ShopRoleRoot/510003");
    }

    static DrassingMirror& Mirror() { return RequireModule<DrassingMirror>(); }
    // Looked up anew at each call, so a check reads the model the player holds at that moment.
    static Ref<SceneObject> Body() { return ObjectManager::GetInstance()->GetPlayer()->GetContent(); }
    Vec2 CentreOf(std::string_view path) const {
        return Find(path)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
};

TEST_F(MirrorAndBag, TheMirrorKeepsOneCameraInFrontOfTheRunnerAndTurnsItByDrag) {
    Click("ShopPartToggle");
    const Ref<engine::Camera> first = Mirror().camera;
    ASSERT_TRUE(first);
    // The mirror is already open here; opening it again must keep the camera and not add a second.
    Mirror().OpenMirror(510000, {}, "Idle");
    EXPECT_EQ(Mirror().camera, first);
    EXPECT_EQ(first->Owner()->Position(), Body()->Position() + DrassingMirror::kCameraOffset);

    // 100 pixels to the left at half a degree each give a yaw of plus 50.
    Drag(CentreOf("ClothesMirror"), CentreOf("ClothesMirror") - Vec2(100, 0));
    EXPECT_NEAR(engine::ToEuler(Body()->Rotation()).y, 50, 0.5f) << "half a degree per pixel";
    // Starts 400 pixels right of the centre. If it counted, its 200 pixels would change the yaw by
    // 100 degrees.
    Drag(CentreOf("ClothesMirror") + Vec2(400, 0), CentreOf("ClothesMirror") + Vec2(600, 0));
    EXPECT_NEAR(engine::ToEuler(Body()->Rotation()).y, 50, 0.5f) << "a drag outside the mirror turns nothing";

    Click("ShopRoleToggle");
    // The reference was valid above and tests false once the camera is destroyed, so leaving the
    // page must remove the camera.
    EXPECT_FALSE(first);
    EXPECT_NEAR(engine::ToEuler(Body()->Rotation()).y, 0, 0.01f) << "back as it was when the mirror opened";
    EXPECT_EQ(Body()->GetComponent<engine::Animator>()->State(), "Running");
    Click("ShopPartToggle");
    EXPECT_TRUE(Mirror().camera) << "a new camera for a new opening";
}

TEST_F(MirrorAndBag, ABoughtRoleIsShownOnTheMirrorAndBecomesTheAccountsRole) {
    Click("ShopStorageToggle");
    const auto usable = [this] { return Find("UseBtn")->GetComponent<engine::Button>()->IsInteractable(); };
    EXPECT_FALSE(usable()) << "while only the worn role is shown";
    Click("UseBtn");
    // Qualified because testing::Test has a Run of its own, which makes the bare name ambiguous.
    // The time gives an alert the chance to appear before its absence is checked.
    GameDriver::Run(1);
    EXPECT_FALSE(IsShown("Alert")) << "no role is chosen";

    Click("ShopRoleToggle");
    Click("ShopRoleRoot/510003/BuyBtn");
    Click("buyRoleView/ConfirmBtn");
    WaitFor("RoleSuccessView");
    Click("RoleSuccessView/ConfirmBtn");
    EXPECT_FALSE(IsShown("ShopRoleRoot/510003/BuyBtn"));
    Click("ShopStorageToggle");
    // Two choices in a row, so that the check below can tell the later one from the first.
    Click("ShopBagRoot/510000");
    Click("ShopBagRoot/510003");
    EXPECT_EQ(ObjectManager::GetInstance()->GetPlayer()->GetSrcId(), 510003) << "the later choice is shown";
    EXPECT_TRUE(usable());
    Click("UseBtn");
    WaitFor("Alert");
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("role_shop_save_success")));
    EXPECT_EQ(RequireModule<AccountModule>().CurrentAccount->roleData->GetRoleImg(), 510003);
}

} // namespace
} // namespace Script
