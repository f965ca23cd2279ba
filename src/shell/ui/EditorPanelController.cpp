/*
 * Tracks the panels of a canvas and decides which of the shown ones gets the keyboard. Elements
 * are registered from the canvas's list in `Init` and from added events after that. Show and hide
 * events keep the list of shown panels in step with the frame of each one's last showing. The key
 * handlers pick the top panel among those shown in an earlier frame; without one they return true
 * and leave the key to others.
 */
#include "shell/ui/EditorPanelController.h"

#include "core/events/CoreEvents.h"
#include "core/ui/UICanvas.h"
#include "engine/base/Time.h"

#include "shell/game/events/PanelEvents.h"
#include <algorithm>

namespace Script {

void EditorPanelController::Init(const UICanvas& canvas) {
    UIEventCenter& events = *canvas.GetUiEventCenter();
    events.AddEventListener(UIAddedEvent::UIAdded, {this, &EditorPanelController::OnUIAdded});
    events.AddEventListener(PanelShowHideEvent::ShowPanel, {this, &EditorPanelController::OnShow});
    events.AddEventListener(PanelShowHideEvent::HidePanel, {this, &EditorPanelController::OnHide});
    // Elements loaded before the listeners were attached send no event here, so they are taken
    // from the list.
    for (const Ref<UIElementBase>& element : canvas.GetUiList()) Register(element);
}

void EditorPanelController::Register(Ref<UIElementBase> element) {
    // Elements that are not panels drop out at the cast. A second panel of the same class leaves
    // the first entry in place.
    if (const auto panel = element.As<CommonPanel>()) _commonPanels.TryAdd(*panel->GetType().id, panel);
}

void EditorPanelController::OnUIAdded(const CoreEvent& event) {
    Register(event.Cast<UIAddedEvent>().UiElement);
}

void EditorPanelController::OnShow(const CoreEvent& event) {
    // Taking the panel out first keeps it in the list at most once when it is shown again, and
    // moves it to the end.
    OnHide(event);
    const Ref<CommonPanel>& panel = event.Cast<PanelShowHideEvent>().TargetPanel;
    _showList.push_back(panel);
    _shownFrames.Set(panel.Get(), engine::Time::FrameCount());
}

void EditorPanelController::OnHide(const CoreEvent& event) {
    const Ref<CommonPanel>& panel = event.Cast<PanelShowHideEvent>().TargetPanel;
    _showList.Remove(panel);
    _shownFrames.Remove(panel.Get());
}

Ref<CommonPanel> EditorPanelController::ShowPanel(std::type_index type) {
    const Ref<CommonPanel> panel = _commonPanels.ValueOr(type);
    if (!panel) return {};
    panel->Show();
    panel->Owner()->SetAsLastSibling();
    return panel;
}

Ref<CommonPanel> EditorPanelController::TopPanel() const {
    // Of two in one layer, the one drawn in front: a panel that shows itself without coming forward stays
    // behind the one that the player is looking at.
    const auto inFront = [](const CommonPanel& panel, const CommonPanel& top) {
        if (panel.GetLayerIndex() != top.GetLayerIndex()) return panel.GetLayerIndex() > top.GetLayerIndex();
        const Ref<SceneObject> above = panel.Owner(), below = top.Owner();
        // Sibling indices compare only under one parent. With different parents the answer is
        // true, so the panel later in the list, shown more recently, wins.
        return above->Parent() != below->Parent() || above->SiblingIndex() > below->SiblingIndex();
    };
    Ref<CommonPanel> top;
    for (const Ref<CommonPanel>& panel : _showList)
        if (IsSeen(*panel, engine::Time::FrameCount()) && (!top || inFront(*panel, *top))) top = panel;
    return top;
}

bool EditorPanelController::IsSeen(const CommonPanel& panel, int frame) const {
    // A panel without an entry gets -1, which lies before frame 0, and so counts as seen. One
    // shown in frame 10 is unseen for frame 10 and seen for 11.
    return IsSeenIn(_shownFrames.ValueOr(&panel, -1), frame);
}

int EditorPanelController::SeenCount(int frame) const {
    return static_cast<int>(std::ranges::count_if(
        _showList, [&](const Ref<CommonPanel>& panel) { return IsSeen(*panel, frame); }));
}

bool EditorPanelController::OnKeyDown(const std::string& key) {
    const Ref<CommonPanel> top = TopPanel();
    if (!top) return true;
    top->OnKeyDown(key);
    return false;
}

bool EditorPanelController::OnKeyUp(const std::string& key) {
    const Ref<CommonPanel> top = TopPanel();
    if (!top) return true;
    top->OnKeyUp(key);
    return false;
}

} // namespace Script
