/*
 * Collects the main-screen widgets of a canvas, first from its list and then as they are added,
 * and passes each key along them until one returns false.
 */
#include "shell/ui/MainUIController.h"

#include "core/events/CoreEvents.h"
#include "core/ui/UICanvas.h"

namespace Script {

void MainUIController::Init(UICanvas& canvas) {
    _uiCanvas = &canvas;
    canvas.GetUiEventCenter()->AddEventListener(UIAddedEvent::UIAdded, {this, &MainUIController::OnUIAdded});
    for (const Ref<UIElementBase>& element : canvas.GetUiList()) Register(element);
}

void MainUIController::Register(Ref<UIElementBase> element) {
    if (const auto widget = element.As<MainUI>()) _uiList.push_back(widget);
}

void MainUIController::OnUIAdded(const CoreEvent& event) { Register(event.Cast<UIAddedEvent>().UiElement); }

void MainUIController::SetVisible(bool visible) {
    // Needs `Init` first, since the canvas is null until then.
    _uiCanvas->GetLayer(UILayerIndex::kMain)->SetVisible(visible);
}

bool MainUIController::Offer(bool (MainUI::*handler)(const std::string&), const std::string& key) const {
    // Walks a copy, so a handler that causes a widget to be registered does not disturb the loop.
    for (const Ref<MainUI>& widget : List(_uiList))
        if (widget && widget->IsActiveAndEnabled() && !std::invoke(handler, *widget, key)) return false;
    return true;
}

} // namespace Script
