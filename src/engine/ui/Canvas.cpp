/*
 * Keeps the list of enabled canvases, fits them to the screen and finds the objects under a point.
 * A canvas enters the list in `OnEnabled` and leaves it in `OnDisabled`. The scale passes from
 * `CanvasScaler::ScaleFor` through `ScaleFactor` to `FitScreen`. Raycasts walk the object tree and
 * do not use the list.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Run.h"
#include "engine/render/Display.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct Canvases {
    List<Ref<Canvas>> active;
};

void CollectHits(SceneObject& object, Vec2 point, List<RaycastHit>& hits) {
    bool hit = false;
    for (const Component* component : object.Components()) {
        const auto* part = dynamic_cast<const UiComponent*>(component);
        if (!part || !part->IsEnabled()) continue;
        const std::optional<Rect> clip = part->Clip();
        // Drops the object with all below it, even if an earlier component was hit, since hits are
        // stored only at the end.
        if (!part->AdmitsPointers() || (clip && !clip->Contains(point))) return;
        const auto* graphic = dynamic_cast<const Graphic*>(part);
        hit = hit || (graphic && graphic->takesPointers && graphic->Rectangle().ContainsScreenPoint(point));
    }
    const std::span<SceneObject* const> children = object.ChildNodes();
    // Last child first and the parent after its children: the reverse of the drawing order, which
    // puts the topmost first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->IsActiveSelf()) CollectHits(**child, point, hits);
    if (hit) hits.push_back({&object});
}

} // namespace

void Canvas::Describe(Type<Canvas>& type) { type.Field("order", &Canvas::order); }

List<Ref<Canvas>> Canvas::All() {
    List<Ref<Canvas>> all = RunState<Canvases>().active;
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return all;
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Owner()->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Display::Size()) : 1;
}

void Canvas::FitScreen() {
    const Vec2 screen = Display::Size();
    const float scale = ScaleFactor();
    // The size below is divided by the scale.
    if (scale <= 0) return;
    Owner()->SetLocalScale(Vec3(scale));
    Rectangle().SetAnchoredPosition(screen * Rectangle().Pivot());
    // On a 2560x1440 screen with a 1920x1080 reference the scale is 4/3, and the canvas measures
    // 1920x1080 units.
    Rectangle().SetSizeDelta(screen / scale);
}

void Canvas::OnEnabled() {
    RunState<Canvases>().active.push_back(this);
    FitScreen();
}

void Canvas::OnDisabled() { RunState<Canvases>().active.Remove(Ref<Canvas>(this)); }

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // A 1920x1200 screen against 1920x1080 has the ratios 1 and 1.11: the scale is 1 without
    // `match`, and about 1.06 with a `match` of 0.5.
    return match ? Lerp(ratio.x, ratio.y, *match) : std::min(ratio.x, ratio.y);
}

List<RaycastHit> Raycaster::Raycast(Vec2 screenPoint) const {
    List<RaycastHit> hits;
    if (IsActiveAndEnabled()) CollectHits(*Owner(), screenPoint, hits);
    return hits;
}

} // namespace engine
