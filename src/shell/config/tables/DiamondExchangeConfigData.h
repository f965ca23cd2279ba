/*
 * Offers the diamond exchange packs as a list and, through a private index, by id.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct DiamondExchangeItem : Counted {
    int Id = 0;
    std::int64_t Diamonds = 0;
    std::int64_t TokenPoints = 0;

    static void Describe(engine::Type<DiamondExchangeItem>& type);
};

/// The packs in which diamonds are exchanged.
class DiamondExchangeConfigData : public ConfigObject {
public:
    List<Ptr<DiamondExchangeItem>> datas;

    static void Describe(engine::Type<DiamondExchangeConfigData>& type);
    void OnAfterDeserialize() override;

    // Null for an id that no pack has, so the result needs a test before use.
    Ptr<DiamondExchangeItem> GetItemDataById(int id) const { return _dictionary.ValueOr(id); }

private:
    RowIndex<int, DiamondExchangeItem> _dictionary;
};

} // namespace Script
