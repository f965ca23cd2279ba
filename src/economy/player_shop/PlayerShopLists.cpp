/*
 * Keeps the pages of shop rows: it builds a row per record, opens the detail view on a click and
 * handles the answers to withdrawals. Rows are held by goods id and live only while the page is
 * shown, whereas dataList outlives hiding so that Show can build them again. The lists share one
 * withdrawal request object, so its replies reach each list that has been created and the active
 * one acts on them. Set-up runs on first use through EnsureCreated, because a page may be given
 * data before it is shown.
 */
#include "economy/player_shop/PlayerShopLists.h"

#include "economy/player_shop/PlayerShopItemDetail.h"
#include "economy/player_shop/PlayerShopItems.h"
#include "economy/shop/ShopModule.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "net/messages/ShopMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/OfficialGoodsConfig.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

constexpr float kWithdrawWait = 8;

// One object for all lists, so the handler is registered with the network manager once and not per
// page.
Ptr<PlayerShopWithdrawRequest>& SharedWithdrawRequest() {
    return engine::RunState<Ptr<PlayerShopWithdrawRequest>>();
}

} // namespace

void PlayerShopWithdrawRequest::OnMade() { NetManager::GetInstance()->RegisterHandler(this); }

bool PlayerShopWithdrawRequest::ProcessError(int code, const std::string& message) {
    OnErrorEvent(code, message);
    return false;
}

void PlayerShopWithdrawRequest::Send(std::int64_t resId) {
    const auto withdraw = Make<PlayerShopWithdraw>();
    withdraw->resId = resId;
    // Shown before sending and taken away at once if the send fails, as no reply would come to
    // hide it. Otherwise ProcessMessage or ProcessError hides it.
    PromptRotation::Show(kWithdrawWait);
    if (!NetManager::GetInstance()->SendCmdRequest(withdraw)) PromptRotation::Hide();
}

void PlayerShopListBase::Describe(engine::Type<PlayerShopListBase>& type) {
    type.Field("Item", &PlayerShopListBase::Item)
        .Field("Content", &PlayerShopListBase::Content)
        .Field("detailView", &PlayerShopListBase::detailView);
}

void PlayerShopListBase::EnsureCreated() {
    if (!_created) Create();
}

void PlayerShopListBase::Create() {
    // The flag is set before the rest, so a call back into EnsureCreated during set-up does
    // nothing.
    if (std::exchange(_created, true)) return;
    if (Item) Item->Owner()->SetActive(false);
    if (detailView) detailView->Hide();
    Ptr<PlayerShopWithdrawRequest>& shared = SharedWithdrawRequest();
    if (!shared) shared = Make<PlayerShopWithdrawRequest>();
    withdrawRequest = shared;
    const Ptr<PlayerShopWithdrawRequest>& request = withdrawRequest;
    // Removing first keeps one subscription per list on the shared request; a second would show
    // the result twice.
    request->OnRecvEvent -= {this, &PlayerShopListBase::ProcessMessage};
    request->OnRecvEvent += {this, &PlayerShopListBase::ProcessMessage};
    request->OnErrorEvent -= {this, &PlayerShopListBase::ProcessError};
    request->OnErrorEvent += {this, &PlayerShopListBase::ProcessError};
}

void PlayerShopListBase::SetData(std::optional<List<Ptr<PlayerShopItemData>>> list) {
    EnsureCreated();
    // No list and an empty list both leave the page without rows, but only a list that is present
    // is built again by Show.
    dataList = std::move(list);
    Clear();
    if (dataList)
        for (const Ptr<PlayerShopItemData>& data : List<Ptr<PlayerShopItemData>>(*dataList)) AddData(data);
}

Ref<PlayerShopItemBase> PlayerShopListBase::AddData(Ptr<PlayerShopItemData> data) {
    EnsureCreated();
    const std::string key = std::to_string(data->Id);
    // An id has one row. Adding goods 42 again destroys the row under "42" and puts a new one in
    // its place at the end.
    if (const Ref<PlayerShopItemBase> old = _itemList.ValueOr(key)) old->Owner()->DestroyNow();
    const Ref<PlayerShopItemBase> row = engine::Instantiate(Item, Content);
    // Item was made inactive in Create, so its copy has to be switched on.
    row->Owner()->SetActive(true);
    row->Owner()->SetName(key);
    row->SetData(std::move(data));
    row->OnClickItem += {this, &PlayerShopListBase::OnClickItem};
    _itemList.Set(key, row);
    return row;
}

void PlayerShopListBase::Clear() {
    // A row may already have been destroyed elsewhere, hence the test. The records in dataList are
    // not touched.
    for (const auto& [key, row] : _itemList)
        if (row) row->Owner()->DestroyNow();
    _itemList.clear();
}

