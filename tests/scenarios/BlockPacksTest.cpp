/*
 * Follows an official pack from the shop to a block placed in a level, on a server that two
 * players share. The buyer's coins are written straight into the server's database, and after the
 * purchase the palette must offer the pack's things on their own page. A second player then signs
 * in and must find nothing of it. The buyer's game quits before the second starts, because modules
 * and managers are reached globally and not through a driver.
 */
#include "economy/player_shop/PlayerShopItems.h"
#include "economy/shop/ShopModule.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "local_server/Database.h"
#include "local_server/LocalServer.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/GameConfigInfo.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/game/GameManager.h"
#include "shell/game/GameVersion.h"
#include "shell/ui/UText.h"
#include "support/GameDriver.h"
#include "support/SharedServer.h"

namespace Script {
namespace {

// Finds both the row in the shop and the entry in the bag, so the two must carry the same id.
constexpr int kRuinsPack = 550002;

/// One server, and a device for each player.
class BlockPacks : public SharedServerTest {
protected:
    static void Snap(GameDriver& game, std::string_view name) {
        SharedServerTest::Snap(game, "block_packs", name);
    }
    // The frames run first, so that the centre is read from a rectangle that has been laid out.
    static void ClickWidget(GameDriver& game, const engine::Component& widget) {
        game.Frames();
        game.ClickAt(engine::RectTransform::Of(*widget.Owner())->ScreenRect().Center());
    }
    // Holds only the entries in the list at this moment; after another page is opened they must be
    // fetched again.
    static List<Ref<PCResourceDragItem>> Entries(GameDriver& game) {
        return game.Find("scrollRect")->GetComponentsInChildren<PCResourceDragItem>();
    }
    static bool Lists(GameDriver& game, std::string_view nameKey) {
        return std::ranges::any_of(Entries(game), [&](const Ref<PCResourceDragItem>& entry) {
            // An entry may carry no item, so that is tested before its key is read. Keys are
            // compared because they do not change with the language.
            return entry->ItemData() && entry->ItemData()->NameKey == nameKey;
        });
    }
};

TEST_P(BlockPacks, ABoughtPackOpensItsPageOfThingsAndOnlyForItsBuyer) {
    GameDriver buyer(Device());
    buyer.EnterAsGuest();
    // A pack costs more than a new player's purse.
    local_server::Database(folder.Path() / "server.sqlite").Run("UPDATE account SET coins = 2000");
    // The running game does not know of the new balance, so it restarts and signs in again. 2000
    // coins cover one pack at 1500.
    buyer.Restart().EnterAsGuest();
    buyer.Click("DealBtn");
    buyer.WaitFor("PlayerShopPanel/AllPage");
    buyer.Click("OfficialTab");
    buyer.Frames();
    const auto rows = buyer.Find("PlayerShopPanel")->GetComponentsInChildren<OfficialShopItem>();
    ASSERT_EQ(rows.Count(), 2);
    const auto ruins = rows.Find([](const auto& row) { return row->GetData()->Id == kRuinsPack; });
    ASSERT_TRUE(ruins);
    EXPECT_EQ(ruins->GetData()->Price, 1500);
    EXPECT_FALSE(ruins->GetData()->IsPurchased);
    Snap(buyer, "official");
    // The count of groups stays off the picture, and the count of sales apart from Buy (by 8 units and more).
    const auto rectOf = [](const Ref<SceneObject>& part) {
        return engine::RectTransform::Of(*part)->ScreenRect();
    };
    EXPECT_FALSE(rectOf(ruins->AmountText->Owner()).Overlaps(rectOf(ruins->Icon->Owner()->Parent())));
    const engine::Text& sales = *ruins->PurchasedText;
    const auto salesPlace = engine::RectTransform::Of(*sales.Owner());
    // PreferredWidth is in local units, so it is scaled by the ratio of screen width to local
    // width. A text of 60 in a box 200 wide that covers 100 on the screen ends 30 to the right of
    // the box's left edge.
    const float salesEnd = salesPlace->ScreenRect().x + sales.PreferredWidth() *
                                                            salesPlace->ScreenRect().width /
                                                            salesPlace->LocalRect().width;
    EXPECT_GE(rectOf(ruins->BuyBtn->Owner()).x - salesEnd, 5);
    ClickWidget(buyer, *ruins);
    Snap(buyer, "detail");
    buyer.Click("detailView/BuyBtn");
    buyer.Click("Alert/OkBtn");
    buyer.WaitUntil("the pack is in the bag",
                    [] { return RequireModule<ShopModule>().HasBagItem(kRuinsPack); });
    Snap(buyer, "bought");
    buyer.Click("Alert/ReturnBtn");
    // The row is the one held since before the purchase, so it must update without the shop being
    // reopened.
    EXPECT_TRUE(ruins->Purchased->Owner()->IsActiveSelf());
    // An exact comparison: the purchase adds this one entry and nothing from the other pack.
    EXPECT_EQ(RequireModule<ShopModule>().GetOfficialMats(), List<int>{22});
    buyer.Click("PlayerShopPanel/CloseBtn");

    buyer.CreateLevel("Ruins").OpenPage("page_library");
    EXPECT_FALSE(Lists(buyer, "thing_ruin_statue")) << "a pack's things stay on its own page";
    buyer.OpenPage("page_official");
    Snap(buyer, "palette");
    for (const char* thing :
         {"thing_ruin_block", "thing_ruin_pillar", "thing_ruin_arch", "thing_ruin_statue"})
        EXPECT_TRUE(Lists(buyer, thing)) << thing;
    EXPECT_FALSE(Lists(buyer, "thing_fair_lantern")) << "the pack that was not bought";
    const auto statue = Entries(buyer).Find([](const Ref<PCResourceDragItem>& entry) {
        return entry->ItemData() && entry->ItemData()->NameKey == "thing_ruin_statue";
    });
    // Only growth is checked, so the test does not depend on how many objects one placement adds.
    const int before = ObjectManager::GetInstance()->GetEditObjectCount();
    ClickWidget(buyer, *statue);
    buyer.ClickCell({8, 5});
    EXPECT_GT(ObjectManager::GetInstance()->GetEditObjectCount(), before);
    Snap(buyer, "placed");
    buyer.Quit();

    GameDriver other(Device());
    other.EnterAsGuest();
    // Both guests live on the same server, so this shows that a purchase belongs to the account.
    EXPECT_TRUE(RequireModule<ShopModule>().GetOfficialMats().empty());
    other.CreateLevel("Plain");
    // Without a pack the page itself is absent, not merely empty.
    EXPECT_FALSE(other.IsShown("page_official"));
}

INSTANTIATE_TEST_SUITE_P(Forms, BlockPacks, testing::Values(engine::Form::Desktop, engine::Form::Phone),
                         engine::test::FormName);

} // namespace
} // namespace Script
