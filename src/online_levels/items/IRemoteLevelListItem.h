#pragma once

#include "levels/RemoteLevelInfo.h"

namespace Script {

/// Anything that shows one online level.
class IRemoteLevelListItem {
public:
    virtual ~IRemoteLevelListItem() = default;
    virtual Ptr<RemoteLevelInfo> GetRemoteLevelInfo() const = 0;
    /// Draws it again.
    virtual void Refresh() = 0;
};

} // namespace Script
