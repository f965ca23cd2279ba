#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace Script {

/// One row of the diamond exchange.
class CurrencyItem : public engine::Component {
public:
    Ref<engine::Text> DiamondNumText, CashNumText;

    static void Describe(engine::Type<CurrencyItem>& type);
    void SetData(int itemId, std::int64_t diamondNum, std::int64_t cashNum);

private:
    int _itemId = 0;
    std::int64_t _diamondNum = 0, _cashNum = 0;
};

/// Lists the diamond exchange table, as it is when the view first shows.
class CurrencyView : public engine::Component {
public:
    /// The pattern of the rows.
    Ref<CurrencyItem> ItemRenderer;

    static void Describe(engine::Type<CurrencyView>& type);
    void OnSHow() { Owner()->SetActive(true); }
    void OnHide() { Owner()->SetActive(false); }

protected:
    void OnFirstFrame() override;
};

} // namespace Script
