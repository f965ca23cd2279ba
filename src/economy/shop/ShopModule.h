#pragma once

#include "net/messages/ShopMessages.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

template <class T>
class NetResponseHandler;
class OfficialGoodsConfig;

/// Speaks the shop's commands with the server and keeps the bag: the ids of everything the player owns, each
/// once, in the order first received. Roles, clothes and official goods are told apart by their id alone.
class ShopModule : public GameModuleBase {
public:
    static constexpr int kRoleFirst = 510000, kRoleLast = 519999;
    static constexpr int kClothesFirst = 520000, kClothesLast = 529999;
    static constexpr int kOfficialFirst = 550000, kOfficialLast = 559999;

    Ptr<NetResponseHandler<ShopItemListCallbackMessage>> bagListHander;
    /// After a bag reply has been applied.
    Event<Ptr<ShopItemListCallbackMessage>> OnBagListSuccess;
    /// With the code and the server's text.
    Event<int, const std::string&> OnBagListFail;
    Ptr<NetResponseHandler<ShopRoleBuyCallbackMessage>> buyHander;
    /// After the balances and the bag have taken the purchase in.
    Event<Ptr<ShopRoleBuyCallbackMessage>> OnBuySuccess;
    /// With the code and the server's text; nothing has changed.
    Event<int, const std::string&> OnBuyFail;
    List<int> allItems;
    Ptr<OfficialGoodsConfig> officialGoodsConfig;

    void OnLogin() { GetBagItems(0); }
    void GetBagItems(int type);
    /// A bag of type 0 replaces the bag; any other adds what is new.
    void InitBag(int type, const std::string& equips);
    void AddBagItem(int id) {
        if (!allItems.Contains(id)) allItems.push_back(id);
    }
    void RemoveBagItem(int id) { allItems.Remove(id); }
    bool HasBagItem(int id) const { return allItems.Contains(id); }
    /// The material packages that the owned official goods open, once for each goods.
    List<int> GetOfficialMats();
    void BuyItem(std::int64_t goodsId);

    /// The ids of an `equips` text, in order. Pieces that are no whole number are passed over.
    static List<int> ParseEquips(std::string_view equips);
    static bool IsRole(int id) { return id >= kRoleFirst && id <= kRoleLast; }

protected:
    void OnInited() override;

private:
    void OnBagList(Ptr<ShopItemListCallbackMessage> message);
    void OnBagListError(int code, const std::string& message);
    void OnBuy(Ptr<ShopRoleBuyCallbackMessage> message);
    void OnBuyError(int code, const std::string& message) { OnBuyFail(code, message); }
    void StopWatchingSends();
    void OnNetworkSendError();
};

} // namespace Script
