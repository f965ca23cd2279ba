/*
 * Plays the shop's clothes page by clicks in a running game and checks which parts are worn, which
 * items are selected and what is stored for the account. The fixture opens the shop and switches
 * to the parts page before a test body runs, and keeps the page component for direct reading.
 * Lists are compared element by element, so the order in which parts leave and join the outfit is
 * part of what is checked. The outfit passes from clicks to the page's list, from there to a
 * preference string, and from that string back to the page when the shop is opened again.
 */
#include "account/AccountModule.h"
#include "economy/shop/clothes/ShopBuyClothesListView.h"
#include "economy/shop/clothes/ShopClothesContent.h"
#include "engine/files/Preferences.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

using testing::ElementsAre, testing::ElementsAreArray;

/// The shop's clothes page of a guest, who owns only the default parts.
class ClothesPage : public testing::Test, public GameDriver {
protected:
    ClothesPage() {
        EnterAsGuest().Click("ShopBtn");
        // Holds the next click back until the role list has its entry for 510003.
        WaitFor("ShopRoleRoot/510003");
        Click("ShopPartToggle");
        _page = Find("ShopClothesRoot")->GetComponent<ShopClothesContent>();
    }

    /// Also while it is hidden.
    ShopClothesContent& Page() const { return *_page; }
    List<int> Selected() const {
        List<int> ids;
        // Ids come in the order of the page's item list, not of the clicks.
        for (const Ref<ShopClothesItem>& item : Page()._itemList.items)
            if (item->GetSelectState()) ids.push_back(item->GetItemData()->ItemId);
        return ids;
    }
    void Toggle(int itemId) { Click("ShopClothesRoot/" + std::to_string(itemId) + "/BgBtn"); }
    static std::string StoredKey() {
        // The account's id ends the key, so two accounts keep separate outfits.
        return std::string(ShopClothesContent::kStoredOutfit) + RequireModule<AccountModule>().GetId();
    }

private:
    Ref<ShopClothesContent> _page;
};

TEST_F(ClothesPage, OnePieceIsWornInEachSlotAndAnEmptiedSlotGetsItsDefaultBack) {
    ASSERT_EQ(Page()._itemList.items.size(), 15) << "three for each of the five slots";
    for (const Ref<ShopClothesItem>& item : Page()._itemList.items)
        EXPECT_GE(item->GetItemData()->ItemId, 520010) << "the default parts are not for sale";
    struct Step {
        int toggled;
        List<int> outfit, selected;
    };
    // The steps build on one another. 520011 displaces the default 520001 and joins at the end;
    // 520021 then takes that same slot from 520011, so no default returns. 520012 displaces
    // 520002, and taking 520021 off brings 520001 back, again at the end.
    const Step steps[] = {
        {520011, {520003, 520006, 520004, 520002, 520011}, {520011}},
        {520021, {520003, 520006, 520004, 520002, 520021}, {520021}},
        {520012, {520003, 520006, 520004, 520021, 520012}, {520021, 520012}},
        {520021, {520003, 520006, 520004, 520012, 520001}, {520012}},
    };
    for (const Step& step : steps) {
        Toggle(step.toggled);
        EXPECT_THAT(Page().currentClothes, ElementsAreArray(step.outfit)) << "after " << step.toggled;
        EXPECT_THAT(Selected(), ElementsAreArray(step.selected)) << "after " << step.toggled;
    }
    Click("ShopClothesRoot/ResetBtn");
    EXPECT_THAT(Page().currentClothes, ElementsAre(520003, 520006, 520001, 520004, 520002));
    EXPECT_TRUE(Selected().empty());
}

TEST_F(ClothesPage, TheOutfitTriedOnIsRememberedForTheAccount) {
    // The fallback "absent" tells a key that was never written from one that holds an empty
    // string.
    EXPECT_EQ(engine::Preferences::GetString(StoredKey(), "absent"), "") << "made at the first visit";
    Toggle(520011);
    Toggle(520013);
    Click("ShopStorageToggle");
    // 520011 has displaced 520001 and 520013 has displaced 520003; the three untouched defaults
    // keep their order before them.
    EXPECT_EQ(engine::Preferences::GetString(StoredKey()), "520006,520004,520002,520011,520013");

    // Written while another page is open, then the shop is closed and opened to have it read. The
    // entry "x" becomes 0, an id that no part here has, so a 0 in the outfit shows that the new
    // string was taken over.
    engine::Preferences::SetString(StoredKey(), "520012,x,520012");
    Click("ShopPanel/CloseBtn");
    Click("ShopBtn");
    WaitUntil("the stored outfit is read again", [this] { return Page().currentClothes.Contains(0); });
    EXPECT_THAT(Page().currentClothes, ElementsAre(520012, 0, 520012));
    EXPECT_TRUE(Selected().empty()) << "named twice, the coat is toggled twice";
}

TEST_F(ClothesPage, WearingUnownedPiecesFirstOffersThemInABasket) {
    Toggle(520011);
    Toggle(520012);
    Click("ShopClothesRoot/SaveBtn");
    ASSERT_TRUE(IsShown("BuyListView"));
    const auto& basket = Find("BuyListView")->GetComponent<ShopBuyClothesListView>()->_itemList.items;
    ASSERT_EQ(basket.size(), 2);

    Click("BuyListView/520011/CloseBtn");
    EXPECT_TRUE(IsShown("BuyListView"));
    Click("BuyListView/520012/CloseBtn");
    EXPECT_FALSE(IsShown("BuyListView")) << "the last piece taken out closes the basket";
    // Emptying the basket must not put the tried-on piece on the account's role.
    EXPECT_FALSE(RequireModule<AccountModule>().CurrentAccount->roleData->GetRoleEquip().Contains(520011));
}

} // namespace
} // namespace Script
