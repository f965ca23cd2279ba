/*
 * Routes an event to the listeners that joined under its exact type. Panels and main-screen
 * widgets are kept by their runtime class, not by the type of the reference passed in.
 * `HideAllBut` lists what it switches off, and `ResetShow` works from that list.
 */
#include "core/events/UIEventDispatcher.h"

namespace ZemCore {

UIEventDispatcher* UIEventDispatcher::GetInstance() { return &engine::Singleton<UIEventDispatcher>(); }

void UIEventDispatcher::AddListener(std::type_index type, Listener listener) {
    if (listener) _listeners.GetOrAdd(type) += std::move(listener);
}

void UIEventDispatcher::RemoveListener(std::type_index type, const Listener& listener) {
    auto* listeners = _listeners.Find(type);
    if (!listeners) return;
    *listeners -= listener;
    if (!listener || !*listeners) _listeners.Remove(type);
}

void UIEventDispatcher::Dispatch(const UICoreEvent& event) {
    _listeners.ValueOr(event.GetEventType())(event);
}

void UIEventDispatcher::AddPanel(Ref<UIElementBase> panel) { _panels.TryAdd(*panel->GetType().id, panel); }

void UIEventDispatcher::AddMainUI(Ref<UIElementBase> widget) {
    _mainUIs.TryAdd(*widget->GetType().id, widget);
}

void UIEventDispatcher::HideAllBut(bool (*stays)(Ref<UIElementBase>)) {
    _hidden.clear();
    for (const Ref<UIElementBase>& widget : _mainUIs.Values()) {
        // A widget that is already hidden is not listed, so `ResetShow` will not open it.
        if (stays(widget) || !widget->Owner()->IsActiveSelf()) continue;
        _hidden.push_back(widget);
        widget->Owner()->SetActive(false);
    }
}

void UIEventDispatcher::ResetShow() {
    // Runs over a copy, so that `_hidden` may change while a widget wakes.
    for (const Ref<UIElementBase>& widget : List(_hidden)) widget->Owner()->SetActive(true);
}

} // namespace ZemCore
