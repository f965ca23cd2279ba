/*
 * Drives the player shop's panels as a guest against a local server that runs in the test, while a
 * second session plays the seller over plain HTTP. Goods are put on sale by Sell and its
 * relatives, found again as rows named by their id, then clicked, bought or downloaded. Results
 * are checked in three places: what the panels show, what the game stored on disk, and what the
 * server says of money and goods on sale. Because server answers arrive over several frames, tests
 * wait for a text or a state before they check, and run on a little before they claim that nothing
 * happened. Language, simulated network and config tables are shared by the process, so a test
 * that changes them puts them back.
 */
#include "account/AccountModule.h"
#include "app/LevelUploads.h"
#include "core/widgets/XToggle.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/currency/CurrencyUI.h"
#include "economy/player_shop/IconBundles.h"
#include "economy/player_shop/PCPlayerStorePanel.h"
#include "economy/player_shop/PlayerShopDownloader.h"
#include "economy/player_shop/PlayerShopItemDetail.h"
#include "economy/player_shop/PlayerShopItems.h"
#include "economy/player_shop/PlayerShopLists.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "economy/player_shop/PlayerShopPanel.h"
#include "economy/player_shop/PlayerShopPickers.h"
#include "economy/player_shop/PlayerShopSellSetting.h"
#include "engine/base/Base64.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/http/Network.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "local_server/LocalServer.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/GameConfigInfo.h"
#include "shell/config/SourceNames.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/config/tables/OfficialGoodsConfig.h"
#include "shell/game/GameManager.h"
#include "shell/game/GameVersion.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UText.h"
#include "support/GameDriver.h"
#include "support/HostilePackages.h"
#include "support/ScriptedServer.h"

namespace Script {
namespace {

using engine::Http, engine::Json;

/// A picture of a pixel, as a seller's game sends it.
Bytes Pixel() { return engine::Picture({1, 1}, {200, 80, 40, 255}).EncodePng(); }

/// A guest in the player shop, and a seller who reaches the same server from outside the game.
class ShopClient : public testing::Test {
protected:
    // The server must run before the game is made, because Device writes the server's address into
    // the file that the game starts from. The order of the members below sees to that, whatever
    // order is written here.
    ShopClient()
        : server(local_server::LocalServer::Settings{serverFolder.Path(), app::FindShareRoot() / "builtin",
                                                     ClientVersion::Version}),
          game(Device()) {
        game.EnterAsGuest();
        // The seller is a second device that enters with no session yet. The reply carries the
        // session under which its later requests run.
        const Json seller = Post({}, 10000, R"({"type": -2, "mac": "a seller's device"})")["message"];
        sellerSession = seller["jsessionid"].AsString();
    }

    // Called while the members are still being built: it uses serverFolder and server, and must
    // not touch game or sellerSession.
    app::Options Device() {
        engine::Files::Replace(serverFolder.Path() / "servers.json",
                               engine::ToJsonText(GameConfigInfo::ForOrigin(server.Address())));
        return {.serversFile = serverFolder.Path() / "servers.json"};
    }
    // The message is pasted into the envelope as it stands, so it must be JSON text already. The
    // doubled braces are how fmt writes single ones.
    Json Post(const std::string& session, int command, const std::string& message) {
        return Json::Parse(
            Http::Perform({.url = server.Address() + "/app//client;jsessionid=" + session,
                           .body = fmt::format(R"({{"cmd": {}, "message": {}}})", command, message)})
                .Text());
    }
    /// Puts goods on sale for the seller, or for the guest, and returns their id.
    std::int64_t Sell(const std::string& groupsJson, const std::string& iconsJson,
                      const std::string& price = "10", const std::string& session = {}) {
        // A goods package is the gzipped JSON of its groups. The icons travel beside it as plain
        // JSON. An empty session, the default, stands for the seller.
        return SellPackage(engine::Compression::Compress(Bytes(groupsJson.begin(), groupsJson.end()),
                                                         engine::Compression::Format::Gzip),
                           iconsJson, price, session);
    }
    /// Goods of `count` groups with no blocks, named from `prefix`, each with a picture of one pixel.
    std::int64_t SellGroupsWithIcons(std::string_view prefix, int count) {
        std::string groups = "[", icons = "[";
        for (int i = 0; i < count; ++i) {
            // With the prefix "c" and a count of 2 the groups have the Thumbs c0.qvt and c1.qvt.
            // The icons below repeat these names as Item1, which ties a picture to its group. The
            // comma goes before each entry but the first.
            groups += fmt::format(R"({}{{"BlockList": [], "Thumb": "{}{}.qvt"}})", i ? "," : "", prefix, i);
            icons += fmt::format(R"({}{{"Item1": "{}{}.qvt", "Item2": "{}"}})", i ? "," : "", prefix, i,
                                 engine::Base64::Encode(Pixel()));
        }
        return Sell(groups + "]", icons + "]");
    }
    /// The same of a package as it is; 0 for goods that the server refuses.
    std::int64_t SellPackage(const Bytes& package, const std::string& iconsJson, const std::string& price,
                             const std::string& session) {
        // The fields go out as a form with two file parts, the package and the icons, in the way
        // the game's own sell form sends goods. The session is part of the path.
        const Json reply = Json::Parse(
            Http::Perform(
                {.url = server.Address() + "/demo/res/addPlayerShopResource;jsessionid=" +
                        (session.empty() ? sellerSession : session),
                 .form = {{"price", price},
                          {"playerShopLock", "False"},
                          {"priceType", "2"},
                          {"description", ""},
                          {"resourceName", "Goods"},
                          {"version", ""},
                          {"file_resource_asset", std::string(engine::AsText(package)), "group_data"},
                          {"file_resource_image_l", iconsJson, "icon_data"}}})
                .Text());
        return reply["resId"].IsNull() ? 0 : reply["resId"].AsInt();
    }
    static std::string GuestSession() { return RequireModule<AccountModule>().GetJSession(); }
    // The balance as the game holds it. Tests on refused purchases compare it with the money that
    // the server reports, as either one could be charged alone.
    static std::int64_t Coins() {
        return RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin);
    }
    static LocalStorageManager& Storage() { return *LocalStorageManager::GetInstance(); }
    // Reads the purchases from the game's local storage, so a download shows up here once it is
    // stored.
    static Ptr<PlayerShopUserData> Bought() {
        return Storage().GetUserData<PlayerShopUserData>(LocalStorageFileName::PlayerShopFile);
    }
    bool ShowsTerm(std::string_view term) const {
        return game.ShowsText(engine::Localization::Translate(term));
    }
    void WaitForTerm(std::string_view term) { game.WaitForText(engine::Localization::Translate(term)); }
    /// Clicks where the widget stands after a frame, in which it must not go.
    template <class Widget>
    void ClickWidget(const Ref<Widget>& widget) {
        game.Frames();
        // A failed ASSERT leaves only this helper, not the test that called it, which goes on
        // without the click.
        ASSERT_TRUE(widget) << "the widget went in the frame before the click";
        game.ClickAt(engine::RectTransform::Of(*widget->Owner())->ScreenRect().Center());
    }
    void OpenShop() {
        // Needs the start menu in view. The page appears after the shop's lists have come, so the
        // wait covers their requests too.
        game.Click("DealBtn");
        game.WaitFor("PlayerShopPanel/AllPage");
    }
    /// From the start menu to the sell form, with the first group of the library chosen.
    void OpenSellFormWithAGroup() {
        OpenShop();
        game.Click("MineTab");
        game.Click("MinePage/AddBtn");
        game.Click("SellLib/AddItemBtn");
        ClickWidget(game.Find("AddLibView")->GetComponent<PlayerShopSellLib>()->Tiles()[1]->toggle);
        game.Click("AddLibView/OkBtn");
    }
    // Rows are named by the id of their goods. The page must already list the id, since the result
    // of Find is used without a check.
    Ref<PlayerShopItem> RowOf(std::int64_t id) {
        return game.Find("AllPage/Content/" + std::to_string(id))->GetComponent<PlayerShopItem>();
    }

