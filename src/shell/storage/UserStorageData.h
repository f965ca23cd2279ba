#pragma once

#include "core/Prelude.h"

namespace Script {

/// The base of the records that are kept for each account. Every reader gets a copy of its own, and saves it
/// whole.
class UserStorageData : public Counted {
public:
    virtual void OnBeforeSerialize() {}
    /// Runs after reading. If it throws, the file counts as damaged.
    virtual void OnAfterDeserialize() {}
};

} // namespace Script
