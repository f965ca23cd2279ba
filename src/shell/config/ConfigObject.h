#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"
#include "engine/text/Unicode.h"

namespace Script {

/// The base of the configuration tables. Only rows are stored; `OnAfterDeserialize` builds the indexes.
///
/// A table is loaded once and all readers share its rows. A lookup gives null for an absent key unless it
/// says otherwise.
class ConfigObject : public engine::Asset {};

template <class Key, class Row>
using RowIndex = Map<Key, Ptr<Row>>;

/// What an index does with a row whose key it already holds. After `Fail` the earlier rows stay indexed.
enum class OnDuplicate { KeepFirst, KeepLast, Fail };

/// Refills the index from the rows, in their order.
template <class Key, class Row, class KeyOf>
void IndexRows(RowIndex<Key, Row>& index, const List<Ptr<Row>>& rows, KeyOf keyOf, OnDuplicate rule) {
    index.clear();
    for (const Ptr<Row>& row : rows) {
        const Key key = std::invoke(keyOf, *row);
        switch (rule) {
        case OnDuplicate::KeepFirst: index.TryAdd(key, row); break;
        case OnDuplicate::KeepLast: index.Set(key, row); break;
        case OnDuplicate::Fail: index.Add(key, row); break;
        }
    }
}

/// Looks up a key that is given as decimal text.
template <class Row>
Ptr<Row> FindByText(const RowIndex<int, Row>& index, std::string_view key) {
    const std::optional<int> id = engine::unicode::ParseInt(key);
    return id ? index.ValueOr(*id) : nullptr;
}

} // namespace Script
