/*
 * Plays the shop as a guest who starts with 1000 coins: trying on, buying, wearing and being
 * refused. The fixture's constructor logs in and opens the shop, so a test begins with the role
 * list on screen. Clicks go to object paths, and the results are read from what is shown, from the
 * runner's skin and from the account and currency modules. Wearing or saving takes effect some
 * time after its click, so the tests wait for the account's data before they rely on it.
 */
#include "account/AccountModule.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/assets/Bundle.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

// The path of its row and the check of the saved outfit are both built from this id. The balance
// check counts on its price being 300.
constexpr int kReedHood = 520011;

// The fixture is the driver too, so tests call Click or WaitFor directly. googletest makes a new
// fixture for each test, which gives each a game of its own.
class ShopScreen : public testing::Test, public GameDriver {
protected:
    ShopScreen() {
        EnterAsGuest();
        OpenShop();
    }

    // The shop counts as open once the row of role 510003 is there, which several tests click
    // next. It is also called again after a test has closed the shop.
    void OpenShop() {
        Click("ShopBtn");
        WaitFor("ShopRoleRoot/510003");
    }
    static std::int64_t Coins() {
        return RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin);
    }
    static Player& Runner() { return *ObjectManager::GetInstance()->GetPlayer(); }
    // A click on a use button only asks for the role. The views may follow the account's data a
    // little later, so run some frames before checking them.
    void WaitUntilWorn(int role) {
        WaitUntil("the server takes the role",
                  [role] { return RequireModule<AccountModule>().GetWornRole() == role; });
    }
    /// Whether the runner's skin shows the drawing.
    bool Wears(std::string_view sprite) {
        // Gives the last click time to reach the skin; otherwise a check that a drawing is gone,
        // or has come, could look at the old pieces.
        Frames(10);
        const auto drawing = engine::Resources().Load<engine::Sprite>(sprite);
        const auto skin = Runner().GetContent()->GetComponent<engine::SkinnedRenderer>();
        return std::ranges::any_of(skin->Pieces(),
                                   [&](const engine::SkinPiece& piece) { return piece.sprite == drawing; });
    }
    Vec2 CentreOf(std::string_view path) const {
        return Find(path)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
};

TEST_F(ShopScreen, ClothesTriedOnAreBoughtAndWornAndTheBalanceIsTheServers) {
    Click("ShopPartToggle");
    const std::string hood = "ShopClothesRoot/" + std::to_string(kReedHood);
    Click(hood + "/BgBtn");
    EXPECT_TRUE(RequireModule<DrassingMirror>().isInitial);
    EXPECT_TRUE(Wears("runner/hood_reed"));
    EXPECT_FALSE(Wears("runner/hood")) << "the slot's default part comes off";

    // Only a change of rotation is checked, not its direction or size.
    const Quat before = Runner().GetContent()->Rotation();
    Drag(CentreOf("ClothesMirror"), CentreOf("ClothesMirror") + Vec2(-100, 0));
    EXPECT_NE(Runner().GetContent()->Rotation(), before) << "the mirror turns the runner";

    // Saving an outfit with unpaid clothes leads through two dialogs, the list of what is bought
    // and then the payment in coins, each with its own confirmation.
    Click("ShopClothesRoot/SaveBtn");
    Click("BuyListView/ConfirmBtn");
    Click("buyClothesCoinListView/ConfirmBtn");
    WaitFor("ShowClothesContent/" + std::to_string(kReedHood));
    // The bought clothes can be on show before the account's data has them. The restart below
    // needs the saved outfit, so this waits for the data itself.
    WaitUntil("the outfit is saved", [] {
        return RequireModule<AccountModule>().CurrentAccount->roleData->GetRoleEquip().Contains(kReedHood);
    });
    EXPECT_EQ(Coins(), 1000 - 300);
    Click("Alert/ReturnBtn");
    Click("ShowClothesContent/" + std::to_string(kReedHood) + "/ConfrimBtn");
    EXPECT_FALSE(IsShown("ShowClothesContent"));

    // Unlike a role that was merely tried on, the bought hood stays on when the shop closes.
    Press(engine::Key::Escape);
    EXPECT_FALSE(IsShown("ShopPanel"));
    EXPECT_TRUE(Wears("runner/hood_reed"));

    // After the restart the 700 coins and the hood can no longer come from the state of the
    // running shop.
    Restart().EnterAsGuest();
    EXPECT_EQ(Coins(), 700);
    CreateLevel("Run").Click("ReturnBtn");
    // The skin is looked at once the run has started, so that it is the runner in play that is
    // checked.
    ClickOnLevel("Run", "playBtn").WaitUntil("the run starts", [] {
        return LevelManager::GetInstance()->IsLevelStarted;
    });
    EXPECT_TRUE(Wears("runner/hood_reed")) << "in play";
}