    // The order of these members matters: the server keeps its data in the folder, and the game
    // needs the server's address. They are destroyed in reverse, so the game stops before its
    // server, and the server before its folder goes.
    engine::test::TempFolder serverFolder;
    local_server::LocalServer server;
    GameDriver game;
    std::string sellerSession;
};

// Names that a seller chose become file names on the buyer's disk. Of the groups here one climbs
// out of its folder, one is an absolute path and one is a plain name. Only the plain name may lead
// to a file, both in the picture cache while browsing and in the image folder after the purchase.
TEST_F(ShopClient, ASellersNamesStayInsideTheBuyersFolders) {
    const std::int64_t id = Sell(
        R"([{"BlockList": [], "Thumb": "../../../outside.qvt"}, {"BlockList": [], "Thumb": "/tmp/absolute.qvt"},
            {"BlockList": [], "Thumb": "inside.qvt"}])",
        fmt::format(
            R"([{{"Item1": "../../../outside.qvt", "Item2": "{0}"}}, {{"Item1": "inside.qvt", "Item2": "{0}"}},
                        {{"Item1": "../escape.playershoplibthumb", "Item2": "{0}"}}])",
            engine::Base64::Encode(Pixel())));
    OpenShop();
    const Ref<PlayerShopItem> row = RowOf(id);
    // The icons pointer stays null until the goods' bundle has been read.
    game.WaitUntil("the pictures arrive", [&] { return row->icons && !row->icons->empty(); });
    // Three icons were sent, and the two whose names climb are dropped.
    EXPECT_EQ(row->icons->Count(), 1);
    ClickWidget(row->BuyBtn);
    game.Click("Alert/OkBtn");
    WaitForTerm("player_shop_downloaded");

    const auto groups = Bought()->GetList().at(0)->Groups;
    // A bad name costs a group its picture, not its place: all three groups are bought, two of
    // them with an empty Thumb.
    ASSERT_EQ(groups.Count(), 3);
    EXPECT_TRUE(groups[0]->Thumb.empty());
    EXPECT_TRUE(groups[1]->Thumb.empty());
    EXPECT_EQ(groups[2]->Thumb, "inside.qvt");
    EXPECT_EQ(engine::Files::Read(Storage().GetUserImagePath("inside.qvt")), Pixel());
    // Wherever the names lead from the image folder or the cache, nothing is there.
    for (std::filesystem::path folder : {std::filesystem::path(Storage().GetUserImagePath()),
                                         std::filesystem::path(*GameConfigData::GetImageCacheFolerPath("x"))})
        for (int up = 0; up < 4; ++up, folder = folder.parent_path())
            for (const char* name :
                 {"outside.qvt", "outside.qvt.playershopthumb", "escape.playershoplibthumb"})
                EXPECT_FALSE(engine::Files::Exists(folder / name)) << (folder / name);
    // Joining a folder and an absolute path with the / of std::filesystem gives the absolute path
    // itself, so this name is looked for where it points.
    EXPECT_FALSE(engine::Files::Exists("/tmp/absolute.qvt"));
}

// Each package breaks one rule of a group. The guest puts it on sale for 0 and fetches it by id
// through the downloader, with no purchase in between, so what refuses it is the game's own
// reading of the package.
TEST_F(ShopClient, GoodsPastABoundOfAGroupAreRefusedAtTheirDownloadWithAWordAndNothingIsKept) {
    // This server takes goods as they come but for what is not packed as goods, which reaches no buyer.
    for (const HostileGoods& goods : HostileGoodsPackages()) {
        SCOPED_TRACE(goods.fault);
        const std::int64_t id = SellPackage(goods.package, "[]", "0", GuestSession());
        // With no package the server gives no id, and there is nothing to download. For the other
        // faults an id of 0 fails the test on the next line.
        if (id == 0 && goods.fault == "no package at all") continue;
        ASSERT_NE(id, 0);
        // The last argument is the lock that the stored item will carry.
        Make<PlayerShopDownloader>()->Download(id, "goods", false);
        WaitForTerm("player_shop_goods_refused");
        // Goods past the bytes that goods are sent in are refused as they arrive, by that bound.
        if (goods.package.size() > player_shop::kLargestSentPackage) {
            EXPECT_TRUE(game.ShowsText("The reason: a package of more than " +
                                       WhatIsOver::SizeOf(player_shop::kLargestSentPackage)));
            game.SavePng(engine::test::PicturePath("hollowmere_goods_refused_at_download.png"));
        }
        // Closed before the next package, whose wait would otherwise be met at once by the message
        // still standing from this one.
        game.Click("Alert/ReturnBtn");
        EXPECT_FALSE(ShowsTerm("player_shop_goods_refused"));
        // The storage is checked after each package, so a failure is reported under the fault that
        // caused it.
        EXPECT_TRUE(Bought()->GetList().empty());
    }
}

// Both downloads are under way at once and end in the same stored list. Were one to save a list
// that it had read before the other was done, an item would be lost. The two locks differ, so that
// a mix-up between the downloads shows as well.
TEST_F(ShopClient, OverlappingDownloadsKeepEveryItem) {
    const auto group = [](int n) { return fmt::format(R"([{{"BlockList": [], "Thumb": "{}.qvt"}}])", n); };
    const std::int64_t first = Sell(group(1), "[]", "0", GuestSession());
    const std::int64_t second = Sell(group(2), "[]", "0", GuestSession());
    Make<PlayerShopDownloader>()->Download(first, "first", false);
    Make<PlayerShopDownloader>()->Download(second, "second", true);
    game.WaitUntil("both are stored", [] { return Bought()->GetList().Count() == 2; });
    // Run on after the count is reached, so that an item added late or twice would be seen.
    game.Run(1);
    const auto bought = Bought()->GetList();
    ASSERT_EQ(bought.Count(), 2);
    // The two finish in either order: each keeps its own lock.
    for (const auto& item : bought) EXPECT_EQ(item->playerShopLock, item->Id == second) << item->Id;

    // Goods that are stored already are answered from the storage: the message stands at once,
    // with no wait for the server.
    Make<PlayerShopDownloader>()->Download(first, "first", false);
    EXPECT_TRUE(ShowsTerm("player_shop_has_downloaded"));
}

// Two ways to fail: a price of 5000 beyond the guest's balance, which the game answers at once
// from what it knows, and goods that were taken back, which shows only when the server is asked.
// Neither may change the balance or store an item.
TEST_F(ShopClient, RefusedPurchasesSayWhyAndChargeNothing) {
    const std::int64_t dear = Sell("[]", "[]", "5000");
    const std::int64_t gone = Sell("[]", "[]", "20");
    OpenShop();
    const std::int64_t coins = Coins();

    ClickWidget(RowOf(dear)->BuyBtn);
    EXPECT_TRUE(ShowsTerm("shop_currency_not_enough"));
    game.Click("Alert/ReturnBtn");

    // Taken back by the seller after the page was listed, so the row still offers the goods and
    // the purchase gets as far as the server.
    Post(sellerSession, 10402, fmt::format(R"({{"resId": {}}})", gone));
    ClickWidget(RowOf(gone)->BuyBtn);
    game.Click("Alert/OkBtn");
    WaitForTerm("player_shop_has_withdrawed");
    game.Click("Alert/ReturnBtn");
    game.Run(1);
    EXPECT_EQ(Coins(), coins);
    // The server's own figure, so a charge that the game did not notice would show here.
    EXPECT_EQ(Post(GuestSession(), 10302, R"({"myUp": 0})")["message"]["money"].AsInt(), coins);
    EXPECT_TRUE(Bought()->GetList().empty());
}

