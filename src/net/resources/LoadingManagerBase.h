#pragma once

#include "core/Prelude.h"

namespace Script {

/// Makes the resources in the data root ready, behind a screen of its own, while start-up waits.
class LoadingManagerBase : public Counted {
public:
    /// Raised once.
    Event<> LoadCompleteEvent;

    /// Returns at once.
    virtual void Load() = 0;

protected:
    /// Reads the versions of the program and of the installed resources.
    LoadingManagerBase();

    void DispatchLoadingCompleteEvent() const { LoadCompleteEvent(); }
};

} // namespace Script
