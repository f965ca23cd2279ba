/*
 * Follows one pointer in the parent's space, so that drags match the picture whatever its own
 * rotation and scale, and on release pulls a picture lying outside the frame back to it.
 */
#include "content_editors/images/ImageDrag.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Script {
namespace {

/// Clockwise from the lower left one.
using Corners = std::array<Vec2, 4>;

Corners CornersOf(Rect rect) {
    return {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
}

/// Along the axes on which the picture's nearest corner lies outside the frame's.
Vec2 WayBack(const Corners& frame, const Corners& picture) {
    Vec2 from = picture[0], to = frame[0];
    for (const Vec2& frameCorner : frame)
        for (const Vec2& corner : picture)
            if (glm::distance(frameCorner, corner) < glm::distance(to, from)) from = corner, to = frameCorner;
    // A component of `inwards` is positive where the shift heads for the middle. From (130, 20) to
    // the frame corner (100, 50) the shift is (-30, 30) and `inwards` is (3000, -1500), so only x
    // moves, by -30.
    const Vec2 shift = to - from, inwards = -to * shift;
    if (inwards.x <= 0) return {0, shift.y};
    return {shift.x, inwards.y > 0 ? shift.y : 0};
}

} // namespace

void ImageDrag::OnBeginDrag(engine::PointerEvent& event) {
    // A second finger must not take over the drag from the first.
    if (engine::Input::Touches().size() > 1) return;
    _pointerId = event.pointerId;
    _lastPos = InParent({event.position, 0});
}

void ImageDrag::OnDrag(engine::PointerEvent& event) {
    if (event.pointerId != _pointerId) return;
    const Vec2 position = InParent({event.position, 0});
    if (engine::Input::Touches().size() <= 1) Move(position - _lastPos);
    // Updated even while two fingers pinch, so that the picture does not jump when one of them
    // lifts.
    _lastPos = position;
}

void ImageDrag::OnEndDrag(engine::PointerEvent& /*event*/) {
    Corners picture = CornersOf(engine::RectTransform::Of(*Owner())->LocalRect());
    for (Vec2& corner : picture) corner = InParent(Owner()->TransformPoint({corner, 0}));
    const auto [a, b, c, d] = picture;
    // The picture may be turned, so an upright box around its four corners is compared with the
    // frame.
    const Rect around =
        Rect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
    const Rect frame = Rect::FromCenter({}, framedSize);
    if (!around.Overlaps(frame)) Move(WayBack(CornersOf(frame), picture));
}

void ImageDrag::Move(Vec2 delta) const {
    const auto rectangle = engine::RectTransform::Of(*Owner());
    rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() + delta);
}

} // namespace Script
