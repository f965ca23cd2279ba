/*
 * Declares the requests and replies of both shops as plain records. Those built on Command are
 * sent, and tie themselves to a CmdId through its template argument; those built on Counted hold
 * what comes back, or one entry of it. Each declares a static Describe, which names its fields.
 * The defaults matter, since a request goes out with them wherever the caller sets nothing.
 */
#pragma once

#include "net/protocol/RequestMessage.h"

namespace Script {

// The game's own shop, and the one in which players sell. `cash` counts diamonds, `money` coins.

struct ShopItemList : Command<ShopItemList, CmdId::ShopItemList> {
    int gameId = 1;
    // Unless the caller changes it, one request asks for up to 1000 entries.
    int pageSize = 1000;
    int type = 0;

    static void Describe(engine::Type<ShopItemList>& type);
};

struct ShopItemListCallbackMessage : Counted {
    int type = 0;
    int money = 0;
    int cash = 0;
    // Can be null, which is its state until something is assigned, so test it before use as text.
    NullableString equips;

    static void Describe(engine::Type<ShopItemListCallbackMessage>& type);
};

struct ShopRoleBuy : Command<ShopRoleBuy, CmdId::ShopRoleBuy> {
    // Starts as empty text and not as null, unlike the strings in the replies.
    NullableString idStr = "";

    static void Describe(engine::Type<ShopRoleBuy>& type);
};

struct ShopRoleBuyCallbackMessage : Counted {
    int money = 0;
    int cash = 0;
    NullableString equips;

    static void Describe(engine::Type<ShopRoleBuyCallbackMessage>& type);
};

struct ShopRoleSave : Command<ShopRoleSave, CmdId::ShopRoleSave> {
    NullableString equips = "";

    static void Describe(engine::Type<ShopRoleSave>& type);
};

struct ShopBuy : Command<ShopBuy, CmdId::ShopBuy> {
    int shopGoodId = 0;

    static void Describe(engine::Type<ShopBuy>& type);
};

struct PlayerShopServerData : Counted {
    // Ids and `createDttm` take 64 bits here, so don't narrow them to int on the way.
    std::int64_t id = 0;
    std::int64_t gameId = 0;
    NullableString resourceName;
    NullableString description;
    NullableString creator;
    NullableString imageSmall;
    NullableString imageLarge;
    NullableString imageLarge_1;
    NullableString resourceUrl;
    int type = 0;
    int status = 0;
    int subType = 0;
    int point = 0;
    std::int64_t createDttm = 0;
    int priceType = 0;
    int price = 0;
    int myUp = 0;
    int playerShopLock = 0;
    int salesNum = 0;

    static void Describe(engine::Type<PlayerShopServerData>& type);
};

struct PlayerShopItemList : Command<PlayerShopItemList, CmdId::PlayerShopItemList> {
    int gameId = 1;
    int pageSize = 1000;
    int myUp = 0;

    static void Describe(engine::Type<PlayerShopItemList>& type);
};

struct PlayerShopMineList : Command<PlayerShopMineList, CmdId::PlayerShopMineList> {
    int gameId = 1;
    int pageSize = 1000;

    static void Describe(engine::Type<PlayerShopMineList>& type);
};

struct PlayerShopAllCallbackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    int type = 0;
    int cash = 0;
    int money = 0;
    // The entries are shared pointers to records. `pageNo`, `pageSize` and `totalNum` stand beside
    // them, so the length of this list need not equal `totalNum`.
    List<Ptr<PlayerShopServerData>> datas;

    static void Describe(engine::Type<PlayerShopAllCallbackMessage>& type);
};

struct PlayerShopBuy : Command<PlayerShopBuy, CmdId::PlayerShopBuy> {
    int resId = 0;

    static void Describe(engine::Type<PlayerShopBuy>& type);
};

/// Below 1 is a failure.
struct ShopBuyResult : Counted {
    // A result whose `flat` was never filled in keeps 0, and so counts as a failure.
    int flat = 0;

    static void Describe(engine::Type<ShopBuyResult>& type);
};

struct PlayerShopWithdraw : Command<PlayerShopWithdraw, CmdId::PlayerShopWithdraw> {
    std::int64_t resId = 0;

    static void Describe(engine::Type<PlayerShopWithdraw>& type);
};

} // namespace Script
