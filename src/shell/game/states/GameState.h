#pragma once

#include "shell/game/states/GameStateBase.h"
#include "shell/game/states/StateGestures.h"

namespace ZemCore {
class CoreEvent;
}

namespace Script {

/// The game's state machine. It receives every gesture and key, and hands each to the state that has a use
/// for it.
class GameState : public Counted, public IGestureHandler, public IkeyboardHandler {
public:
    using States = Map<GameStateDefine, Ptr<GameStateBase>>;

    /// Starts in `Empty`, with the game's five states or with those given.
    GameState();
    explicit GameState(States states) : _states(std::move(states)) {}

    Event<GameStateDefine> GameStateChangedEvent;

    GameStateDefine CurrentState() const { return _currentState; }
    /// Entering the current state again only runs its `OnEnterState`.
    void EnterState(GameStateDefine target);

    void OnDown(Vec2 point, int finger, Ref<SceneObject> selection) override;
    void OnUp(Vec2 point, int finger, Ref<SceneObject> selection) override;
    void OnTap(Vec2 point, int finger, Ref<SceneObject> selection) override;
    void OnSecondaryTap(Vec2 point) override;
    void OnDrag(GesturePhase phase, int finger, Ref<SceneObject> selection, Vec2 start, Vec2 current,
                Vec2 delta) override;
    void OnTwoFingers(GesturePhase, Vec2, Vec2, Vec2) override {}
    void OnSwipe(Vec2, SwipeDirection) override {}
    void OnPinch(GesturePhase, PinchDirection) override {}
    void OnHover(HoverPhase phase, Ref<SceneObject> selection, Vec2 point) override;
    void OnLongPress(Vec2 point, Ref<SceneObject> selection, float elapsed) override;
    void OnWheelScroll(float delta) override;

    /// The UI hears a key first, unless a modifier is down, and can keep it from the state.
    void OnKeyDown(const KeyboardInfo& info) override;
    void OnKeyUp(const KeyboardInfo& info) override;
    void OnKeyHeld(const KeyboardInfo& info) override;

private:
    void OnMade() override;
    void OnEditorRun(const CoreEvent& event);
    void OnMoveStage(const CoreEvent& event);

    /// Null if that state does not take those gestures.
    template <class Handler>
    Handler* HandlerOf(GameStateDefine state) const {
        return dynamic_cast<Handler*>(_states.At(state).Get());
    }

    States _states;
    Ptr<GameStateBase> _current;
    GameStateDefine _currentState = GameStateDefine::Empty;
    /// Whether drags move the stage: a second finger is down, or the editor's toggle is on.
    bool _isDragFinger = false;
    /// Only keys that went down in this state report being held.
    List<std::string> _heldKeys;
};

} // namespace Script
