/*
 * Polls the keys, the mouse and the touches in each Process call and turns them into handler calls
 * on scene objects. Every mouse button and further finger has a Pointer record that lasts between
 * calls, and Track updates it before Hover, Press, Drag and Release read it. A target is the
 * nearest object, from the topmost hit upwards through its parents, that has an active handler of
 * the wanted kind. Press chooses the targets of the gesture, and Release clears them from the
 * event.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// In pixels.
constexpr float kDragSlack = 10;
constexpr float kDoubleClickSeconds = 0.3f;

struct ActiveSystem {
    Ref<EventSystem> system;
};

// Gathers the handlers into a list before any is called, so a handler may change the object's
// components while Send is still going through them.
template <class Handler>
List<Ref<Component>> HandlersOn(const Ref<SceneObject>& object) {
    List<Ref<Component>> handlers;
    if (object)
        for (Component* component : object->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
                handlers.push_back(component);
    return handlers;
}

// The search begins with the object itself, and the result is empty if nothing up to the root
// handles the event.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object ? object : nullptr;
}

// Calls all matching handlers on this one object and goes no further up. Each reference is tested
// again just before its call, because an earlier handler may have destroyed that component.
template <class Handler, class... Args>
void Send(const Ref<SceneObject>& object, void (Handler::*handle)(Args&...), Args&... args) {
    for (const Ref<Component>& component : HandlersOn<Handler>(object))
        if (component)
            Guarded(component->GetType().name, [&] { (&*component.As<Handler>()->*handle)(args...); });
}

Ref<SceneObject> TopmostAt(Vec2 point) {
    const List<RaycastHit> hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().object;
}

} // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Field("sendsNavigation", &EventSystem::sendsNavigation);
}

Ref<EventSystem> EventSystem::Current() { return RunState<ActiveSystem>().system; }
void EventSystem::OnEnabled() { RunState<ActiveSystem>().system = this; }

// The system enabled last is the current one, so disabling an older one must leave the record
// alone.
void EventSystem::OnDisabled() {
    if (Current() == this) RunState<ActiveSystem>().system = nullptr;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (object == _selected) return;
    // The new selection is stored before OnDeselect runs. If that handler selects something else,
    // the test below fails and the object passed in here gets no OnSelect.
    Send(std::exchange(_selected, object), &ISelectHandler::OnDeselect);
    if (object == _selected) Send(object, &ISelectHandler::OnSelect);
}

bool EventSystem::IsTyping() const { return Input::IsEnteringText() || _typedInFrame == Time::FrameCount(); }

List<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    List<RaycastHit> hits;
    const List<Ref<Canvas>> canvases = Canvas::All();
    // Runs backwards because the canvas drawn last lies on top; TopmostAt relies on this order
    // when it takes the first hit.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (const Ref<Raycaster> raycaster = (*canvas)->Owner()->GetComponent<Raycaster>())
            hits.Append(raycaster->Raycast(screenPoint));
    return hits;
}

void EventSystem::Process() {
    // Keys come before the pointers, so a control selected by a click gets its first
    // OnUpdateSelected in the next call.
    ProcessKeys();
    ProcessMouse();
    ProcessTouches();
}

void EventSystem::ProcessKeys() {
    // Read before OnUpdateSelected, which may end the typing. The Enter that finished a text
    // therefore does not submit the control as well.
    const bool typing = Input::IsEnteringText();
    if (typing) _typedInFrame = Time::FrameCount();
    // A selection that was hidden is dropped without OnDeselect.
    if (_selected && !_selected->IsActiveInHierarchy()) _selected = nullptr;
    Send(_selected, &ISelectHandler::OnUpdateSelected);
    if (sendsNavigation && !typing && (Input::WasPressed(Key::Return) || Input::WasPressed(Key::KeypadEnter)))
        Send(_selected, &ISubmitHandler::OnSubmit);
}

void EventSystem::ProcessMouse() {
    const Vec2 position = Input::PointerPosition();
    const Ref<SceneObject> hovered = TopmostAt(position);
    // On a phone this pointer is a finger, which is over nothing once it has been lifted.
    const bool hovers = Platform::Form() == Form::Desktop || Input::IsHeld(MouseButton::Left);
    for (const int index : {0, 1, 2}) {
        // The buttons take the ids -1, -2 and -3, so each keeps its own press and drag. Only the
        // left one hovers, or objects would be entered three times.
        Pointer& pointer = Track(-1 - index, position, hovered);
        const auto button = static_cast<MouseButton>(index);
        pointer.event.button = static_cast<PointerButton>(index);
        if (button == MouseButton::Left) Hover(pointer, hovers ? hovered : nullptr);
        if (Input::WasPressed(button)) Press(pointer);
        // Press, Drag and Release are tested in this order in one pass, so a button pressed and
        // let go within a single frame still clicks.
        if (pointer.down) Drag(pointer);
        if (pointer.down && !Input::IsHeld(button)) Release(pointer);
    }

    PointerEvent& event = _pointers.At(-1).event;
    event.scroll = Input::Wheel();
    if (event.scroll != Vec2()) Send(Nearest<IScrollHandler>(hovered), &IScrollHandler::OnScroll, event);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::Touches()) {
        // The first finger is the mouse.
        if (touch.id == 0 || touch.isSecondary) continue;
        Pointer& pointer = Track(touch.id, touch.position, TopmostAt(touch.position));
        Hover(pointer, pointer.event.hovered);
        if (touch.phase == TouchPhase::Began) Press(pointer);
        if (pointer.down) Drag(pointer);
        if (touch.phase != TouchPhase::Ended) continue;
        // Release needs the hovered object, so the exits follow it. Removing the record comes last
        // because it ends the life of the reference, and a finger that returns with this id starts
        // afresh.
        Release(pointer);
        Hover(pointer, {});
        _pointers.Remove(touch.id);
    }
}

EventSystem::Pointer& EventSystem::Track(int id, Vec2 position, Ref<SceneObject> hovered) {
    const bool known = _pointers.Contains(id);
    Pointer& pointer = _pointers.GetOrAdd(id);
    pointer.event.pointerId = id;
    // A new pointer has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    pointer.event.delta = known ? position - pointer.event.position : Vec2();
    pointer.event.position = position;
    pointer.event.hovered = hovered;
    return pointer;
}

void EventSystem::Hover(Pointer& pointer, Ref<SceneObject> hovered) {
    List<Ref<SceneObject>> chain;
    for (; hovered; hovered = hovered->Parent()) chain.push_back(hovered);
    // Only the difference between the two chains is reported. Moving from one child to its sibling
    // exits the first and enters the second, while their common parent hears nothing. An empty
    // target exits everything.
    const List<Ref<SceneObject>> before = std::exchange(pointer.entered, chain);
    for (const Ref<SceneObject>& object : before)
        if (!chain.Contains(object)) Send(object, &IPointerExitHandler::OnPointerExit, pointer.event);
    for (const Ref<SceneObject>& object : chain)
        if (!before.Contains(object)) Send(object, &IPointerEnterHandler::OnPointerEnter, pointer.event);
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    pointer.down = event.mayClick = event.needsSlack = true;
    event.dragging = false;
    event.pressPosition = event.position;
    event.delta = {};
    // A press elsewhere clears the selection; selecting the pressed control is left to its own
    // handler.
    if (Nearest<ISelectHandler>(event.hovered) != _selected) SetSelected({});

    pointer.clickTarget = Nearest<IPointerClickHandler>(event.hovered);
    event.pressed = Nearest<IPointerDownHandler>(event.hovered);
    // Without a handler for the press itself, the click target or else a release handler stands
    // in, so that it still gets OnPointerUp.
    if (!event.pressed) event.pressed = pointer.clickTarget;
    if (!event.pressed) event.pressed = Nearest<IPointerUpHandler>(event.hovered);
    event.dragged = Nearest<IDragHandler>(event.hovered);

    // The pause runs from the previous press, not from the first. Presses on one target at 0, 0.2
    // and 0.4 seconds count 1, 2 and 3; another at 1.0 counts 1 again.
    const float pause = Time::UnscaledNow() - std::exchange(pointer.lastPressTime, Time::UnscaledNow());
    const bool again =
        std::exchange(pointer.lastPressed, event.pressed) == event.pressed && pause < kDoubleClickSeconds;
    event.clickCount = again ? event.clickCount + 1 : 1;
    Send(event.pressed, &IPointerDownHandler::OnPointerDown, event);
    // Sent before any movement, so that the handler can clear needsSlack and drag from the first
    // pixel, as ColorField does.
    Send(event.dragged, &IDragHandler::OnDragPrepared, event);
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.dragged || event.delta == Vec2()) return;
    if (!event.dragging) {
        // Measured from the place of the press, so slow movement adds up: 6 pixels away does
        // nothing, 11 pixels away begins the drag.
        if (event.needsSlack && glm::distance(event.position, event.pressPosition) < kDragSlack) return;
        Send(event.dragged, &IDragHandler::OnBeginDrag, event);
        event.dragging = true;
        // A list that takes the drag takes it from the button on which it began.
        if (event.pressed != event.dragged) {
            // Emptying pressed here keeps Release from sending a second OnPointerUp.
            Send(std::exchange(event.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
            event.mayClick = false;
        }
    }
    Send(event.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    pointer.down = false;
    Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
    // A click needs the release to be over the same click target as the press, though a different
    // child of it will do.
    if (event.mayClick && Input::HasFocus() &&
        Nearest<IPointerClickHandler>(event.hovered) == pointer.clickTarget)
        Send(pointer.clickTarget, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging) {
        // The drop comes before the end of the drag, and dragged is cleared only after both, so
        // the drop handler can still see what was dragged.
        Send(Nearest<IDropHandler>(event.hovered), &IDropHandler::OnDrop, event);
        Send(event.dragged, &IDragHandler::OnEndDrag, event);
    }
    event.dragging = event.mayClick = false;
    event.pressed = event.dragged = nullptr;
}

} // namespace engine