TEST_F(ShopClient, GoodsThatTheBuyersGameWouldRefuseAreNotSoldAndTheBuyerIsToldWhy) {
    // Put on sale before the server read goods as the game does.
    const std::vector<HostileGoods> hostile = HostileGoodsPackages();
    // Found by the text of its fault, which must therefore match an entry of the hostile packages
    // word for word.
    const auto turrets = std::ranges::find(hostile, "a turret more than a level holds", &HostileGoods::fault);
    const std::int64_t id = SellPackage(turrets->package, "[]", "20", sellerSession);
    ASSERT_NE(id, 0);
    // A second server over the same folder, now with the checks of goods switched on. It finds the
    // goods that the first one took without them, and refuses them when they are bought.
    const local_server::LocalServer checking(local_server::LocalServer::Settings{
        .folder = serverFolder.Path(),
        .builtInRoot = app::FindShareRoot() / "builtin",
        .programVersion = ClientVersion::Version,
        .checkGoodsPackage = app::GoodsPackageCheck(app::FindShareRoot() / "builtin"),
        .goodsPackageBytes = app::GoodsPackageBytes(),
        .goodsPackageSentBytes = app::GoodsPackageSentBytes()});
    // Only the game moves to the checking server. Post still speaks to the first one, so the money
    // below is asked there.
    GameConfigData::SetGameConfigInfo(GameConfigInfo::ForOrigin(checking.Address()));
    OpenShop();
    const std::int64_t coins = Coins();
    ClickWidget(RowOf(id)->BuyBtn);
    game.Click("Alert/OkBtn");
    // Every try would fail as this one did: the buyer is told that these goods cannot be bought, and why.
    game.WaitForText(engine::Localization::Translate("player_shop_goods_not_sold") +
                     " The reason: more than 50 objects of the kind “" + SourceName(620) + "”");
    game.SavePng(engine::test::PicturePath("hollowmere_goods_not_sold.png"));
    // Escape closes the message alone, and the shop beneath it stays open.
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("Alert"));
    EXPECT_TRUE(game.IsShown("PlayerShopPanel/AllPage"));
    game.Run(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Post(GuestSession(), 10302, R"({"myUp": 0})")["message"]["money"].AsInt(), coins);
    EXPECT_TRUE(Bought()->GetList().empty());
}

// The key is pressed while the description is being typed, so the text field has the focus. It
// must still reach the form, which closes itself but not the shop under it, and asks nothing.
TEST_F(ShopClient, EscapeInAFieldOfTheSellFormClosesTheFormUnsent) {
    OpenSellFormWithAGroup();
    game.TypeInto("SellSeting/NameText", "Steps");
    game.TypeInto("SellSeting/DescText", "Three reed steps");
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("SellSeting")) << "the form is a dialog, which Escape cancels";
    EXPECT_TRUE(game.IsShown("PlayerShopPanel"));
    EXPECT_FALSE(game.IsShown("Alert"));
    // The guest's own goods on sale, as the server lists them. An empty list means that no upload
    // was sent.
    EXPECT_TRUE(Post(GuestSession(), 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().empty());
}

