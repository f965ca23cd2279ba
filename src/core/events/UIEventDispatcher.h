#pragma once

#include "core/events/UICoreEvent.h"
#include "core/ui/UIElementBase.h"

namespace ZemCore {

/// Delivers events to UI elements by their class, and knows the first panel and main-screen widget of each
/// class.
class UIEventDispatcher : public Counted {
public:
    using Listener = Action<const UICoreEvent&>;

    static UIEventDispatcher* GetInstance();

    /// A listener that joins twice is called twice.
    void AddListener(std::type_index type, Listener listener);
    /// An empty listener stands for all of that type.
    void RemoveListener(std::type_index type, const Listener& listener);
    void Dispatch(const UICoreEvent& event);

    void AddPanel(Ref<UIElementBase> panel);
    void AddMainUI(Ref<UIElementBase> widget);
    /// Both look for exactly `T`.
    template <class T>
    Ref<T> GetPanel() const {
        return _panels.ValueOr(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> GetMainUI() const {
        return _mainUIs.ValueOr(typeid(T)).template As<T>();
    }

    /// Hides every shown main-screen widget that is no `T`, until `ResetShow`.
    template <class T>
    void OnlyOpen() {
        HideAllBut([](Ref<UIElementBase> widget) { return static_cast<bool>(widget.As<T>()); });
    }
    void ResetShow();

private:
    void HideAllBut(bool (*stays)(Ref<UIElementBase>));

    Map<std::type_index, Event<const UICoreEvent&>> _listeners;
    Map<std::type_index, Ref<UIElementBase>> _panels;
    Map<std::type_index, Ref<UIElementBase>> _mainUIs;
    List<Ref<UIElementBase>> _hidden;
};

} // namespace ZemCore
