/*
 * Moves a content rectangle under a viewport by drag, wheel, scrollbar or code. Input handlers
 * change the content's anchored position at once; OnLateFrame then measures the speed of a drag or
 * lets the content coast and spring back, updates the bars and reports a change of position.
 * Overshoot is the shared measure of how far a move passes the ends, and handlers turn it into
 * resistance, a stop or a spring. Layout is flushed before sizes are used for a position or a
 * frame, as they may be out of date.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr float kSpeedKept = 0.135f;
/// How fast an overshoot springs back, per second.
constexpr float kSpringRate = 14;
/// In units, and in units a second.
constexpr float kNegligible = 0.1f, kRestingSpeed = 4;

/// How far the content follows a pull beyond its end: ever less, and never by more than the view's length.
float Yield(float pull, float viewLength) {
    // For small pulls the content follows at about 0.55 of the way. In a view of 400, a pull of
    // 400 gives 400 * (1 - 1 / 1.55), about 142.
    return viewLength > 0 ? Sign(pull) * viewLength * (1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) : 0;
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontalBar", &ScrollView::horizontalBar)
        .Field("verticalBar", &ScrollView::verticalBar)
        .Field("emptyState", &ScrollView::emptyState)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("edges", &ScrollView::edges)
        .Field("inertia", &ScrollView::inertia)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Field("onValueChanged", &ScrollView::onValueChanged);
}

Rect ScrollView::ContentBounds() const {
    const Rect view = View().LocalRect();
    const Rect local = content->LocalRect();
    const Vec2 place = content->Owner()->LocalPosition(), scale = content->Owner()->LocalScale();
    // Content smaller than the view is treated as if it filled it, with the missing room split by
    // the pivot. A list of 100 in a view of 300 with its pivot at the top gets all 200 below, so
    // it rests at the top.
    const Vec2 lacking = glm::max(view.Size() - local.Size() * scale, 0.0f);
    return Rect::FromMinMax(place + local.Min() * scale - lacking * content->Pivot(),
                            place + local.Max() * scale + lacking * (1.0f - content->Pivot()));
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (edges == Edges::None) return {};
    const Rect view = View().LocalRect(), bounds = ContentBounds();
    // The correction that brings the content back after the shift, or 0 within the ends. With a
    // view from 0 to 100 and content from 0 to 300, a shift of 20 gives -20. The bounds are never
    // smaller than the view, so at most one of the two terms counts on an axis.
    const Vec2 back =
        glm::min(view.Min() - bounds.Min() - shift, 0.0f) + glm::max(view.Max() - bounds.Max() - shift, 0.0f);
    return back * FreeAxes();
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect view = View().LocalRect(), bounds = ContentBounds();
    const Vec2 passed = view.Min() - bounds.Min(), range = bounds.Size() - view.Size();
    const auto along = [&](int axis) {
        // Position 0 shows the left or bottom end, 1 the right or top. A view starting at 0 over
        // content from -50 to 250, with a view length of 100, gives 50 / 200 = 0.25. Without room
        // to scroll there is nothing to divide by, so the result is 0 or 1.
        return range[axis] > kNegligible ? passed[axis] / range[axis]
                                         : (passed[axis] > kNegligible ? 1.0f : 0.0f);
    };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetPosition(0, position.x);
    SetPosition(1, position.y);
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content) return;
    Layout::Flush();
    const Rect view = View().LocalRect(), bounds = ContentBounds();
    Vec2 shift{};
    shift[axis] = (view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min())[axis];
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    // Otherwise a fling under way would carry the content on from the place just set.
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Vec2 shift) {
    // Adding the correction stops the content exactly at its end.
    if (edges == Edges::Clamped) shift += Overshoot(shift);
    content->SetAnchoredPosition(content->AnchoredPosition() + shift * FreeAxes());
}

void ScrollView::OnDragPrepared(PointerEvent& event) {
    if (event.button == PointerButton::Left) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !content) return;
    _dragging = true;
    _dragStart = View().ScreenToLocal(event.position);
    _contentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !_dragging) return;
    // The target is worked out from where the drag began, not from the last step, so resistance
    // does not add up and moving the pointer back brings the content back with it.
    Vec2 shift =
        _contentStart + View().ScreenToLocal(event.position) - _dragStart - content->AnchoredPosition();
    const Vec2 back = Overshoot(shift), view = View().Size();
    // Adding `back` puts the content at its end; taking off the yielded part lets it out again,
    // but by less than the pull. 100 beyond the end of a view of 400 shows as about 48.
    shift += back - Vec2(Yield(back.x, view.x), Yield(back.y, view.y));
    MoveContent(shift);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left) _dragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!content) return;
    // With y up, a wheel turned up moves the content down. A view that only scrolls sideways takes
    // the vertical wheel as well.
    const Vec2 notches =
        vertical ? Vec2(-event.scroll.x, -event.scroll.y) : Vec2(event.scroll.y - event.scroll.x, 0);
    const Vec2 shift = notches * wheelStep;
    StopMovement();
    // Beyond the end, the wheel has half its effect.
    MoveContent(shift + (Overshoot(shift) - Overshoot()) * 0.5f);
}

void ScrollView::OnEnabled() {
    if (horizontalBar) horizontalBar->onValueChanged += {this, &ScrollView::SetHorizontalPosition};
    if (verticalBar) verticalBar->onValueChanged += {this, &ScrollView::SetVerticalPosition};
}

void ScrollView::OnDisabled() {
    if (horizontalBar) horizontalBar->onValueChanged -= {this, &ScrollView::SetHorizontalPosition};
    if (verticalBar) verticalBar->onValueChanged -= {this, &ScrollView::SetVerticalPosition};
    // A drag cut off here must not count as running when the view is enabled again.
    _dragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // The time is a divisor below, so a frame without any is skipped.
    if (!content || seconds <= 0) return;
    Layout::Flush();
    if (!_dragging)
        Coast(seconds);
    else if (inertia)
        velocity = Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / seconds, seconds * 10);
    RefreshDecorations();
    const Vec2 position = content->AnchoredPosition();
    // Comparing once a frame reports a move whatever caused it, and several moves in a frame only
    // once.
    if (std::exchange(_lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = Overshoot();
    // Exponentials make the motion independent of the frame rate. At 60 frames a second the
    // tension is about 0.79, so a frame makes up some 21% of the overshoot.
    const float tension = std::exp(-kSpringRate * seconds);
    Vec2 shift{};
    for (const int axis : {0, 1}) {
        const bool outside = std::abs(back[axis]) > kNegligible;
        velocity[axis] *= outside ? tension * tension : std::pow(kSpeedKept, seconds);
        if (!inertia || std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
        // A negligible overshoot is taken back in full, so the content ends exactly at its edge
        // instead of creeping towards it.
        shift[axis] = velocity[axis] * seconds + back[axis] * (outside ? 1 - tension : 1);
    }
    if (shift != Vec2()) MoveContent(shift);
}

void ScrollView::RefreshDecorations() {
    const Vec2 view = View().Size(), all = ContentBounds().Size();
    const Ref<Scrollbar> bars[] = {horizontalBar, verticalBar};
    for (const int axis : {0, 1}) {
        if (!bars[axis]) continue;
        const bool needed = all[axis] > view[axis] + 1;
        bars[axis]->Owner()->SetActive(needed);
        if (!needed) continue;
        // The handle keeps a minimum length: a view of 300 over 6000 would give 0.05 and gets
        // 0.08.
        bars[axis]->SetHandleSize(std::max(view[axis] / all[axis], 0.08f));
        // Set silently, because the bar's event leads back to the content's position and would
        // stop a fling.
        bars[axis]->SetValueSilently(NormalizedPosition()[axis]);
    }
    if (emptyState)
        emptyState->SetActive(
            std::ranges::none_of(content->Owner()->ChildNodes(), &SceneObject::IsActiveSelf));
}

} // namespace engine