TEST_F(ShopScreen, TheCloseKeyUndoesATriedOnRoleLikeTheCloseButton) {
    // Both ways of closing go through the same steps in one game. Each pass ends with the shop
    // opened again, since the next one starts from the role list.
    for (const auto& close : {std::function<void()>([this] { Press(engine::Key::Escape); }),
                              std::function<void()>([this] { Click("ShopPanel/CloseBtn"); })}) {
        Click("ShopRoleRoot/510003/BgBtn");
        EXPECT_TRUE(Wears("runner/frog_head"));
        // This closes the preview alone; the shop is still open, and it is its closing that is
        // tested.
        Click("roleView/CloseBtn");
        close();
        EXPECT_FALSE(IsShown("ShopPanel"));
        EXPECT_FALSE(Wears("runner/frog_head")) << "the previewed role is not owned";
        OpenShop();
    }
}

TEST_F(ShopScreen, APurchaseThatCannotBePaidIsRefusedWithItsMessage) {
    // This role has to cost more than the 1000 coins of a new guest, or the purchase would go
    // through.
    Click("ShopRoleRoot/510006/BuyBtn");
    Click("buyRoleView/ConfirmBtn");
    WaitFor("Alert");
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("net_error_not_enough_coins")));
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(IsShown("buyRoleView")) << "the dialog stays open behind the alert";
}

TEST_F(ShopScreen, AnOwnedRoleSaysWhetherItIsWornAndCanBePutOn) {
    // A row shows InUseObj for the role that is worn, UseBtn for one that is owned but not worn,
    // and neither for one that is not owned.
    const auto worn = [this](int role) { return IsShown(fmt::format("ShopRoleRoot/{}/InUseObj", role)); };
    const auto wearable = [this](int role) { return IsShown(fmt::format("ShopRoleRoot/{}/UseBtn", role)); };
    EXPECT_TRUE(worn(510000));
    EXPECT_FALSE(wearable(510000));
    EXPECT_FALSE(worn(510003) || wearable(510003)) << "a role that is not owned has only its price";

    // Bought from its preview, the role can be put on there at once.
    Click("ShopRoleRoot/510003/BgBtn");
    Click("roleView/BuyBtn");
    Click("buyRoleView/ConfirmBtn");
    // Confirming leaves the dialog without putting the role on, so the preview still offers its
    // use button.
    Click("RoleSuccessView/ConfirmBtn");
    EXPECT_FALSE(IsShown("roleView/BuyBtn"));
    SavePng(engine::test::PicturePath("hollowmere_shop_role_bought.png"));
    Click("roleView/UseBtn");
    WaitUntilWorn(510003);
    Frames();
    EXPECT_TRUE(IsShown("roleView/InUseObj"));
    EXPECT_FALSE(IsShown("roleView/UseBtn"));
    Click("roleView/CloseBtn");
    EXPECT_TRUE(worn(510003));
    EXPECT_TRUE(wearable(510000)) << "the role taken off can be put on again";
    SavePng(engine::test::PicturePath("hollowmere_shop_roles_worn.png"));

    // Changes back from the list instead of the preview, and the two rows have to swap their
    // marks.
    Click("ShopRoleRoot/510000/UseBtn");
    WaitUntilWorn(510000);
    Frames();
    EXPECT_TRUE(worn(510000));
    EXPECT_TRUE(wearable(510003));
}

TEST_F(ShopScreen, ARoleJustBoughtCanBeWornFromTheBoughtDialog) {
    Click("ShopRoleRoot/510003/BuyBtn");
    Click("buyRoleView/ConfirmBtn");
    WaitFor("RoleSuccessView");
    ASSERT_TRUE(IsShown("RoleSuccessView/WearBtn"));
    SavePng(engine::test::PicturePath("hollowmere_shop_bought_dialog.png"));
    Click("RoleSuccessView/WearBtn");
    WaitUntilWorn(510003);
    EXPECT_FALSE(IsShown("RoleSuccessView"));
}

} // namespace
} // namespace Script
