#pragma once

#include "core/Prelude.h"
#include "engine/render/Picture.h"
#include "engine/ui/PointerEvent.h"

namespace Script {

/// Places a photo behind a crop frame, which it always comes back to cover. It sits on the photo's
/// `RawImage`.
class PhotoDragController : public engine::Component, public engine::IDragHandler {
public:
    /// The frame, in the space of the photo's parent.
    void SetBound(Rect bound) { _bound = bound; }
    /// Shows it a unit for a pixel, or larger if that would not cover the frame.
    void SetImage(engine::Picture picture);
    /// Back to that scale, unturned and centred.
    void Reset();
    /// A quarter turn, counter-clockwise.
    void Rotate();
    void Resize(float ratio);
    float Scale() const { return Owner()->LocalScale().x; }
    /// The scale at which the photo just covers the frame, and the largest.
    float ScaleMin() const;
    float ScaleMax() const { return 2 * std::max(ScaleMin(), 1.0f); }
    /// What the frame shows, at a ninth of its size. None without a photo.
    std::optional<engine::Picture> GetResultTexture() const;

    void OnBeginDrag(engine::PointerEvent& event) override { _lastPos = InParent(event.position); }
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& /*event*/) override { CheckPosition(); }

protected:
    void OnFrame() override;

private:
    Vec2 InParent(Vec2 screenPoint) const {
        return Owner()->Parent()->InverseTransformPoint({screenPoint, 0});
    }
    Vec2 TurnedSize() const;
    void CheckPosition() const;

    engine::Picture _picture;
    Rect _bound;
    int _direction = 0;
    Vec2 _lastPos{};
    /// Between the fingers, during a pinch.
    std::optional<float> _lastDistance;
};

} // namespace Script
