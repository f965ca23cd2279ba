/*
 * Names the events that travel through EventDispatcher: each struct has a fixed name or names
 * under which listeners join, and some carry a payload that listeners reach through `As` or
 * `Cast`.
 */
#pragma once

#include "core/events/CoreEvent.h"

namespace ZemCore {

class UIElementBase;

// Inherits the base constructor, so the sender picks the name, and an empty one is not refused as
// in CommonEvent.
struct GameApplicationEvent : CoreEvent {
    static constexpr std::string_view CONFIG_INITED = "config_inited";
    static constexpr std::string_view DATA_INITED = "data_inited";

    using CoreEvent::CoreEvent;
};

/// A UI element has finished loading.
struct UIAddedEvent : CommonEvent {
    static constexpr std::string_view UIAdded = "ui_added";

    UIAddedEvent(int id, Ref<UIElementBase> element) : CommonEvent(UIAdded), Id(id), UiElement(element) {}

    int Id;
    Ref<UIElementBase> UiElement;
};

struct UIListAddedEvent : CommonEvent {
    static constexpr std::string_view UIListAdded = "ui_list_added";

    UIListAddedEvent() : CommonEvent(UIListAdded) {}
};

struct ViewRightEdgeChangedEvent : CommonEvent {
    static constexpr std::string_view RightEdgeChanged = "right_edge_changed";

    explicit ViewRightEdgeChangedEvent(int value) : CommonEvent(RightEdgeChanged), Value(value) {}

    int Value;
};

} // namespace ZemCore
