/*
 * Finds the row of a particle emitter by its text resource id instead of its number, through a
 * private index over the loaded rows.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct EmitterUIData : Counted {
    int Id = 0;
    std::string ResourceId;
    std::string Path;
    std::string Info;

    static void Describe(engine::Type<EmitterUIData>& type);
};

/// The particle emitters, by resource id.
class EmitterUIConfigData : public ConfigObject {
public:
    List<Ptr<EmitterUIData>> datas;

    static void Describe(engine::Type<EmitterUIConfigData>& type);
    void OnAfterDeserialize() override;

    // Null if no row has that resource id.
    Ptr<EmitterUIData> GetData(const std::string& id) const { return _dictionary.ValueOr(id); }

private:
    RowIndex<std::string, EmitterUIData> _dictionary;
};

} // namespace Script
