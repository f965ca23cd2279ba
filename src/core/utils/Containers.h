#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// A pair that can be stored.
template <class T1, class T2>
struct UTuple {
    T1 Item1{};
    T2 Item2{};

    static void Describe(engine::Type<UTuple>& type) {
        type.Field("Item1", &UTuple::Item1).Field("Item2", &UTuple::Item2);
    }
    bool operator==(const UTuple&) const = default;
};

/// A list that is stored as a record.
template <class T>
struct UList {
    List<T> target;

    static void Describe(engine::Type<UList>& type) { type.Field("target", &UList::target); }
    List<T>& ToList() { return target; }
};

/// A map that is stored as a record of two parallel lists, "keys" and "values".
template <class K, class V>
struct UDictionary {
    Map<K, V> target;

    Map<K, V>& ToDictionary() { return target; }
};

} // namespace ZemCore

template <class K, class V>
struct engine::Codec<ZemCore::UDictionary<K, V>> {
    static void Read(ZemCore::UDictionary<K, V>& map, const Json& json, ReadContext& context) {
        List<K> keys;
        List<V> values;
        Codec<List<K>>::Read(keys, json["keys"], context);
        Codec<List<V>>::Read(values, json["values"], context);
        map.target.clear();
        for (int i = 0; i < std::min(keys.Count(), values.Count()); ++i) map.target.Set(keys[i], values[i]);
    }
    static Json Write(const ZemCore::UDictionary<K, V>& map) {
        Json::Array keys, values;
        for (const auto& [key, value] : map.target) {
            keys.push_back(Codec<K>::Write(key));
            values.push_back(Codec<V>::Write(value));
        }
        return Json::Members{{"keys", keys}, {"values", values}};
    }
};
