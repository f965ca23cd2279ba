#pragma once

#include "core/Prelude.h"
#include "economy/currency/CurrencyType.h"

namespace Script {

class OfficialGoodsConfig;
struct PlayerShopServerData;

enum class ShopItemStatus { Normal, OffShelves };

/// What every goods record of a shop offers to the rows and views that show it.
class IPlayerShopItemData {
public:
    virtual ~IPlayerShopItemData() = default;
    virtual std::int64_t GetId() const = 0;
    virtual void SetId(std::int64_t value) = 0;
    virtual const std::string& GetThumb() const = 0;
    virtual void SetThumb(std::string value) = 0;
    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual bool GetIsPurchased() const = 0;
    virtual void SetIsPurchased(bool value) = 0;
    virtual int GetPurchasedNum() const = 0;
    virtual void SetPurchasedNum(int value) = 0;
    virtual ShopItemStatus GetStatus() const = 0;
    virtual void SetStatus(ShopItemStatus value) = 0;
    virtual const std::string& GetDesc() const = 0;
    virtual void SetDesc(std::string value) = 0;
};

/// One goods item of the player shop: a seller's selection of block groups.
class PlayerShopItemData : public Counted, public IPlayerShopItemData {
public:
    std::int64_t Id = 0;
    /// Keys the thumbnail cache.
    std::string Thumb;
    std::string Name;
    bool IsPurchased = false;
    int PurchasedNum = 0;
    bool IsLocked = false;
    /// The icon bundle, relative to the download server.
    std::string ResUrl;
    int Price = 0;
    CurrencyType BuyType = CurrencyType::Diamond;
    std::string Author;
    int TotalPurchased = 0;
    ShopItemStatus Status = ShopItemStatus::Normal;
    std::string Desc;
    /// The player listed them.
    bool IsMine = false;
    /// Official goods: the palette page whose materials they unlock.
    int PackageId = 0;

    std::int64_t GetId() const override { return Id; }
    void SetId(std::int64_t value) override { Id = value; }
    const std::string& GetThumb() const override { return Thumb; }
    void SetThumb(std::string value) override { Thumb = std::move(value); }
    const std::string& GetName() const override { return Name; }
    void SetName(std::string value) override { Name = std::move(value); }
    bool GetIsPurchased() const override { return IsPurchased; }
    void SetIsPurchased(bool value) override { IsPurchased = value; }
    int GetPurchasedNum() const override { return PurchasedNum; }
    void SetPurchasedNum(int value) override { PurchasedNum = value; }
    ShopItemStatus GetStatus() const override { return Status; }
    void SetStatus(ShopItemStatus value) override { Status = value; }
    const std::string& GetDesc() const override { return Desc; }
    void SetDesc(std::string value) override { Desc = std::move(value); }

    /// The goods as the player shop's lists give them.
    static Ptr<PlayerShopItemData> FromServer(const PlayerShopServerData& record);
};

/// Goods of the official-goods table.
class OfficialShopItemData : public PlayerShopItemData {};

/// One record per goods item, in the server's order.
List<Ptr<PlayerShopItemData>> ParseShopData(const List<Ptr<PlayerShopServerData>>& listDatas);
/// One record per row of the official-goods table, in table order.
List<Ptr<PlayerShopItemData>> OfficialShopItems(const OfficialGoodsConfig& table);

} // namespace Script
