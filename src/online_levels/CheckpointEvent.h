#pragma once

#include "core/events/UICoreEvent.h"
#include "online_levels/items/RemoteLevelListItemBase.h"
#include "screens/results/CheckpointCompetePanel.h"

namespace Script {

/// Tells the screen of a passed level which listed level is being played, so that it can offer praise.
struct CheckpointEvent : UICoreEvent {
    static constexpr std::string_view PRAISE = "praise";

    CheckpointEvent(Ref<RemoteLevelListItemBase> item, bool show, std::string_view name)
        : UICoreEvent(name, typeid(CheckpointCompetePanel)), remoteLevelListItem(item), isShow(show) {}

    Ref<RemoteLevelListItemBase> remoteLevelListItem;
    bool isShow = false;
};

} // namespace Script
