#pragma once

#include "core/events/CoreEvent.h"

namespace Script {

/// Shows or hides the palette. It travels on the canvas's event centre.
struct SourceListEvent : ZemCore::CoreEvent {
    static constexpr std::string_view SOURCELISTEVENT = "source_list_event";

    explicit SourceListEvent(bool isShow, std::string_view name = SOURCELISTEVENT)
        : CoreEvent(name), isShow(isShow) {}

    bool isShow = false;
};

} // namespace Script
