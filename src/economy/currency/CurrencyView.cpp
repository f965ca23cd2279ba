/*
 * Builds the list of diamond exchange offers from the configuration table. On its first frame the
 * view copies the pattern row for each entry, fills the copy and then hides the pattern. It is
 * built once, so later changes to the table do not reach it.
 */
#include "economy/currency/CurrencyView.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/DiamondExchangeConfigData.h"

namespace Script {

void CurrencyItem::Describe(engine::Type<CurrencyItem>& type) {
    type.Field("DiamondNumText", &CurrencyItem::DiamondNumText)
        .Field("CashNumText", &CurrencyItem::CashNumText);
}

// Takes plain numbers instead of the table's row, so an item does not depend on the configuration
// classes.
void CurrencyItem::SetData(int itemId, std::int64_t diamondNum, std::int64_t cashNum) {
    _itemId = itemId;
    _diamondNum = diamondNum;
    _cashNum = cashNum;
    DiamondNumText->SetText(engine::Localization::Number(_diamondNum));
    CashNumText->SetText(engine::Localization::Number(_cashNum));
}

void CurrencyView::Describe(engine::Type<CurrencyView>& type) {
    type.Field("ItemRenderer", &CurrencyView::ItemRenderer);
}

void CurrencyView::OnFirstFrame() {
    const auto table =
        DataConfigManager::GetInstance()->GetConfigData<DiamondExchangeConfigData>("diamondExchange_data");
    for (const Ptr<DiamondExchangeItem>& row : table->datas) {
        // The lookup yields one row for an Id. If two rows share an Id, the one that the lookup
        // does not return is skipped, so an offer is listed once.
        if (table->GetItemDataById(row->Id) != row) continue;
        const Ref<CurrencyItem> item = engine::Instantiate(ItemRenderer, ItemRenderer->Owner()->Parent());
        // Activated explicitly, so the copies show even if the pattern was saved inactive.
        item->Owner()->SetActive(true);
        item->SetData(row->Id, row->Diamonds, row->TokenPoints);
    }
    ItemRenderer->Owner()->SetActive(false);
}

} // namespace Script
