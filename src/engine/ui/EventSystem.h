#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"

#include <functional>

namespace engine {

class InputField;

/// Turns the mouse, the touches and the keys into UI events. Without an active one the UI takes no input.
class EventSystem : public Component {
public:
    /// Whether Enter submits the selected control.
    bool sendsNavigation = false;

    static void Describe(Type<EventSystem>& type);
    /// Empty if none is active.
    static Ref<EventSystem> Current();

    Ref<SceneObject> Selected() const { return _selected; }
    void SetSelected(Ref<SceneObject> object);
    /// Whether Escape in a field cancels what holds it: the field's text goes back to what it was and the key
    /// goes on to the rest of the game as Back. Otherwise, and when unset, Escape only leaves the field,
    /// which keeps its words. A field that waits for a key only stops waiting.
    std::function<bool(const InputField& field)> escapeGoesOn;

    /// Whether an input field is taking the keys, or took them in this frame.
    bool IsTyping() const;
    /// Hands the key that ended the typing on to the rest of the game.
    void PassOnKeysOfThisFrame() { _typedInFrame = -1; }

    /// Over all canvases, the topmost first.
    static List<RaycastHit> RaycastAll(Vec2 screenPoint);

    /// For the frame loop.
    void Process();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Pointer {
        PointerEvent event;
        /// The hovered object and its ancestors.
        List<Ref<SceneObject>> entered;
        Ref<SceneObject> clickTarget, lastPressed;
        float lastPressTime = 0;
        bool down = false;
    };

    void ProcessMouse();
    void ProcessTouches();
    void ProcessKeys();
    Pointer& Track(int id, Vec2 position, Ref<SceneObject> hovered);
    void Hover(Pointer& pointer, Ref<SceneObject> hovered);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);

    Map<int, Pointer> _pointers;
    Ref<SceneObject> _selected;
    int _typedInFrame = -1;
};

} // namespace engine
