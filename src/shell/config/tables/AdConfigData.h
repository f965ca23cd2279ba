/*
 * Holds the advertisement rows and finds one by its id or by its type. The two `GetData` overloads
 * differ only in the argument, a number or a string, and each asks its own index instead of
 * walking `datas`.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct AdCofigItem : Counted {
    int id = 0;
    std::string type;
    int count = 0;
    std::string adUnitID;

    static void Describe(engine::Type<AdCofigItem>& type);
};

/// The rewards for watching an advertisement.
class AdConfigData : public ConfigObject {
public:
    List<Ptr<AdCofigItem>> datas;

    static void Describe(engine::Type<AdConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<AdCofigItem> GetData(int id) const { return _byId.ValueOr(id); }
    Ptr<AdCofigItem> GetData(const std::string& type) const { return _byType.ValueOr(type); }

private:
    RowIndex<int, AdCofigItem> _byId;
    RowIndex<std::string, AdCofigItem> _byType;
};

} // namespace Script
