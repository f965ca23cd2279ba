#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

/// The words that players may not publish, indexed by their first character.
class RestrictWordFilterData : public ConfigObject {
public:
    List<std::string> KeywordList;

    static void Describe(engine::Type<RestrictWordFilterData>& type);
    void OnAfterDeserialize() override;

    /// What follows this character in each word that starts with it.
    const List<std::string>* GetListByHead(const std::string& head) const {
        return _wordDictionary.Find(head);
    }

private:
    Map<std::string, List<std::string>> _wordDictionary;
};

} // namespace Script
