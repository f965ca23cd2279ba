/*
 * Sells the goods of the game's tables, keeps what each account owns, and saves what its role
 * wears. What an account owns is put together by BagOf from the free goods and the rows of the bag
 * table, and buying, saving an outfit and RefuseUnowned all check against that one list. Prices
 * and items come from the tables, never from the client, which sends only ids. The command
 * handlers rely on the service's lock and transaction.
 */
#include "engine/text/Unicode.h"
#include "local_server/Areas.h"
#include "local_server/Bag.h"

#include <fmt/ranges.h>

namespace local_server {
namespace {

constexpr int kShopRoleBuy = 10700;
constexpr int kShopItemList = 10701;
constexpr int kShopRoleSave = 10702;
constexpr std::int64_t kBaseRole = 510000;

constexpr std::array kWornLists{"_shopRoleList", "_shopClothesList"};
constexpr auto kCoinList = "_shopCoinList";

// Both ends belong to the range, so 510000 is a role and 520000 is clothes.
bool InRange(std::int64_t id, std::int64_t first, std::int64_t last) { return id >= first && id <= last; }
bool IsRole(std::int64_t id) { return InRange(id, 510000, 519999); }
bool IsClothes(std::int64_t id) { return InRange(id, 520000, 529999); }

// A list that is absent or is no array counts as empty. The empty array is static because a
// reference to it is returned.
const Json::Array& Rows(Service& service, const char* list) {
    static const Json::Array kNone;
    const Json& rows = service.Table("shop_goods")[list];
    return rows.IsArray() ? rows.AsArray() : kNone;
}

/// A table leaves out the fields that are 0.
std::int64_t NumberOf(const Json& row, std::string_view field) {
    const Json& value = row[field];
    return value.IsNull() ? 0 : value.AsInt();
}

// Since absent fields count as 0, a row with neither price is free, and BagOf gives it to every
// account if it is in a worn list.
bool IsFree(const Json& row) { return NumberOf(row, "CoinPrice") == 0 && NumberOf(row, "DiamondPrice") == 0; }

struct Goods {
    // Points into a table that the service keeps, so it stays valid after the search; null means
    // that nothing was found.
    const Json* row = nullptr;
    /// Coins go to the balance; everything else goes to the bag.
    bool isCoinPack = false;
};

/// The goods of the shop's own tables with that goods id; none for one that is no longer sold.
Goods FindGoods(Service& service, std::int64_t goodsId) {
    const auto find = [&](const Json::Array& rows) -> const Json* {
        const auto row =
            std::ranges::find(rows, goodsId, [](const Json& each) { return NumberOf(each, "GoodsId"); });
        return row == rows.end() ? nullptr : &*row;
    };
    // The order settles which row wins if an id is in more than one list: worn goods, then coin
    // packs, then the official goods.
    for (const char* list : kWornLists)
        if (const Json* row = find(Rows(service, list))) return {row};
    if (const Json* row = find(Rows(service, kCoinList))) return {row, true};
    const Json& official = service.Table("official_shop_goods")["goodsList"];
    if (official.IsArray())
        if (const Json* row = find(official.AsArray())) return {row};
    return {};
}

Json Balances(const Call& call) {
    return call.db.Row("SELECT coins AS money, diamonds AS cash FROM account WHERE id = ?", {call.account});
}

/// Pays for every goods of the list, or for none of them.
Json Buy(Service& service, const Call& call) {
    const List<std::int64_t> goodsIds = ReadIds(call.Text("idStr"));
    RefuseIf(goodsIds.empty(), ErrorCode::NoSuchItem, "nothing to buy");
    // Each goods is paid for and added before the next is checked. The balance is therefore read
    // anew each time, and a list such as "7,7" is refused at the second 7 as owned already, unless
    // 7 is a coin pack.
    for (const std::int64_t goodsId : goodsIds) {
        const Goods goods = FindGoods(service, goodsId);
        RefuseIf(!goods.row, ErrorCode::NoSuchItem, "that goods is not sold");
        const Json& row = *goods.row;
        const std::int64_t coins = NumberOf(row, "CoinPrice"), diamonds = NumberOf(row, "DiamondPrice");
        // A negative price would pass the balance checks and add to the balance when subtracted.
        RefuseIf(coins < 0 || diamonds < 0, ErrorCode::NoSuchItem, "that goods has no valid price");
        const std::int64_t item = NumberOf(row, "ItemId");
        // Coin packs skip this check and can be bought again and again, as they leave nothing in
        // the bag.
        RefuseIf(!goods.isCoinPack && BagOf(service, call.db, call.account).Contains(item),
                 ErrorCode::TooManyItems, "that item is owned already");
        const Json before = Balances(call);
        RefuseIf(before["money"].AsInt() < coins, ErrorCode::NotEnoughCoins, "not enough coins");
        RefuseIf(before["cash"].AsInt() < diamonds, ErrorCode::NotEnoughDiamonds, "not enough diamonds");
        // An absent or negative Num gains nothing, so a pack can never take coins beyond its
        // price.
        const std::int64_t coinsGained =
            goods.isCoinPack ? std::max<std::int64_t>(NumberOf(row, "Num"), 0) : 0;
        if (!goods.isCoinPack) AddToBag(service, call.db, call.account, item);
        // Price and gain go into one statement: a pack that costs 60 diamonds and holds 500 coins
        // changes coins by -0 + 500 and diamonds by -60.
        call.db.Run("UPDATE account SET coins = coins - ? + ?, diamonds = diamonds - ? WHERE id = ?",
                    {coins, coinsGained, diamonds, call.account});
    }
    Json reply = Balances(call);
    reply.Set("equips", EquipsText(BagOf(service, call.db, call.account)));
    return reply;
}

/// The base role in the clothes given, all of them owned.
Json SaveOutfit(Service& service, const Call& call) {
    const List<std::int64_t> outfit = ReadIds(call.Text("equips"));
    const List<std::int64_t> owned = BagOf(service, call.db, call.account);
    // All items are checked before the update, so a refused outfit leaves the saved one as it was.
    // An empty list passes and saves the base role with no clothes.
    for (const std::int64_t item : outfit)
        RefuseIf(!IsClothes(item) || !owned.Contains(item), ErrorCode::CannotWear, "that item is not owned");
    call.db.Run("UPDATE account SET role = ?, outfit = ? WHERE id = ?",
                {std::to_string(kBaseRole), EquipsText(outfit), call.account});
    return Json::Members();
}

} // namespace

// Empty pieces are dropped and spaces around a number are trimmed, so "5,, 7," gives 5 and 7.
// Order and duplicates are kept, and one piece that is no number refuses the whole text.
List<std::int64_t> ReadIds(const std::string& text) {
    List<std::int64_t> ids;
    for (const std::string& piece : engine::unicode::Split(text, ",", engine::unicode::Empties::Drop)) {
        const std::optional<std::int64_t> id = engine::unicode::ParseInt64(engine::unicode::Trim(piece));
        RefuseIf(!id, ErrorCode::BadCommand, "an id is no number");
        ids.push_back(*id);
    }
    return ids;
}

// Writes the form that ReadIds reads; an empty list gives an empty text.
std::string EquipsText(const List<std::int64_t>& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

// Lists the free goods first, in table order, then the bag's rows by rowid, with each item once.
// Free goods are worked out at each call and need no row, so a change of price in the tables
// changes who owns them.
List<std::int64_t> BagOf(Service& service, Database& db, std::int64_t account) {
    List<std::int64_t> ids;
    for (const char* list : kWornLists)
        for (const Json& row : Rows(service, list))
            if (IsFree(row) && !ids.Contains(NumberOf(row, "ItemId"))) ids.push_back(NumberOf(row, "ItemId"));
    for (const Json& row : db.Rows("SELECT item FROM bag WHERE account = ? ORDER BY rowid", {account}))
        if (!ids.Contains(row["item"].AsInt())) ids.push_back(row["item"].AsInt());
    return ids;
}

void AddToBag(Service& service, Database& db, std::int64_t account, std::int64_t item) {
    // Checking the whole list, not just the table, keeps free goods from getting a row. OR IGNORE
    // leaves an existing pair of account and item as it is.
    if (!BagOf(service, db, account).Contains(item))
        db.Run("INSERT OR IGNORE INTO bag (account, item) VALUES (?, ?)", {account, item});
}

/// A role or an outfit that an account may take on: "1" is the base role.
void RefuseUnowned(Service& service, const Call& call, const std::string& role, const std::string& outfit) {
    const List<std::int64_t> owned = BagOf(service, call.db, call.account);
    // An empty role passes like "1"; any other text must be the number of an owned role, so owned
    // clothes are refused here.
    if (!role.empty() && role != "1") {
        const std::optional<std::int64_t> id = engine::unicode::ParseInt64(role);
        RefuseIf(!id || !IsRole(*id) || !owned.Contains(*id), ErrorCode::CannotWear,
                 "that role is not owned");
    }
    // An empty outfit has no ids and passes.
    for (const std::int64_t item : ReadIds(outfit))
        RefuseIf(!IsClothes(item) || !owned.Contains(item), ErrorCode::CannotWear, "that item is not owned");
}

void AddShop(Service& service) {
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS bag (
            account INTEGER NOT NULL REFERENCES account,
            item INTEGER NOT NULL,
            PRIMARY KEY (account, item)
        ))");

    // Sends the requested type back unchanged; the balances and the list of owned items do not
    // depend on it.
    service.Command(kShopItemList, [&service](const Call& call) {
        Json reply = Balances(call);
        reply.Set("type", call.Number("type"));
        reply.Set("equips", EquipsText(BagOf(service, call.db, call.account)));
        return reply;
    });
    service.Command(kShopRoleBuy, [&service](const Call& call) { return Buy(service, call); });
    service.Command(kShopRoleSave, [&service](const Call& call) { return SaveOutfit(service, call); });
}

} // namespace local_server
