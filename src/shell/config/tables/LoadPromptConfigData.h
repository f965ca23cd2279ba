/*
 * Holds the rows of tip texts and finds one by id; both lookups read the private index, not datas,
 * so a row pushed onto datas alone stays unseen by them.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct LoadPromptData : Counted {
    int Id = 0;
    std::string Text;
    int TextId = 0;

    static void Describe(engine::Type<LoadPromptData>& type);
};

/// The tips of the loading screen.
class LoadPromptConfigData : public ConfigObject {
public:
    List<Ptr<LoadPromptData>> datas;

    static void Describe(engine::Type<LoadPromptConfigData>& type);
    void OnAfterDeserialize() override;

    // Null for an id without a row.
    Ptr<LoadPromptData> GetLoadPrompt(int id) const { return _dictionary.ValueOr(id); }
    Ptr<LoadPromptData> GetLoadPrompt(std::string_view id) const { return FindByText(_dictionary, id); }

private:
    RowIndex<int, LoadPromptData> _dictionary;
};

} // namespace Script
