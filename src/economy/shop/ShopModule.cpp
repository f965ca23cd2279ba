/*
 * Sends the shop's requests and applies the replies to the bag and the balances. Login asks for
 * the whole bag; bag and purchase replies arrive through the two handlers made in OnInited. Both
 * kinds go through InitBag, and the success event is raised last, so listeners find the module's
 * state already updated.
 */
#include "economy/shop/ShopModule.h"

#include "account/AccountModule.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/text/Unicode.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/OfficialGoodsConfig.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {

namespace unicode = engine::unicode;

void ShopModule::OnInited() {
    bagListHander = Make<NetResponseHandler<ShopItemListCallbackMessage>>(CmdId::ShopItemList);
    bagListHander->OnErrorEvent += {this, &ShopModule::OnBagListError};
    bagListHander->OnSuccessEvent += {this, &ShopModule::OnBagList};
    buyHander = Make<NetResponseHandler<ShopRoleBuyCallbackMessage>>(CmdId::ShopRoleBuy);
    buyHander->OnErrorEvent += {this, &ShopModule::OnBuyError};
    buyHander->OnSuccessEvent += {this, &ShopModule::OnBuy};
    RequireModule<AccountModule>().LoginSuccessedEvent += {this, &ShopModule::OnLogin};
}

void ShopModule::GetBagItems(int type) {
    auto request = Make<ShopItemList>();
    request->type = type;
    NetManager::GetInstance()->SendCmdRequest(request);
    // Removing before adding leaves one subscription when several requests are made in a row. The
    // reply, an error or a failed send ends it.
    StopWatchingSends();
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &ShopModule::OnNetworkSendError};
}

void ShopModule::StopWatchingSends() {
    NetManager::GetInstance()->NetworkSendErrorEvent -= {this, &ShopModule::OnNetworkSendError};
}

void ShopModule::OnNetworkSendError() {
    StopWatchingSends();
    Alert::ShowWithKey(NetManager::GetInstance()->SendErrorTerm(), AlertShowType::OK_Cancel);
}

void ShopModule::OnBagList(Ptr<ShopItemListCallbackMessage> message) {
    StopWatchingSends();
    // The watching has already ended here, but without a message the bag stays as it was and no
    // event is raised.
    if (!message) return;
    InitBag(message->type, message->equips);
    OnBagListSuccess(message);
}

void ShopModule::OnBagListError(int code, const std::string& message) {
    StopWatchingSends();
    PromptText::ShowWithKey(NetError::GetErrorMessageKey(code, message), PromptTextPosition::Up, 1.5f);
}

void ShopModule::OnBuy(Ptr<ShopRoleBuyCallbackMessage> message) {
    if (!message) return;
    CurrencyModule& currencies = RequireModule<CurrencyModule>();
    currencies.SetCurrency(CurrencyType::Diamond, message->cash);
    currencies.SetCurrency(CurrencyType::Coin, message->money);
    // Any type but 0 merges, so -1 keeps what is already in the bag.
    InitBag(-1, message->equips);
    OnBuySuccess(message);
}

// With 510001 in the bag, "510001,520011" of type -1 leaves 510001, 520011, since AddBagItem skips
// what is there. The text "520011" of type 0 leaves 520011 alone, and an empty text of type 0
// empties the bag.
void ShopModule::InitBag(int type, const std::string& equips) {
    if (type == 0) allItems.clear();
    for (const int id : ParseEquips(equips)) AddBagItem(id);
}

// From "510001,, x,520011" come 510001 and 520011: the split drops the empty piece, and "x" does
// not parse. Repeated ids are kept here; it is AddBagItem that leaves them out of the bag.
List<int> ShopModule::ParseEquips(std::string_view equips) {
    List<int> ids;
    for (const std::string& piece : unicode::Split(equips, ",", unicode::Empties::Drop))
        if (const std::optional<int> id = unicode::ParseInt(unicode::Trim(piece))) ids.push_back(*id);
    return ids;
}

// The table is fetched on the first call and kept. Both ends of the range count, so 550000 and
// 559999 are looked up while 510001 is not. An id without a row is skipped, and two goods with the
// same package list it twice.
List<int> ShopModule::GetOfficialMats() {
    if (!officialGoodsConfig)
        officialGoodsConfig = DataConfigManager::GetInstance()->GetConfigData<OfficialGoodsConfig>(
            ConfigDataName::OfficialShopGoods);
    List<int> packages;
    for (const int id : allItems)
        if (id >= kOfficialFirst && id <= kOfficialLast)
            if (const auto goods = officialGoodsConfig->GetAllItems().ValueOr(id))
                packages.push_back(goods->packageID);
    return packages;
}

// Takes the goods id, not the item id that the bag holds, and sends it as text. The outcome
// arrives later, in OnBuy or OnBuyError.
void ShopModule::BuyItem(std::int64_t goodsId) {
    auto request = Make<ShopRoleBuy>();
    request->idStr = std::to_string(goodsId);
    NetManager::GetInstance()->SendCmdRequest(request);
}

} // namespace Script
