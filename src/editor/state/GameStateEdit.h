#pragma once

#include "core/events/EventDispatcher.h"
#include "editor/OperationStateDefine.h"
#include "editor/state/StateParams.h"
#include "shell/game/states/GameStateBase.h"
#include "shell/game/states/StateGestures.h"

namespace Script {

class OperationStateBase;

/// Carries "enter_state", "block_select" and "new_object_located".
class GameEditEventCenter : public EventDispatcher {};

/// The game while a level is being edited. It keeps one operation state current, and hands each gesture first
/// to the touched object's handler and then to that state.
class GameStateEdit : public GameStateBase, public IEditGestureHandler {
public:
    /// The one asked for last.
    static OperationStateDefine CurrentState();
    static void AddEditEvent(std::string_view eventName, EventDispatcher::Listener listener);
    static void RemoveEditEvent(std::string_view eventName, const EventDispatcher::Listener& listener);

    /// Asking for the current state only hands it the parameters, and raises no event.
    void EnterState(OperationStateDefine state, const StateParams& stateParams = {});
    void SetEmpty() { EnterState(OperationStateDefine::Empty); }
    Ptr<OperationStateBase> GetState(OperationStateDefine state) const { return _stateList.ValueOr(state); }

    void OnDown(Vec2 point, Ref<SceneObject> selection) override;
    void OnUp(Vec2 point, Ref<SceneObject> selection) override;
    void OnTap(Vec2 point, Ref<SceneObject> selection) override;
    /// On a desktop, a right click on a placed thing selects it and opens its panel, as R does.
    void OnSecondaryTap(Vec2 point) override;
    void OnDrag(GesturePhase phase, Ref<SceneObject> selection, Vec2 start, Vec2 current,
                Vec2 delta) override;
    void OnHover(HoverPhase phase, Ref<SceneObject> selection, Vec2 point) override;
    void OnLongPress(Vec2 point, Ref<SceneObject> selection, float elapsed) override;
    void OnWheelScroll(float delta) override;
    void OnKeyDown(const KeyboardInfo& info) override;
    void OnKeyHeld(const KeyboardInfo& info) override;

    void OnEnterState(GameStateDefine lastState) override;
    void OnLeaveState(GameStateDefine nextState) override;

protected:
    void OnMade() override;

private:
    void JoinUiEvents();
    void OnPaletteRequest(const CoreEvent& event);
    void OnCopyPaste();
    void ActOnHeld(const List<std::string>& keys);
    void OnEditQuit();
    void OnCreateObject(Ptr<EditObject> object);

    Map<OperationStateDefine, Ptr<OperationStateBase>> _stateList;
    Ptr<OperationStateBase> _currentState;
    bool _isDragging = false;
};

} // namespace Script
