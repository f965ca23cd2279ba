#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left, Right, Middle };

struct RaycastHit {
    Ref<SceneObject> object;
};

/// The state of one pointer: a finger, or the mouse with one of its buttons. Points are screen pixels.
struct PointerEvent {
    /// A finger's id, or -1, -2 and -3 for the left, right and middle button.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// In notches of the wheel; up is positive.
    Vec2 scroll{};
    /// 2 for a double click.
    int clickCount = 0;
    bool dragging = false;
    /// A handler clears this to keep the press from ending in a click.
    bool mayClick = false;
    /// A handler of `OnDragPrepared` clears this to start dragging without the usual slack.
    bool needsSlack = true;
    /// The object under the pointer, the one that took the press, and the one that takes the drag.
    Ref<SceneObject> hovered, pressed, dragged;
};

/// An event goes to the nearest object, from the one that was hit upwards, that has an enabled handler of it.
/// Enter and exit reach every object on that way.
class IUiHandler {
public:
    virtual ~IUiHandler() = default;
};

struct IPointerEnterHandler : IUiHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct IPointerExitHandler : IUiHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
struct IPointerDownHandler : IUiHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
/// Goes to the object that took the press.
struct IPointerUpHandler : IUiHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct IPointerClickHandler : IUiHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
struct IDragHandler : IUiHandler {
    /// At the press that may become a drag.
    virtual void OnDragPrepared(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};
/// A drag ended over the object.
struct IDropHandler : IUiHandler {
    virtual void OnDrop(PointerEvent& event) = 0;
};
struct IScrollHandler : IUiHandler {
    virtual void OnScroll(PointerEvent& event) = 0;
};
/// For the object that holds the keyboard's focus.
struct ISelectHandler : IUiHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Once a frame.
    virtual void OnUpdateSelected() {}
};
/// Enter was pressed while the object was selected.
struct ISubmitHandler : IUiHandler {
    virtual void OnSubmit() = 0;
};

} // namespace engine
