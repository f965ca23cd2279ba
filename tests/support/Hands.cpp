/*
 * Finds things on the screen by name or text and acts on them through posted input events. A click
 * waits until the control's middle is reachable and still, then goes through ClickAt and Drag to
 * Post, which runs frames after every event. Find and ShowsText ask only that an object is active,
 * so what they report may be covered by something else.
 */
#include "support/Driver.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

/// Each name of the path is an ancestor of the next, though not always its parent.
bool Matches(const SceneObject& object, std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is compared as one name.
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // "A/C" matches C in A > B > C. The search goes on past an ancestor that fails, so a farther
    // one of the same name can still match.
    for (Ref<SceneObject> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    return false;
}

List<Ref<SceneObject>> ActiveObjects(const std::function<bool(SceneObject&)>& test) {
    List<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Scene::Roots())
        root->Visit(Among::Active, [&](SceneObject& object) {
            if (object.IsActiveInHierarchy() && test(object)) found.emplace_back(&object);
        });
    return found;
}

/// The middle of a control of that name, if a press there would reach it.
std::optional<Vec2> ReachablePoint(std::string_view path) {
    // Takes the first match that can be pressed, so a covered namesake does not hide a free one.
    // Every match needs a RectTransform.
    for (const Ref<SceneObject>& control :
         ActiveObjects([&](SceneObject& object) { return Matches(object, path); })) {
        const Vec2 middle = control->GetComponent<RectTransform>()->ScreenRect().Center();
        const List<RaycastHit> hits = EventSystem::RaycastAll(middle);
        // Only the front hit counts, and it may be a part of the control, such as its label.
        if (!hits.empty() && hits.front().object->IsChildOf(*control)) return middle;
    }
    return {};
}

} // namespace

Ref<SceneObject> Driver::Find(std::string_view path) const {
    const auto found = ActiveObjects([&](SceneObject& object) { return Matches(object, path); });
    // The last match visited, whereas a click takes the first reachable one: with repeated names
    // the two can be different objects.
    return found.empty() ? nullptr : found.back();
}

bool Driver::IsWithinReach(std::string_view path) const { return ReachablePoint(path).has_value(); }

bool Driver::ShowsText(std::string_view text) const {
    return !ActiveObjects([&](SceneObject& object) {
                const Ref<Text> label = object.GetComponent<Text>();
                return label && label->GetText().find(text) != std::string::npos;
            }).empty();
}

void Driver::WaitFor(std::string_view path) {
    WaitUntil(path, [&] { return IsShown(path); });
}

void Driver::WaitForText(std::string_view text) {
    WaitUntil(text, [&] { return ShowsText(text); });
}

// Frames run after each event, so a press and its release never share a frame.
void Driver::Post(InputEvent event) {
    Input::Post(std::move(event));
    Frames();
}

void Driver::ClickAt(Vec2 point, MouseButton button) { Drag(point, point, button); }

void Driver::Drag(Vec2 from, Vec2 to, MouseButton button) {
    constexpr float kPixelsPerFrame = 16;
    Post(MouseMoveEvent{from});
    Post(MouseButtonEvent{button, true});
    // A drag of 40 pixels takes 3 steps, the last exactly on the target. A click has distance 0,
    // so the loop is skipped and nothing is divided by zero.
    for (int step = 1, steps = CeilToInt(glm::distance(from, to) / kPixelsPerFrame); step <= steps; ++step)
        Post(MouseMoveEvent{Lerp(from, to, static_cast<float>(step) / steps)});
    Post(MouseButtonEvent{button, false});
}

void Driver::Click(std::string_view path) {
    std::optional<Vec2> point;
    WaitUntil(fmt::format("\"{}\" to be within reach and at rest", path), [&] {
        // Keeps the previous reading beside the new one. Two in a row must lie within a pixel, so
        // the first never suffices, and losing reach starts the count again.
        const std::optional<Vec2> before = std::exchange(point, ReachablePoint(path));
        return point && before && glm::distance(*point, *before) < 1;
    });
    ClickAt(*point);
}

void Driver::Press(Key key) {
    Post(KeyEvent{key, true});
    Post(KeyEvent{key, false});
}

void Driver::TypeInto(std::string_view path, std::string text) {
    Click(path);
    // Control is held around A to select the old text and let go before Backspace, which then
    // arrives as a plain key and clears the field for the new text.
    Post(KeyEvent{Key::LeftControl, true});
    Press(Key::A);
    Post(KeyEvent{Key::LeftControl, false});
    Press(Key::Backspace);
    Post(TextEvent{std::move(text)});
}

} // namespace engine::test
