/*
 * Plays one sale from end to end with two players on two devices that share a server. The first
 * game lists two groups for 30 coins and quits; the second buys them, opens a new level and places
 * a group; the first then starts again and finds the price added to its coins. The helpers drive
 * the screens by widget path and wait for translated messages where an operation reports its
 * success. Coin counts and stored purchases come from the running game's own modules, so each has
 * to be read while that player's game is up.
 */
#include "economy/currency/CurrencyModule.h"
#include "economy/player_shop/PlayerShopItems.h"
#include "economy/player_shop/PlayerShopPanel.h"
#include "economy/player_shop/PlayerShopPickers.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "local_server/LocalServer.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/GameConfigInfo.h"
#include "shell/game/GameManager.h"
#include "shell/game/GameVersion.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "support/GameDriver.h"
#include "support/SharedServer.h"

namespace Script {
namespace {

/// One server, and a device for each player, each with a data root of its own.
class PlayerShop : public SharedServerTest {
protected:
    static void Snap(GameDriver& game, std::string_view name) {
        SharedServerTest::Snap(game, "player_shop", name);
    }
    static bool ShowsTerm(const GameDriver& game, std::string_view term) {
        return game.ShowsText(engine::Localization::Translate(term));
    }
    static void WaitForTerm(GameDriver& game, std::string_view term) {
        game.WaitForText(engine::Localization::Translate(term));
    }
    // It takes no game: the module found is that of the game now running, so a player's count has
    // to be taken before that player quits.
    static std::int64_t Coins() {
        return RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin);
    }
    static void ClickWidget(GameDriver& game, const engine::Component& widget) {
        // The frames let a widget that has just appeared or moved settle before its rectangle is
        // read.
        game.Frames();
        game.ClickAt(engine::RectTransform::Of(*widget.Owner())->ScreenRect().Center());
    }
    static void OpenShop(GameDriver& game) {
        game.Click("DealBtn");
        game.WaitFor("PlayerShopPanel/AllPage");
    }
    /// From the start menu: lists the first `groups` groups of the library for that price in coins.
    static void Sell(GameDriver& game, int groups, const std::string& name, const std::string& price) {
        OpenShop(game);
        game.Click("MineTab");
        game.Click("MinePage/AddBtn");
        // The empty picture opens the library, as its hint says.
        game.Click("SellSeting/NoneImage");
        // The tiles are reached by index rather than by path. The loop checks no bound, so
        // `groups` must not exceed the number of tiles in the library.
        const auto picker = game.Find("AddLibView")->GetComponent<PlayerShopSellLib>();
        for (int i = 0; i < groups; ++i) ClickWidget(game, *picker->Tiles()[i]->toggle);
        Snap(game, "library");
        game.Click("AddLibView/OkBtn");
        game.TypeInto("SellSeting/NameText", name);
        game.TypeInto("SellSeting/DescText", "Ledges to run along, with coins above the spikes.");
        game.TypeInto("SellSeting/PriceText", price);
        Snap(game, "sell");
        game.Click("SellSeting/Actions/OkBtn");
        WaitForTerm(game, "player_shop_upload_success");
        game.Click("Alert/ReturnBtn");
    }
};

TEST_P(PlayerShop, GroupsSoldByOnePlayerArePaidForAndPlacedByAnother) {
    GameDriver seller(Device());
    seller.EnterAsGuest();
    Sell(seller, 2, "Marsh ledges", "30");
    EXPECT_TRUE(seller.IsShown("MinePage/Content/AddItem"));
    Snap(seller, "mine");
    seller.Click("NoticeTab");
    Snap(seller, "notice");
    // Taken once the listing is up, so that the comparison at the end measures the takings alone.
    const std::int64_t sellerCoins = Coins();
    seller.Quit();

    GameDriver buyer(Device());
    buyer.EnterAsGuest();
    const std::int64_t coins = Coins();
    OpenShop(buyer);
    const auto row = buyer.Find("AllPage/Content")->GetComponentInChildren<PlayerShopItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetData()->Name, "Marsh ledges");
    // The pictures come later than the row, and `icons` may still be null, hence the test ahead of
    // the count. Two is the number of groups listed.
    buyer.WaitUntil("the pictures arrive", [&] { return row->icons && row->icons->Count() == 2; });
    Snap(buyer, "market");
    ClickWidget(buyer, *row);
    Snap(buyer, "detail");
    buyer.Click("detailView/BuyBtn");
    buyer.Click("Alert/OkBtn");
    WaitForTerm(buyer, "shop_buy_success");
    buyer.Click("Alert/ReturnBtn");
    WaitForTerm(buyer, "player_shop_downloaded");
    EXPECT_EQ(Coins(), coins - 30);
    // `row` was found before the purchase, so its mark has to appear without the shop being opened
    // again.
    EXPECT_TRUE(row->Purchased->Owner()->IsActiveSelf());

    const auto bought = LocalStorageManager::GetInstance()->GetUserData<PlayerShopUserData>(
        LocalStorageFileName::PlayerShopFile);
    // Both counts are asserted, not just expected, because the lines below index into these lists.
    ASSERT_EQ(bought->GetList().Count(), 1);
    ASSERT_EQ(bought->GetList()[0]->Groups.Count(), 2);
    EXPECT_TRUE(engine::Files::Exists(
        LocalStorageManager::GetInstance()->GetUserImagePath(bought->GetList()[0]->Groups[0]->Thumb)));

    buyer.Click("BoughtTab");
    Snap(buyer, "bought");
    buyer.Click("OfficialTab");
    Snap(buyer, "official");
    buyer.Click("PlayerShopPanel/CloseBtn");
    buyer.CreateLevel("Placed").OpenPage("page_store");
    const auto entries = buyer.Find("scrollRect")->GetComponentsInChildren<PCResourceDragItem>();
    const auto group = std::ranges::find_if(entries, [](const Ref<PCResourceDragItem>& entry) {
        return entry->ItemData() && !entry->ItemData()->IsEmpty();
    });
    ASSERT_NE(group, entries.end());
    const int before = ObjectManager::GetInstance()->GetEditObjectCount();
    ClickWidget(buyer, **group);
    buyer.ClickCell({8, 5});
    // One group may hold several objects, so the count has to grow but by no fixed number.
    EXPECT_GT(ObjectManager::GetInstance()->GetEditObjectCount(), before);

    // The seller sees the takings at the next login.
    buyer.Quit();
    seller.Restart().EnterAsGuest();
    EXPECT_EQ(Coins(), sellerCoins + 30);
}

INSTANTIATE_TEST_SUITE_P(Forms, PlayerShop, testing::Values(engine::Form::Desktop, engine::Form::Phone),
                         engine::test::FormName);

} // namespace
} // namespace Script