// First a price of -5 is refused before anything is sent. Then an upload is started and its form
// closed and opened again while the answer is on its way. The answer must list the goods as they
// were sent, and leave the new form alone.
TEST_F(ShopClient, TheSellFormRefusesANegativePriceAndListsWhatWasSentEvenIfClosed) {
    OpenSellFormWithAGroup();
    // The spaces are there on purpose: the goods must be listed as "Steps".
    game.TypeInto("SellSeting/NameText", "  Steps  ");
    game.TypeInto("SellSeting/PriceText", "-5");
    game.Click("SellSeting/Actions/OkBtn");
    EXPECT_TRUE(ShowsTerm(PlayerShopSellSetting::kNegativePrice));
    game.Click("Alert/ReturnBtn");
    EXPECT_TRUE(Post(GuestSession(), 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().empty());

    // Closing the form while the upload is on its way empties it, but not the goods that were sent.
    const auto form = game.Find("SellSeting")->GetComponent<PlayerShopSellSetting>();
    // Kept now, because closing the form empties the selection, and the listed row is compared
    // with it later.
    const std::string picture = form->Selected().at(0)->Thumb;
    // An empty price is not an error but a price of 0, as the server's entry shows at the end.
    game.TypeInto("SellSeting/PriceText", "");
    game.Click("SellSeting/Actions/OkBtn");
    form->OnClose();
    // A new form, opened before the answer comes, is the new form's alone.
    form->Show();
    // A mark on the new form: if the late answer cleared or closed it, this name would be gone.
    form->NameText->SetText("Next");
    // The new form is ready for use, although the earlier upload has not been answered.
    EXPECT_TRUE(form->OkBtn->IsInteractable() && !form->uploading->IsActiveSelf());
    const auto mine = game.Find("MinePage")->GetComponent<MyShopList>();
    game.WaitUntil("the goods are listed", [&] { return mine->ItemCount() == 1; });
    // The goods are listed by now. The extra time would let a late change to the new form show
    // itself.
    game.Run(0.5);
    EXPECT_TRUE(form->Owner()->IsActiveSelf());
    EXPECT_EQ(form->NameText->GetText(), "Next");
    const auto row = game.Find("MinePage/Content")->GetComponentInChildren<MyShopItem>();
    EXPECT_EQ(row->GetData()->Name, "Steps");
    EXPECT_EQ(row->GetData()->Thumb, picture);
    EXPECT_TRUE(row->Icon->GetSprite());
    EXPECT_EQ(Post(GuestSession(), 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().at(0)["price"], 0);
}

// The stored library may hold groups that today's rules no longer allow. The form must check a
// group when it is to be sold, say what is over, and send nothing.
TEST_F(ShopClient, TheSellFormDoesNotOfferAGroupKeptBeforeThePresentBounds) {
    // Each of the library's groups with a member saying more than its panel now writes, as a version with
    // wider bounds kept it.
    const auto library = Storage().GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    // Changed in all of the library's groups, so it does not matter which one the helper picks.
    // The text is one character wider than kLinesWidth.
    for (const Ptr<GroupBlockUserDataItem>& group : library->GroupItemList)
        group->BlockList.push_back(
            {90, Json(Json::Members{{"SrcId", 90},
                                    {"BlockText", std::string(TextBlockData::kLinesWidth + 1, 'a')}})
                     .Dump()});
    Storage().SaveUserData(LocalStorageFileName::GroupBlockDataFile, library);
    OpenSellFormWithAGroup();
    game.TypeInto("SellSeting/NameText", "Steps");
    game.Click("SellSeting/Actions/OkBtn");
    // The expected message is built from the same reason and values that the check should report,
    // so the test does not repeat its wording.
    const WhatIsOver over{WhatIsOver::Reason::TextBlockWords,
                          {"kind", "90", "letters", std::to_string(TextBlockData::kLinesWidth)}};
    EXPECT_TRUE(
        game.ShowsText(engine::Localization::Translate("player_shop_goods_over", {"what", over.InWords()})));
    game.Click("Alert/ReturnBtn");
    // Time for a request to reach the server, had one been sent.
    game.Run(1);
    EXPECT_TRUE(Post(GuestSession(), 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().empty());
}

// A limit may be broken by the sum where no part breaks it. The groups are checked one by one here
// and pass, then chosen together, and the form must refuse them before sending. The refusal is
// read in two languages in a row without leaving the form.
TEST_F(ShopClient, TheSellFormWeighsTheGroupsTogetherAsTheServerDoesAndSaysWhatIsOverInEachLanguage) {
    // Twenty groups that a level takes each alone, which together unpack to more than goods hold: stones
    // that each hold as much text as an object may, in a member that no kind reads.
    const LevelLimits limits = LevelLimits::OfTheGame();
    const auto library = Storage().GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    library->GroupItemList.clear();
    // The 100 bytes left free make room for the object's other members, which count towards the
    // same limit.
    const std::string pad(LevelLimits::kTextBytesOfAnObject - 100, 'a');
    for (int group = 0; group < 20; ++group) {
        const auto kept = Make<GroupBlockUserDataItem>();
        kept->Thumb = fmt::format("{}.qvt", group);
        // Seven stones at x from 0.5 to 6.5, each in a place of its own. Over twenty groups that
        // makes 140 objects, each with nearly as much text as one may hold.
        for (int stone = 0; stone < 7; ++stone)
            kept->BlockList.push_back(
                {1, Json(Json::Members{{"SrcId", 1},
                                       {"Position", Json::Members{{"x", stone + 0.5}, {"y", 2.5}, {"z", 0}}},
                                       {"Pad", pad}})
                        .Dump()});
        // CheckGroup gives back what is over, and nothing for a group within the limits, so false
        // is the good answer.
        ASSERT_FALSE(CheckGroup(kept->BlockList, limits)) << "a level takes each group";
        library->GroupItemList.push_back(kept);
    }
    Storage().SaveUserData(LocalStorageFileName::GroupBlockDataFile, library);
    OpenShop();
    game.Click("MineTab");
    game.Click("MinePage/AddBtn");
    game.Click("SellLib/AddItemBtn");
    // Twenty is also the most that the picker lets a player choose, so all of the tiles stay on.
    for (const auto& tile : game.Find("AddLibView")->GetComponent<PlayerShopSellLib>()->Tiles())
        tile->toggle->SetIsOn(true);
    game.Click("AddLibView/OkBtn");
    game.TypeInto("SellSeting/NameText", "Heavy steps");
    // The message names both the size of a package and the number of elements in it, as either may
    // be what is passed.
    const WhatIsOver together{WhatIsOver::Reason::GoodsTooLarge,
                              {"size", WhatIsOver::SizeOf(player_shop::kLargestPackage), "most",
                               std::to_string(LevelLimits::kRecord.elements)}};
    for (const char* language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language);
        // Set before OK is clicked, as the message takes its words when it is made.
        engine::Localization::SetLanguage(language);
        game.Click("SellSeting/Actions/OkBtn");
        const std::string words =
            engine::Localization::Translate("player_shop_goods_over", {"what", together.InWords()});
        EXPECT_TRUE(game.ShowsText(words)) << words;
        // Back closes the message alone, and the form keeps what the seller chose.
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("Alert"));
        EXPECT_TRUE(game.IsShown("SellSeting"));
        // All twenty groups are still chosen, which the second round relies on: it presses OK
        // again without choosing anew.
        EXPECT_EQ(game.Find("SellSeting")->GetComponent<PlayerShopSellSetting>()->Selected().Count(), 20);
    }
    engine::Localization::SetLanguage("en");
    game.Run(1);
    EXPECT_TRUE(Post(GuestSession(), 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().empty())
        << "nothing was sent";
}

// Feeds the form with replies of the wrong shape or range: text or an object for an id, an id past
// 32 bits, a code far too large, and an array in place of an object. Each must end in a message
// and leave the form open for another try, with no row added to the seller's list.
TEST_F(ShopClient, TheSellFormTakesAnAnswerThatCannotBeReadAsAFailedUpload) {
    OpenSellFormWithAGroup();
    game.TypeInto("SellSeting/NameText", "Steps");
    ScriptedServer other;
    // Only uploads go to the scripted server. The rest of the shop keeps talking to the local one.
    GameConfigData::SetUploadFileServer(other.Origin() + "/demo/");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"errCode": 0, "resId": "many"})", "player_shop_upload_failed"},
        {R"({"errCode": 0, "resId": {"id": 1}})", "player_shop_upload_failed"},
        // Buying names goods in 32 bits, so this id could never be bought.
        {R"({"errCode": 0, "resId": 4294967296})", "player_shop_upload_failed"},
        {R"({"errCode": 1e30})", "player_shop_upload_failed"},
        // A code that is not a whole number stands for a full stall.
        {"[1]", "player_shop_stack_has_reached_limit"},
    };
    for (const auto& [reply, term] : cases) {
        // Each case puts its reply on the same path, which includes the guest's session, as the
        // form sends it there.
        other.Reply(std::string(PlayerShopSellSetting::kUploadPath) + ";jsessionid=" + GuestSession(), reply);
        game.Click("SellSeting/Actions/OkBtn");
        WaitForTerm(term);
        // The message is closed before the next case, since four of the five cases wait for the
        // same term.
        game.Click("Alert/ReturnBtn");
        EXPECT_TRUE(game.IsShown("SellSeting")) << reply;
    }
    EXPECT_EQ(game.Find("MinePage")->GetComponent<MyShopList>()->ItemCount(), 0);
}

// A refusal names its reason as a term with values, not as a sentence, so the game can say it in
// the player's language. The kind arrives as the number 620 and must be shown by its name.
TEST_F(ShopClient, GoodsThatTheServerRefusesSayWhyInEachLanguage) {
    OpenSellFormWithAGroup();
    game.TypeInto("SellSeting/NameText", "Steps");
    ScriptedServer other;
    GameConfigData::SetUploadFileServer(other.Origin() + "/demo/");
    // The code comes as text here, not as a number, and must be understood all the same.
    other.Reply(std::string(PlayerShopSellSetting::kUploadPath) + ";jsessionid=" + GuestSession(),
                R"({"errCode": "-99998", "reason": {"term": "level_over_kind_count", "values": {"count": "50",
                    "kind": "620"}}})");
    // The braces are filled with the object's name in the loop below. The Chinese wording holds a
    // word joiner between two characters, because the shown text has one there.
    const std::pair<const char*, const char*> said[] = {
        {"en", "The reason: more than 50 objects of the kind “{}”, counting those in groups."},
        {"zh-Hans", "（原\u2060因：“{}”超过 50"}};
    for (const auto& [language, wording] : said) {
        engine::Localization::SetLanguage(language);
        // Built after the language is set, because the name of the object is translated too. The
        // wording is not known at compile time, which is why fmt needs runtime here.
        const std::string words = fmt::format(fmt::runtime(wording), SourceName(620));
        game.Click("SellSeting/Actions/OkBtn");
        game.WaitForText(engine::Localization::Translate("net_error_bad_file"));
        EXPECT_TRUE(game.ShowsText(words)) << game.Find("Alert")->GetComponent<Alert>()->Message->GetText();
        game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_goods_refused_{}.png", language)));
        // Escape takes away the message but not the form, so the next language can press the same
        // button again.
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("Alert")) << language;
        EXPECT_TRUE(game.IsShown("SellSeting")) << language;
    }
    engine::Localization::SetLanguage("en");
}

