/*
 * Checks how replies of the shop's server change the bag, the currencies and the list of usable
 * material packages. Most tests parse a message and hand it straight to the module's handlers, so
 * no connection takes part; the login test instead scripts the server's answer and counts the
 * requests that arrive. The bag is shared state of the module: a bag reply sets it, a purchase
 * extends it, and the package lookup reads it.
 */
#include "economy/shop/ShopModule.h"
#include "../../net/ScriptedGame.h"
#include "economy/currency/CurrencyModule.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/config/tables/OfficialGoodsConfig.h"

namespace Script {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class Shop : public ScriptedGame {
protected:
    static ShopModule& Module() { return RequireModule<ShopModule>(); }
    static CurrencyModule& Currencies() { return RequireModule<CurrencyModule>(); }

    static void BagReply(std::string_view message) {
        const engine::Json json = engine::Json::Parse(message);
        // The handler gets a pointer to a local value, which is valid only during this call.
        Module().bagListHander->ProcessMessage(&json);
    }
    static void BuyReply(std::string_view message) {
        const engine::Json json = engine::Json::Parse(message);
        Module().buyHander->ProcessMessage(&json);
    }
};

TEST_F(Shop, ABagReplyReplacesTheBagAndAPurchaseOnlyAddsWhatIsNew) {
    // The repeated 510003 is kept once, at its first place.
    BagReply(R"({"type":0,"equips":"510003,520001,510003"})");
    EXPECT_THAT(Module().allItems, ElementsAre(510003, 520001));

    // 520001 and 510003 are owned already and keep their places despite the other order in the
    // reply; 520011 alone is appended.
    BuyReply(R"({"money":12,"cash":3,"equips":"520001,510003,520011"})");
    EXPECT_THAT(Module().allItems, ElementsAre(510003, 520001, 520011));

    BagReply(R"({"type":0,"equips":""})");
    EXPECT_THAT(Module().allItems, IsEmpty());
    BagReply(R"({"type":0,"equips":null})");
    EXPECT_THAT(Module().allItems, IsEmpty());
}

TEST_F(Shop, APurchaseSetsTheDiamondsAndThenTheCoinsAndARefusalChangesNothing) {
    // Set before the listeners are added, so this change is not recorded in the order.
    Currencies().SetCurrency(CurrencyType::Coin, 900);
    List<std::string> order;
    for (const CurrencyType type : {CurrencyType::Diamond, CurrencyType::Coin})
        Currencies().GetCurrency(type)->CurrencyChangedEvent +=
            [&order](CurrencyBase& currency) { order.push_back(currency.GetName()); };
    Note(Module().OnBuySuccess, "bought");
    Note(Module().OnBuyFail, "refused");

    Module().buyHander->ProcessError(-10015, "not enough coins");
    EXPECT_THAT(Heard(), ElementsAre("refused"));
    EXPECT_EQ(Currencies().GetCurrencyCount(CurrencyType::Coin), 900);
    EXPECT_THAT(order, IsEmpty());

    // "money" goes to the coins and "cash" to the diamonds. The coins get the largest signed
    // 32-bit value, which must arrive unchanged. The diamonds are announced first although "money"
    // stands first in the message.
    BuyReply(R"({"money":2147483647,"cash":7,"equips":"520012"})");
    // The earlier "refused" is not expected again: this reading covers what was heard since the
    // last one.
    EXPECT_THAT(Heard(), ElementsAre("bought"));
    EXPECT_EQ(Currencies().GetCurrencyCount(CurrencyType::Coin), 2147483647);
    EXPECT_EQ(Currencies().GetCurrencyCount(CurrencyType::Diamond), 7);
    EXPECT_THAT(order, ElementsAre(Currencies().GetCurrencyName(CurrencyType::Diamond),
                                   Currencies().GetCurrencyName(CurrencyType::Coin)));
    EXPECT_TRUE(Module().HasBagItem(520012));
}

TEST_F(Shop, OnlyOwnedOfficialGoodsWithARowOpenMaterialPackages) {
    // The rows lie on both sides of the range's ends: 550000 and 559999 are its first and last
    // ids, 549999 and 560000 just miss it.
    Module().officialGoodsConfig = engine::FromJson<Ptr<OfficialGoodsConfig>>(engine::Json::Parse(
        R"({"goodsList":[{"ItemId":550000,"packageID":7},{"ItemId":559999,"packageID":7},
                         {"ItemId":549999,"packageID":8},{"ItemId":560000,"packageID":9}]})"));
    // Called by hand after parsing and before the first lookup.
    Module().officialGoodsConfig->OnAfterDeserialize();
    EXPECT_THAT(Module().GetOfficialMats(), IsEmpty());

    // Of the six owned ids, 549999 and 560000 have rows but lie outside the range, 555555 lies
    // inside but has no row, and 510000 has neither. The two that remain both name package 7, and
    // it is listed twice.
    BagReply(R"({"type":0,"equips":"549999,559999,510000,555555,560000,550000"})");
    EXPECT_THAT(Module().GetOfficialMats(), ElementsAre(7, 7));
}

TEST_F(Shop, EachLoginAsksForTheBagOnce) {
    Answer(CmdId::ShopItemList, R"({"type":0,"equips":"510000"})");
    for (int login = 0; login < 2; ++login) Account().LoginSuccessedEvent();
    Settle();
    // A bag request is recognised by the digits 10701 anywhere in its body; two logins must give
    // exactly two.
    const auto asked =
        std::ranges::count_if(server.TakeRequests(), [](const ScriptedServer::Request& request) {
            return request.body.find("10701") != std::string::npos;
        });
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace Script
