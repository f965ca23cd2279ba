/*
 * Keeps the list of effects with the size of each one's pool, and finds a row by its id through a
 * private index.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct EffectData : Counted {
    int Id = 0;
    std::string SourceName;
    /// The size of its pool.
    int MaxCount = 0;

    static void Describe(engine::Type<EffectData>& type);
};

/// The visual effects.
class EffectConfigData : public ConfigObject {
public:
    List<Ptr<EffectData>> EffectDataList;

    static void Describe(engine::Type<EffectConfigData>& type);
    void OnAfterDeserialize() override;

    // Null for an id without a row.
    Ptr<EffectData> GetEffectData(int id) const { return _effectDictionary.ValueOr(id); }

private:
    RowIndex<int, EffectData> _effectDictionary;
};

} // namespace Script