TEST_F(ShopClient, OkPressedTwiceBeforeTheAnswerListsTheGoodsOnce) {
    OpenSellFormWithAGroup();
    game.TypeInto("SellSeting/NameText", "Steps");
    const auto form = game.Find("SellSeting")->GetComponent<PlayerShopSellSetting>();
    // The handler is called twice in a row with no frame between. Thus the second call comes
    // before an answer could be handled, and it does not pass through the button's own state, so
    // the form itself has to ignore it.
    form->OkBtn->onClick();
    form->OkBtn->onClick();
    EXPECT_FALSE(form->OkBtn->IsInteractable());
    EXPECT_TRUE(form->uploading->IsActiveSelf()) << "the wait shows";
    // From here the button and the wait sign must be back as they were, which the last two lines
    // check.
    WaitForTerm("player_shop_upload_success");
    game.Run(1);
    // One entry at the server, so the second press sent nothing, or at least nothing that was
    // listed.
    EXPECT_EQ(Post(GuestSession(), 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().size(), 1u);
    EXPECT_TRUE(form->OkBtn->IsInteractable());
    EXPECT_FALSE(form->uploading->IsActiveSelf());
}

// A shop can end before it was ever shown, either by the player's return or for want of a network.
// In both cases the start menu must be there again, and an answer that comes late must not bring
// the shop back.
TEST_F(ShopClient, AShopThatClosesBeforeItsListsOrForWantOfANetworkGivesTheMenuBack) {
    game.Click("DealBtn");
    // The second list is still on its way.
    game.Find("PlayerShopPanel")->GetComponent<PlayerShopPanel>()->OnReturn();
    // Long enough for the list that was still on its way to arrive at a closed shop.
    game.Run(2);
    EXPECT_FALSE(game.IsShown("PlayerShopPanel"));
    EXPECT_TRUE(game.IsShown("StartGamePanel"));

    // The simulated state holds for the whole process until it is lifted below with nullopt.
    engine::Network::Simulate(engine::Reach::None);
    game.Click("DealBtn");
    EXPECT_TRUE(ShowsTerm("net_connect_error"));
    game.Click("Alert/ReturnBtn");
    engine::Network::Simulate(std::nullopt);
    EXPECT_FALSE(game.IsShown("PlayerShopPanel"));
    EXPECT_TRUE(game.IsShown("StartGamePanel"));
}

// Sellers may send pictures far larger than a card. The picture of 2048 by 1024 must be reduced to
// the size at which it is drawn. That of 8192 by 8192, which would take 268,435,456 bytes at four
// a pixel, must be turned down from its head alone. Neither may be read a second time when the
// shop is opened again.
TEST_F(ShopClient, AnIconIsReadOnceAsideAtItsCardsSizeAndOnePastALevelsPictureShowsThePlaceholder) {
    // This server takes any picture that the decoder reads, as a hostile one would.
    const auto icons = [](engine::Vec2i size) {
        const Bytes picture = engine::Picture(size, {40, 160, 90, 255}).EncodePng();
        return fmt::format(R"([{{"Item1": "{}x{}.qvt", "Item2": "{}"}}])", size.x, size.y,
                           engine::Base64::Encode(picture));
    };
    const std::int64_t within = Sell(R"([{"BlockList": [], "Thumb": "within.qvt"}])", icons({2048, 1024}));
    const std::int64_t past = Sell(R"([{"BlockList": [], "Thumb": "past.qvt"}])", icons({8192, 8192}));
    ASSERT_NE(past, 0);
    ASSERT_NE(within, 0);

    const Ptr<engine::Sprite> placeholder = ResourceModule::GetInternallySprite("thumbs/player_shop/goods");
    OpenShop();
    const Ref<PlayerShopItem> shown = RowOf(within), refused = RowOf(past);
    // The row starts with the placeholder, so another sprite means that the picture has been read.
    game.WaitUntil("the icon is read", [&] { return shown->Icon->GetSprite() != placeholder; });
    // Some frames more, so that the refused picture would have had its turn as well.
    game.Frames(10);
    EXPECT_EQ(refused->Icon->GetSprite(), placeholder);
    const Ptr<engine::Texture> texture = shown->Icon->GetSprite()->texture;
    const Vec2 drawn = engine::RectTransform::Of(*shown->Icon->Owner())->ScreenRect().Size();
    // The drawn size is rounded up, with one pixel to spare for rounding while scaling.
    EXPECT_LE(texture->Width(), std::ceil(drawn.x) + 1);
    EXPECT_LE(texture->Height(), std::ceil(drawn.y) + 1);
    EXPECT_NEAR(static_cast<float>(texture->Width()) / texture->Height(), 2, 0.02) << "its proportions kept";
    // Four bytes a pixel of the reduced picture. At its full size it would keep 8,388,608 bytes.
    EXPECT_EQ(texture->PixelBytesKept(), std::size_t{4} * texture->Width() * texture->Height());
    // The count belongs to the cached file of the goods' picture, so the two goods are counted
    // apart.
    const auto reads = [&](std::int64_t id) {
        return SentPictures::Reads(
            *player_shop::CachePath(RowOf(id)->GetData()->Thumb + FileExtension::PLAYER_SHOP_THUMB));
    };
    EXPECT_EQ(reads(within), 1);
    EXPECT_EQ(reads(past), 1) << "its head alone";

    // Seen again, neither is read again.
    game.Click("PlayerShopPanel/CloseBtn");
    OpenShop();
    game.WaitFor("AllPage/Content/" + std::to_string(within));
    // Shown once its row is laid out in view.
    game.WaitUntil("the icon is shown", [&] { return RowOf(within)->Icon->GetSprite() != placeholder; });
    game.Frames(10);
    // The very same texture object as before, not an equal one made anew.
    EXPECT_EQ(RowOf(within)->Icon->GetSprite()->texture, texture);
    EXPECT_EQ(RowOf(past)->Icon->GetSprite(), placeholder);
    EXPECT_EQ(reads(within), 1);
    EXPECT_EQ(reads(past), 1);
}

/// The player shop's files of the picture cache, by name.
List<std::string> CachedFiles() {
    List<std::string> names;
    // The name "x" is of no account: it only yields a path whose parent is the cache folder.
    const auto folder = std::filesystem::path(*GameConfigData::GetImageCacheFolerPath("x")).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (const std::string name = file.path().filename().string();
            name.ends_with(FileExtension::PLAYER_SHOP_THUMB) ||
            name.ends_with(FileExtension::PLAYER_SHOP_LIB_THUMB))
            names.push_back(name);
    // A directory is listed in no particular order, and the tests compare the names in sequence.
    std::ranges::sort(names);
    return names;
}

// While browsing, the cache should hold the bundle and the one picture that the row shows. The
// other pictures become files of their own only when the detail view shows them. A purchase,
// however, must store the icon of each group, whether or not it was ever seen.
TEST_F(ShopClient, BrowsingKeepsApartOnlyThePicturesThatItShowsAndABuyerKeepsEveryGroupsIcon) {
    // The shades 0, 60 and 120 make the three pictures differ, so an icon stored under the wrong
    // group's name would be noticed.
    const auto picture = [](std::uint8_t shade) {
        return engine::Picture({8, 8}, {shade, 90, 40, 255}).EncodePng();
    };
    std::string groups = "[", icons = "[";
    for (int i = 0; i < 3; ++i) {
        groups += fmt::format(R"({}{{"BlockList": [], "Thumb": "g{}.qvt"}})", i ? "," : "", i);
        icons += fmt::format(R"({}{{"Item1": "g{}.qvt", "Item2": "{}"}})", i ? "," : "", i,
                             engine::Base64::Encode(picture(static_cast<std::uint8_t>(60 * i))));
    }
    const std::int64_t id = Sell(groups + "]", icons + "]");
    OpenShop();
    const Ref<PlayerShopItem> row = RowOf(id);
    game.WaitUntil("the pictures arrive", [&] { return row->icons && row->icons->Count() == 3; });
    // Both cached files take their names from the goods' own Thumb, with one ending for the bundle
    // and one for the row's picture.
    const std::string goods = row->GetData()->Thumb;
    EXPECT_THAT(CachedFiles(), testing::ElementsAre(goods + FileExtension::PLAYER_SHOP_LIB_THUMB,
                                                    goods + FileExtension::PLAYER_SHOP_THUMB))
        << "the bundle, and the one picture that the row shows";

    // The detail view shows every picture.
    ClickWidget(row);
    game.WaitFor("detailView/detailRoot");
    game.Frames(5);
    // The first group's picture is not asked for here, since the row's file already shows it.
    EXPECT_THAT(CachedFiles(),
                testing::IsSupersetOf({"g1.qvt" + std::string(FileExtension::PLAYER_SHOP_THUMB),
                                       "g2.qvt" + std::string(FileExtension::PLAYER_SHOP_THUMB)}));
    game.Click("detailView/CloseBtn");

    // Bought from a fresh list, which shows no more than the row, each group's picture is kept.
    for (const std::string& name : {"g1.qvt", "g2.qvt"})
        std::filesystem::remove(*player_shop::CachePath(name + FileExtension::PLAYER_SHOP_THUMB));
    // With the files of g1 and g2 deleted, the purchase cannot copy them from the cache and must
    // take the pictures out of the bundle.
    ClickWidget(row->BuyBtn);
    game.Click("Alert/OkBtn");
    WaitForTerm("player_shop_downloaded");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(engine::Files::Read(Storage().GetUserImagePath(fmt::format("g{}.qvt", i))),
                  picture(static_cast<std::uint8_t>(60 * i)))
            << i;
}

// The second icon is null in the bundle. It still counts as an icon of the goods, so the preview
// keeps its place, but there is no picture to show. The tile and the large view must both fall
// back to the placeholder.
TEST_F(ShopClient, APreviewThatTheSellerSentNoPictureOfShowsThePlaceholder) {
    const std::int64_t id = Sell(
        R"([{"BlockList": [], "Thumb": "shown.qvt"}, {"BlockList": [], "Thumb": "none.qvt"}])",
        fmt::format(R"([{{"Item1": "shown.qvt", "Item2": "{}"}}, {{"Item1": "none.qvt", "Item2": null}}])",
                    engine::Base64::Encode(Pixel())));
    OpenShop();
    const Ref<PlayerShopItem> row = RowOf(id);
    game.WaitUntil("the pictures arrive", [&] { return row->icons && row->icons->Count() == 2; });
    ClickWidget(row);
    game.WaitFor("detailView/detailRoot");
    game.Frames(5);
    List<Ref<PlayerShopDetailItem>> previews;
    // Only active tiles are previews of these goods, so inactive ones are left out of the count.
    for (const auto& preview :
         game.Find("detailView/detailRoot")->GetComponentsInChildren<PlayerShopDetailItem>())
        if (preview->Owner()->IsActiveSelf()) previews.push_back(preview);
    ASSERT_EQ(previews.Count(), 2);
    EXPECT_TRUE(previews[1]->Thumb->Owner()->IsActiveInHierarchy()) << "no empty tile";
    EXPECT_EQ(previews[1]->Thumb->GetSprite(), GoodsPlaceholder());
    // The first preview has a picture, which shows that the fallback is decided tile by tile.
    EXPECT_NE(previews[0]->Thumb->GetSprite(), nullptr);
    ClickWidget(previews[1]->toggle);
    EXPECT_EQ(game.Find("detailView")->GetComponent<PlayerShopItemDetail>()->Thumb->GetSprite(),
              GoodsPlaceholder())
        << "chosen, the large view shows it too";
    // Escape closes the detail view only. The page under it stays.
    game.Press(engine::Key::Escape);
    game.Frames(5);
    EXPECT_FALSE(game.IsShown("detailView"));
    EXPECT_TRUE(game.IsShown("PlayerShopPanel/AllPage"));
}

// Follows the count of reads of one bundle through its life: 0 while the fetched bundle is still
// at hand, 1 after a restart however often the page is shown, and still 1 after the detail view
// has drawn its previews from it.
TEST_F(ShopClient, ARowReadsItsGoodsCachedBundleOnceHoweverOftenItIsShown) {
    const std::int64_t id = SellGroupsWithIcons("c", 3);
    // Its row once the page lists it and it holds the goods' pictures.
    const auto read = [&] {
        const Ref<SceneObject> row = game.Find("AllPage/Content/" + std::to_string(id));
        return row && row->GetComponent<PlayerShopItem>()->icons &&
               row->GetComponent<PlayerShopItem>()->icons->Count() == 3;
    };
    OpenShop();
    game.WaitUntil("the pictures arrive", read);
    const std::string goods = RowOf(id)->GetData()->Thumb;
    EXPECT_EQ(player_shop::IconBundles::Reads(goods), 0) << "kept as it was fetched";

    // After a restart the cache holds the bundle, which each showing of the page would otherwise read.
    game.Restart().EnterAsGuest();
    for (int opening = 0; opening < 3; ++opening) {
        // A shop opened again shows its goods once both of its lists are in, so that the second does not
        // list the rows again under the player's hand.
        game.Click("DealBtn");
        // Checked right after the click, before an answer of the server could be handled.
        EXPECT_FALSE(game.IsShown("PlayerShopPanel/AllPage")) << "before its lists";
        game.WaitUntil("the pictures are read", read);
        // The amount is right as soon as the icons are there, at the second and third opening too.
        EXPECT_EQ(RowOf(id)->AmountText->GetText(), "3 groups");
        game.Click("PlayerShopPanel/CloseBtn");
    }
    // Three openings, one read: the later two were served from memory.
    EXPECT_EQ(player_shop::IconBundles::Reads(goods), 1);

    // The detail view shows each of its pictures from what was read.
    OpenShop();
    game.WaitUntil("the pictures are read", read);
    game.ClickAt(engine::RectTransform::Of(*RowOf(id)->Owner())->ScreenRect().Center());
    game.WaitFor("detailView/detailRoot");
    game.Frames(5);
    // Counts active tiles with a sprite, so a tile left empty would bring the sum below 3.
    int previews = 0;
    for (const auto& preview :
         game.Find("detailView/detailRoot")->GetComponentsInChildren<PlayerShopDetailItem>())
        previews += preview->Owner()->IsActiveSelf() && preview->Thumb->GetSprite() != nullptr;
    EXPECT_EQ(previews, 3);
    EXPECT_EQ(player_shop::IconBundles::Reads(goods), 1);
}

// The detail view is opened while the row still has no icons. It must fill itself when they come,
// without being closed and opened again.
TEST_F(ShopClient, TheDetailViewOpenedBeforeTheGoodsPicturesArriveShowsThemAsTheyCome) {
    const std::int64_t id = SellGroupsWithIcons("e", 3);
    OpenShop();
    game.WaitFor("AllPage/Content/" + std::to_string(id));
    const Ref<PlayerShopItem> row = RowOf(id);
    // A precondition: had the pictures arrived already, the test would pass without showing
    // anything.
    ASSERT_FALSE(row->icons) << "the pictures are still on their way";
    // A bare click and not ClickWidget, which would let a frame pass first and with it perhaps the
    // pictures.
    game.ClickAt(engine::RectTransform::Of(*row->Owner())->ScreenRect().Center());
    game.WaitFor("detailView/detailRoot");
    game.WaitUntil("the pictures arrive", [&] { return RowOf(id)->icons && RowOf(id)->icons->Count() == 3; });
    game.Frames(5);
    int previews = 0;
    for (const auto& preview :
         game.Find("detailView/detailRoot")->GetComponentsInChildren<PlayerShopDetailItem>())
        previews += preview->Owner()->IsActiveSelf();
    EXPECT_EQ(previews, 3);
}

// Calls StoreThumb on a made-up item and a bundle placed in the cache by hand, so no server has a
// say. Of three icons, one is good, one claims a huge size and one is no picture at all. Only the
// good one may reach the image folder, and the other two must not stop it.
TEST_F(ShopClient, ABuyerKeepsOnlyTheIconsThatTheGameShows) {
    // As a server may hand them from before the present bounds: it does not read them again at a purchase.
    Bytes past = Pixel();
    // In a PNG the width starts at byte 16 and the height at byte 20, each as four bytes with the
    // highest first. Pixel has 00 00 00 01 there, and a second byte of 0x20 turns it into
    // 0x00200001.
    for (const int at : {16, 20}) past[at + 1] = 0x20; // A head that claims 2,097,153 pixels a side.
    const List<std::pair<std::string, Bytes>> sent{
        {"within.qvt", Pixel()}, {"past.qvt", past}, {"damaged.qvt", Bytes(64, 7)}};
    std::string bundle = "[";
    const auto item = Make<PlayerShopUserDataItem>();
    item->Id = 9;
    item->Thumb = "player_shop_9.qvt";
    for (const auto& [name, bytes] : sent) {
        // The bundle starts as a lone bracket, so a length above 1 means that an entry stands
        // before this one and a comma is due.
        bundle += fmt::format(R"({}{{"Item1": "{}", "Item2": "{}"}})", bundle.size() > 1 ? "," : "", name,
                              engine::Base64::Encode(bytes));
        // The group's Thumb equals the icon's Item1, so a missing file below is due to its picture
        // and not to a name that was never matched.
        item->Groups.emplace_back(Make<PlayerShopBlockGroupsData>())->Thumb = name;
    }
    bundle += "]";
    // The bundle goes by the item's Thumb without its ending, and with that of bundles instead.
    ASSERT_TRUE(player_shop::WriteCache("player_shop_9" + std::string(FileExtension::PLAYER_SHOP_LIB_THUMB),
                                        engine::AsBytes(bundle)));
    PlayerShopDownloader::StoreThumb(*item);
    EXPECT_EQ(engine::Files::Read(Storage().GetUserImagePath("within.qvt")), Pixel());
    EXPECT_FALSE(engine::Files::Exists(Storage().GetUserImagePath("past.qvt")));
    EXPECT_FALSE(engine::Files::Exists(Storage().GetUserImagePath("damaged.qvt")));
}

// The shop is closed while the Bought tab is open. The second opening must start on the page of
// all goods again, and the Bought tab must still work.
TEST_F(ShopClient, TheTabsShowTheirPagesAtEveryOpening) {
    const std::int64_t id = Sell("[]", "[]");
    // Bought by a direct request in the guest's name, so the server lists the goods as bought
    // without a purchase in the panel.
    Post(GuestSession(), 10401, fmt::format(R"({{"resId": {}}})", id));
    for (int opening = 0; opening < 2; ++opening) {
        OpenShop();
        EXPECT_TRUE(game.IsShown("AllPage/Content/" + std::to_string(id)));
        game.Click("BoughtTab");
        game.WaitFor("BoughtPage/Content/" + std::to_string(id));
        EXPECT_FALSE(game.IsShown("AllPage"));
        game.Click("PlayerShopPanel/CloseBtn");
    }
}

// A scroll position must not survive from one showing to the next. The vertical position is 1 at
// the top and 0 at the bottom, so the test scrolls to the end, leaves the page in one of two ways,
// and expects to be near 1 when it is back.
TEST_F(ShopClient, APageShowsItsFirstRowsAtEveryOpeningWhereverTheLastWasLeft) {
    std::int64_t last = 0;
    // Ten rows are more than the view holds, without which there would be nothing to scroll.
    for (int i = 0; i < 10; ++i) last = Sell("[]", "[]");
    const auto list = [&] {
        return game.Find("AllPage/Content")->GetComponentInParent<engine::ScrollView>();
    };
    // Left by closing the shop and opening it again, and by another tab and back.
    for (const bool reopened : {true, false}) {
        OpenShop();
        game.WaitFor("AllPage/Content/" + std::to_string(last));
        list()->SetNormalizedPosition({0, 0});
        game.Frames();
        ASSERT_LT(list()->VerticalPosition(), 0.5f) << "the list reaches past its view";
        if (reopened) {
            game.Click("PlayerShopPanel/CloseBtn");
            OpenShop();
        } else {
            game.Click("BoughtTab");
            game.Click("AllTab");
        }
        // Wait for the rows first, as the position means little while the list is still empty.
        game.WaitFor("AllPage/Content/" + std::to_string(last));
        game.Frames();
        EXPECT_GT(list()->VerticalPosition(), 0.99f) << (reopened ? "opened again" : "shown again");
        game.Click("PlayerShopPanel/CloseBtn");
    }
}

// The limit of twenty is kept by the picker, the form and the strip together. The test tries to
// choose 21, then takes one out through the strip, and looks whether the picker shows that choice
// when it is opened again.
TEST_F(ShopClient, ThePickerHoldsTwentyGroupsAndTheStripTakesThemOut) {
    const auto library = Storage().GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    // The right side of an assignment is evaluated first, so a new group is named by the count
    // before it is added. With 3 groups present the next is 3.qvt.
    while (library->GroupItemList.Count() < 21)
        library->GroupItemList.emplace_back(Make<GroupBlockUserDataItem>())->Thumb =
            fmt::format("{}.qvt", library->GroupItemList.Count());
    Storage().SaveUserData(LocalStorageFileName::GroupBlockDataFile, library);
    OpenShop();
    game.Click("MineTab");
    game.Click("MinePage/AddBtn");
    game.Click("SellLib/AddItemBtn");
    const auto picker = game.Find("AddLibView")->GetComponent<PlayerShopSellLib>();
    const List<Ref<PlayerShopSellLibItem>> tiles = picker->Tiles();
    ASSERT_EQ(tiles.Count(), 21);
    // Switched on in order, so the first twenty fill the selection and the last falls back to off.
    for (const Ref<PlayerShopSellLibItem>& tile : tiles) tile->toggle->SetIsOn(true);
    EXPECT_EQ(picker->Selection().Count(), 20);
    EXPECT_FALSE(tiles.back()->toggle->IsOn());
    EXPECT_EQ(picker->numText->GetText(), "20/20");
    game.Click("AddLibView/OkBtn");
    const auto form = game.Find("SellSeting")->GetComponent<PlayerShopSellSetting>();
    EXPECT_EQ(form->Selected().Count(), 20);
    // With twenty chosen the strip has no room, so its add button hides. It returns below at 19.
    EXPECT_FALSE(game.IsShown("SellLib/AddItemBtn"));

    const auto strip = game.Find("SellLib")->GetComponent<PlayerShopLibView>();
    ClickWidget(game.Find("SellLib/ItemContent")->GetComponentInChildren<PlayerShopSellLibItem>()->DelBtn);
    EXPECT_EQ(form->Selected().Count(), 19);
    EXPECT_EQ(strip->TileCount(), 19);
    EXPECT_TRUE(strip->AddItemBtn->Owner()->IsActiveSelf());
    // Called directly to open the picker once more. It keeps its tiles, and only their toggles
    // follow the form's selection: the first is off now, the second still on.
    strip->OnAddItemBtn();
    EXPECT_EQ(picker->Tiles(), tiles);
    EXPECT_FALSE(tiles.front()->toggle->IsOn());
    EXPECT_TRUE(tiles[1]->toggle->IsOn());
}

// Adds two official packs to the shared table: 550001 points to a page of the palette and costs 8
// diamonds, 550002 has no page and costs 96000. The page decides whether a count of objects is
// shown, and the diamond price is the one used although a coin price is set too.
TEST_F(ShopClient, AnOfficialPackShowsItsPalettePageAndItsDiamondPrice) {
    // The table belongs to the whole process, not to this test, so the two rows are taken off
    // again in the last line.
    const auto table = DataConfigManager::GetInstance()->GetConfigData<OfficialGoodsConfig>(
        ConfigDataName::OfficialShopGoods);
    const auto pages = DataConfigManager::GetInstance()->GetEditSourcePageListData();
    const int pageId = pages->GetPageNumList().at(0);
    for (const int package : {pageId, -1}) {
        const auto goods = Make<OfficialGoods>();
        goods->GoodsId = package == -1 ? 550002 : 550001;
        goods->ItemName = "Marsh pack";
        goods->CoinPrice = 100;
        goods->DiamondPrice = package == -1 ? 96000 : 8;
        goods->packageID = package;
        table->AddItem(goods);
    }
    OpenShop();
    game.Click("OfficialTab");
    const auto rows = game.Find("OfficialPage/Content")->GetComponentsInChildren<OfficialShopItem>();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0]->GetData()->BuyType, CurrencyType::Diamond);
    EXPECT_EQ(rows[0]->Price->GetText(), "8");
    // The count comes from the palette page that the pack names, not from the pack itself.
    EXPECT_EQ(rows[0]->GetResCount(), pages->GetPageData(pageId)->Data.Count());
    EXPECT_TRUE(rows[0]->AmountText->Owner()->Parent()->IsActiveSelf());
    // A packageID of -1 names no page, so the count is hidden along with the element that holds
    // it.
    EXPECT_FALSE(rows[1]->AmountText->Owner()->Parent()->IsActiveSelf());
    // A price and a count are written as a player reads them, in each language: thousands set apart, one
    // group said as one.
    EXPECT_EQ(rows[1]->Price->GetText(), "96,000");
    // The balance above the cards is written as their prices are.
    const auto balances = game.Find("PlayerShopPanel")->GetComponentsInChildren<CurrencyUI>();
    ASSERT_FALSE(balances.empty());
    // The expected text goes through the same Number function that sets the thousands apart for
    // the chosen language.
    EXPECT_EQ(balances[0]->coinText->GetText(), engine::Localization::Number(Coins()));
    EXPECT_GE(Coins(), 1000) << "a balance with thousands to set apart";
    const struct {
        const char* language;
        int count;
        const char* said;
    } counts[] = {{"en", 1, "1 group"},
                  {"en", 2, "2 groups"},
                  {"en", 1200, "1,200 groups"},
                  {"zh-Hans", 1, "1 个块组"},
                  {"zh-Hans", 2, "2 个块组"}};
    for (const auto& [language, count, said] : counts) {
        engine::Localization::SetLanguage(language);
        // Set directly, so one row can show each count without goods of that size. English has a
        // form for one, while Chinese uses the same word for both.
        rows[0]->SetAmountText(count);
        EXPECT_EQ(rows[0]->AmountText->GetText(), said) << language;
    }
    engine::Localization::SetLanguage("en");

    ClickWidget(rows[0]);
    const auto previews = game.Find("detailView/detailRoot")->GetComponentsInChildren<PlayerShopDetailItem>();
    // Entries of the page with a SrcId of 0 have no object to show and get no preview, although
    // the row's count includes them.
    EXPECT_EQ(previews.Count(), std::ranges::count_if(pages->GetPageData(pageId)->Data,
                                                      [](const auto& item) { return item->SrcId != 0; }));
    // The detail view is shared with the sale of groups, and an official pack must offer its buy
    // button and not the OK button.
    EXPECT_TRUE(game.IsShown("detailView/BuyBtn"));
    EXPECT_FALSE(game.IsShown("detailView/OkBtn"));
    // The added packs are the last two entries, so cutting the list by two restores it.
    table->goodsList.resize(table->goodsList.size() - 2);
}

