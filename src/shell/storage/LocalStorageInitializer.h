#pragma once

#include "core/Prelude.h"

namespace Script {

/// Gives a new account its starter records, and brings an old one's adventure list in line with the table.
class LocalStorageInitializer : public Counted {
public:
    /// Is told whether the account has the record already.
    using Initializer = void (*)(bool exists);

    LocalStorageInitializer() { InitialList(); }

    /// The first initializer of a key stays.
    void AddToList(const std::string& key, Initializer initializer) {
        _initialDictionary.TryAdd(key, initializer);
    }
    void InitLocalFile() const;

private:
    void InitialList();

    Map<std::string, Initializer> _initialDictionary;
};

} // namespace Script
