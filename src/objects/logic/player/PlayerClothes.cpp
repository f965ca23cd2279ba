/*
 * Loads an outfit part by part and hands it over in one go. SetClothes switches the model, lists
 * the parts and starts a loader for each known one; OnPartLoaded fills in hidden copies until none
 * is missing, then passes them to ChangeClothes. The shared list _parts holds only the outfit
 * still being loaded, and emptying it is what ends or cancels that outfit.
 */
#include "objects/logic/player/PlayerClothes.h"

#include "account/AccountModule.h"
#include "core/resources/BundleLoader.h"
#include "objects/logic/player/Player.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ItemConfigData.h"
#include "shell/config/tables/ShopGoodsConfigData.h"
#include "shell/game/GameManager.h"

namespace Script {

void PlayerClothes::SetClothes(int roleID, const List<int>& clothesID) {
    ReleaseRes();
    _player->ChangeContent(roleID);
    if (!_changeClothes) return;

    DataConfigManager* tables = DataConfigManager::GetInstance();
    const auto goods = tables->GetConfigData<ShopGoodsConfigData>(ConfigDataName::ShopGoods);
    const auto items = tables->GetConfigData<ItemConfigData>(ConfigDataName::ItemData);
    // An id missing from either table still takes a place, with a null item. Its copy is never
    // filled in, so with one known and one unknown id the known part waits and the outfit is not
    // put on.
    for (const int id : clothesID)
        _parts.push_back({goods->GetShopClothesDataByItemId(id) ? items->GetItemDataById(id) : nullptr});

    // The last arrival empties the list.
    for (const Part& part : List<Part>(_parts))
        if (part.item)
            Make<BundleLoader>(GameConfigData::GetClothingPath(part.item->ResPath),
                               ILoader::Callback(this, &PlayerClothes::OnPartLoaded),
                               Values{part.item->ResPath})
                ->Load();
}

void PlayerClothes::OnPartLoaded(ILoader& job) {
    const Ref<SceneObject> loaded = job.GetLoadedResource().object;
    if (!loaded || _parts.empty()) return;
    // The path given to the loader as its first value tells which part has arrived. It must remain
    // a std::string at index 0, or the cast throws.
    const auto path = std::any_cast<std::string>(job.LoaderParams()[0]);
    for (Part& part : _parts) {
        // Two parts with the same path are both filled by the first arrival; the second then finds
        // copies in place and makes no more. A late arrival from an earlier outfit matches nothing
        // unless the new one uses the same path.
        if (!part.item || part.item->ResPath != path || part.copy) continue;
        part.copy = engine::Instantiate(loaded);
        part.copy->SetName(path);
        // Out of sight for as long as it waits for the others.
        part.copy->SetActive(false);
    }
    if (std::ranges::any_of(_parts, [](const Part& part) { return !part.copy; })) return;

    List<ChangeClothes::ClothesInfo> clothes;
    // Emptying the list first hands over ownership: a later ReleaseRes cannot destroy clothes
    // already worn. Only slot items are shown, since the others are merged into the skin and their
    // objects destroyed.
    for (const Part& part : std::exchange(_parts, {})) {
        part.copy->SetActive(part.item->NeedSlot);
        clothes.push_back({!part.item->NeedSlot, part.item->SlotName, part.copy});
    }
    _changeClothes->SetClothes(clothes);
}

void PlayerClothes::RestoreClothes() {
    const Ptr<AccountInfo> account = RequireModule<AccountModule>().CurrentAccount;
    if (account && account->roleData)
        SetClothes(account->roleData->GetRoleImg(), account->roleData->GetRoleEquip());
}

void PlayerClothes::ReleaseRes() {
    for (const Part& part : std::exchange(_parts, {}))
        if (part.copy) part.copy->Destroy();
}

} // namespace Script