// The chosen tab and the toggles must agree: exactly the chosen one is on. A login puts the store
// back to its first tab, whatever the player had open before.
TEST_F(ShopClient, TheDesktopStoreChoosesItsFirstTabAtEachLogin) {
    const auto store = RequireModule<UIModule>().GetPanelController()->ShowPanel<PCPlayerStorePanel>();
    EXPECT_EQ(store->ChosenTab(), PCPlayerStorePanel::OTHER);
    EXPECT_TRUE(store->Tab(PCPlayerStorePanel::OTHER)->IsOn());
    game.Click("PCPlayerStorePanel/StoreTab3");
    // The tab named StoreTab3 is the one for favourites. Choosing it switches the first one off.
    EXPECT_EQ(store->ChosenTab(), PCPlayerStorePanel::FAVOURITES);
    EXPECT_FALSE(store->Tab(PCPlayerStorePanel::OTHER)->IsOn());
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("收藏")));
    game.SavePng(engine::test::PicturePath("hollowmere_player_shop_store_desktop.png"));
    // Called directly, since the guest is logged in already and no login would follow by itself.
    store->OnLogin();
    EXPECT_EQ(store->ChosenTab(), PCPlayerStorePanel::OTHER);
    EXPECT_FALSE(store->Tab(PCPlayerStorePanel::FAVOURITES)->IsOn());
}

// The panel is made in English and the language changed while it is open. Its tab labels must
// follow without a new panel.
TEST_F(ShopClient, TheDesktopStoresTabsTakeALanguageChosenAfterTheyWereMade) {
    RequireModule<UIModule>().GetPanelController()->ShowPanel<PCPlayerStorePanel>();
    ASSERT_TRUE(game.ShowsText("Player shop"));
    engine::Localization::SetLanguage("zh");
    // One frame in which the texts can take the new language.
    game.Frames();
    for (const char* tab : {"玩家商店", "我的商店", "收藏"}) EXPECT_TRUE(game.ShowsText(tab)) << tab;
    // The old label must be gone as well, not merely joined by the new one.
    EXPECT_FALSE(game.ShowsText("Player shop"));
    game.SavePng(engine::test::PicturePath("hollowmere_player_shop_store_desktop_zh.png"));
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("PCPlayerStorePanel"));
    // Put back for the tests that follow, which look for English texts.
    engine::Localization::SetLanguage("en");
}

} // namespace
} // namespace Script
