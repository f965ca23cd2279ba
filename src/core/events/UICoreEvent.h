#pragma once

#include "core/Prelude.h"

#include <typeindex>

namespace ZemCore {

/// An event addressed to a class of UI element: `UICoreEvent(UICoreEvent::OPEN, typeid(ShopPanel))`.
class UICoreEvent {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";

    UICoreEvent(std::string_view eventName, std::type_index type) : _eventName(eventName), _type(type) {}
    UICoreEvent(const UICoreEvent&) = default;
    UICoreEvent& operator=(const UICoreEvent&) = default;
    virtual ~UICoreEvent() = default;

    virtual const std::string& GetCurrentEventName() const { return _eventName; }
    virtual std::type_index GetEventType() const { return _type; }

    /// This event as a `T`; null if it is none.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

private:
    std::string _eventName;
    std::type_index _type;
};

} // namespace ZemCore
