#pragma once

#include "economy/shop/ShopItemData.h"

namespace Script {

/// A list page's items: on every new set of records the old items are destroyed at once, and one active copy
/// of the hidden template is made per record, in order, under the parent.
template <class Item>
class ShopList {
public:
    List<Ref<Item>> items;

    static void HideTemplate(const Ref<Item>& itemTemplate) { itemTemplate->Owner()->SetActive(false); }

    /// `give` hands the new item its record and joins its events.
    template <class Give>
    void Build(const Ref<Item>& itemTemplate, const Ref<SceneObject>& parent, const ShopItems& records,
               Give give) {
        Clean();
        for (const Ptr<IShopItemData>& record : records) {
            const Ref<Item> item = engine::Instantiate(itemTemplate, parent);
            // Named by what it shows, so that it can be found.
            item->Owner()->SetName(std::to_string(record->ItemId));
            item->Owner()->SetActive(true);
            give(*item, record);
            items.push_back(item);
        }
    }

    void Clean() {
        for (const Ref<Item>& item : std::exchange(items, {}))
            if (item) item->Owner()->DestroyNow();
    }
};

} // namespace Script
