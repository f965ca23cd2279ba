#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The parent within which the handle or the fill of a slider or a scrollbar moves.
class Track {
public:
    Track(RectTransform& rider, bool vertical) : _rider(rider), _axis(vertical ? 1 : 0) {}

    /// Where a point of the screen lies along it: from 0 to 1 inside, and beyond that outside.
    float FractionAt(Vec2 screenPoint) const {
        const Ref<RectTransform> track = RectTransform::Of(*_rider.Owner()->Parent());
        const Rect rect = track->LocalRect();
        return (track->ScreenToLocal(screenPoint) - rect.Min())[_axis] / std::max(rect.Size()[_axis], 1.0f);
    }

    /// From the middle of the rider to a press on it; zero for a press beside it.
    Vec2 GripOf(const PointerEvent& press) const {
        return _rider.ContainsScreenPoint(press.position) ? press.position - _rider.ScreenRect().Center()
                                                          : Vec2();
    }

    /// Anchors the rider to a stretch of the track.
    void Span(float from, float to) const {
        Vec2 min = _rider.AnchorMin(), max = _rider.AnchorMax();
        min[_axis] = from;
        max[_axis] = to;
        _rider.SetAnchors(min, max);
    }

private:
    RectTransform& _rider;
    int _axis;
};

} // namespace engine