void PlayerShopListBase::Show() {
    EnsureCreated();
    Owner()->SetActive(true);
    // Rows listed while it was hidden are those of its list already: listing them again would read their
    // pictures again.
    if (dataList && _itemList.empty()) SetData(dataList);
    // Its rows are listed anew at every showing, so it shows them from the first, wherever the last showing
    // was left.
    if (const Ref<engine::ScrollView> list =
            Content ? Content->GetComponentInParent<engine::ScrollView>() : nullptr)
        list->SetNormalizedPosition({0, 1});
    // Runs after the page is active, so that a subclass can list its own goods here, as
    // OfficialShopList does.
    OnShow();
    if (detailView) detailView->Hide();
}

void PlayerShopListBase::Hide() {
    EnsureCreated();
    Owner()->SetActive(false);
    if (detailView) detailView->Hide();
    OnHide();
    // Frees the rows and their pictures; dataList remains for the next Show.
    Clear();
}

void PlayerShopListBase::OnClickItem(Ref<PlayerShopItemBase> row) {
    PlayUISound(UIAudioEvent::CLICK);
    if (detailView) detailView->Show(row);
}

void PlayerShopListBase::RemoteItem(int id) {
    const std::string key = std::to_string(id);
    if (const Ref<PlayerShopItemBase> row = _itemList.ValueOr(key)) row->Owner()->DestroyNow();
    // The entry goes with the row, so that the map holds no reference to a destroyed object.
    _itemList.Remove(key);
}

void PlayerShopListBase::ProcessMessage(const engine::Json* reply) {
    // Comes before the test for an active page, so the prompt goes even if the player has left the
    // page.
    PromptRotation::Hide();
    // Rows exist only on a page that is shown, and one page is shown at a time: the player hears once.
    if (!Owner()->IsActiveInHierarchy()) return;
    // The reply carries the id of the withdrawn goods, and 0 means failure. A null reply or a null
    // field counts as 0, while 42 reports success and removes row "42".
    const std::int64_t flat = reply && !(*reply)["flat"].IsNull() ? (*reply)["flat"].AsInt() : 0;
    if (flat == 0) {
        Alert::ShowWithKey("play_shop_withdraw_failed");
        return;
    }
    Alert::ShowWithKey("play_shop_withdraw_suc");
    RemoteItem(static_cast<int>(flat));
}

void PlayerShopListBase::ProcessError(int /*code*/, const std::string& /*message*/) {
    PromptRotation::Hide();
}

void PlayerShopList::BuySuccess(int id) {
    // Nothing happens if the goods have no row here or the row is of a type that cannot be bought.
    if (const auto row = _itemList.ValueOr(std::to_string(id)).As<PlayerShopItem>()) row->SetPurchased();
}

void OfficialShopList::OnShow() {
    // The table is read once, but the records are made anew at each showing, so ownership follows
    // the bag's current contents.
    if (!goodsConfig)
        goodsConfig = DataConfigManager::GetInstance()->GetConfigData<OfficialGoodsConfig>(
            ConfigDataName::OfficialShopGoods);
    SetData(OfficialShopItems(*goodsConfig));
}

void OfficialShopList::MarkOwned() {
    // Before the first showing there is no table and no row to mark.
    if (!goodsConfig) return;
    // Ownership is looked up by ItemId and the row by GoodsId. Rows are only ever marked as owned
    // here, never back.
    for (const Ptr<OfficialGoods>& goods : goodsConfig->goodsList)
        if (RequireModule<ShopModule>().HasBagItem(goods->ItemId))
            if (const auto row = FindItem(goods->GoodsId).As<PlayerShopItem>()) row->SetPurchased();
}

void MyShopList::Describe(engine::Type<MyShopList>& type) {
    type.Base<PlayerShopListBase>()
        .Field("AddItem", &MyShopList::AddItem)
        .Field("AddBtn", &MyShopList::AddBtn);
}

void MyShopList::Create() {
    PlayerShopListBase::Create();
    AddBtn->onClick -= {this, &MyShopList::OnAdd};
    AddBtn->onClick += {this, &MyShopList::OnAdd};
}

Ref<PlayerShopItemBase> MyShopList::AddData(Ptr<PlayerShopItemData> data) {
    const Ref<PlayerShopItemBase> row = PlayerShopListBase::AddData(std::move(data));
    // Each new row goes in at the end, so AddItem is moved behind it again to stay last.
    AddItem->SetAsLastSibling();
    if (const auto own = row.As<MyShopItem>()) own->WithdrawEvent += {this, &MyShopList::OnWithdraw};
    return row;
}

} // namespace Script
