#pragma once

#include "economy/player_shop/PlayerShopItems.h"
#include "net/protocol/INetCallbackHandler.h"

namespace Script {

class OfficialGoodsConfig;
class PlayerShopItemDetail;

/// Sends the withdrawal of goods from sale; every list view hears its reply.
class PlayerShopWithdrawRequest : public Counted, public INetCallbackHandler {
public:
    Event<int, const std::string&> OnErrorEvent;
    Event<const engine::Json*> OnRecvEvent;

    CmdId GetCmdId() const override { return CmdId::PlayerShopWithdraw; }
    bool ProcessError(int code, const std::string& message) override;
    void ProcessMessage(const engine::Json* message) override { OnRecvEvent(message); }
    static void Send(std::int64_t resId);

protected:
    void OnMade() override;
};

/// A page of the player shop: one row per goods item, copied from a hidden template.
class PlayerShopListBase : public engine::Component {
public:
    /// Absent on a page of fixed content, which gets no rows.
    Ref<PlayerShopItemBase> Item;
    Ref<SceneObject> Content;
    /// Optional.
    Ref<PlayerShopItemDetail> detailView;

    static void Describe(engine::Type<PlayerShopListBase>& type);

    virtual void SetData(std::optional<List<Ptr<PlayerShopItemData>>> list);
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual Ref<PlayerShopItemBase> AddData(Ptr<PlayerShopItemData> data);
    virtual void OnClickItem(Ref<PlayerShopItemBase> row);

    void Clear();
    void Show();
    void Hide();
    int ItemCount() const { return _itemList.Count(); }
    Ref<PlayerShopItemBase> FindItem(std::int64_t id) const { return _itemList.ValueOr(std::to_string(id)); }
    void RemoteItem(int id);
    void SendWithdraw(std::int64_t resId) { withdrawRequest->Send(resId); }
    void ProcessMessage(const engine::Json* reply);
    void ProcessError(int code, const std::string& message);

protected:
    void OnCreated() override { Create(); }
    /// The creation step; runs once, also for a view that is first used while it is hidden.
    virtual void Create();
    void EnsureCreated();

    Map<std::string, Ref<PlayerShopItemBase>> _itemList;
    std::optional<List<Ptr<PlayerShopItemData>>> dataList;
    /// One for all list views.
    Ptr<PlayerShopWithdrawRequest> withdrawRequest;

private:
    bool _created = false;
};

/// The goods of all sellers.
class PlayerShopList : public PlayerShopListBase {
public:
    static void Describe(engine::Type<PlayerShopList>& type) { type.Base<PlayerShopListBase>(); }
    void BuySuccess(int id);
};

/// The player's own goods, followed by the tile that lists new ones.
class MyShopList : public PlayerShopListBase {
public:
    Ref<SceneObject> AddItem;
    Ref<engine::Button> AddBtn;
    Event<> AddNewShopItemEvent;

    static void Describe(engine::Type<MyShopList>& type);

    Ref<PlayerShopItemBase> AddData(Ptr<PlayerShopItemData> data) override;
    void OnAdd() { AddNewShopItemEvent(); }
    void OnWithdraw(Ref<MyShopItem> row) { SendWithdraw(row->GetId()); }

protected:
    void Create() override;
};

/// The game's own block packs, from "official_shop_goods".
class OfficialShopList : public PlayerShopListBase {
public:
    static void Describe(engine::Type<OfficialShopList>& type) { type.Base<PlayerShopListBase>(); }
    void OnShow() override;
    /// Shows as bought the rows of the goods that the bag now holds.
    void MarkOwned();

private:
    Ptr<OfficialGoodsConfig> goodsConfig;
};

} // namespace Script
