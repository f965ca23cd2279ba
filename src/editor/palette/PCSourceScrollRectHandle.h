#pragma once

#include "core/Prelude.h"

namespace engine {
class RectTransform;
class ScrollView;
} // namespace engine

namespace Script {

/// Keeps the desktop palette open by one to four whole rows. The top of its entry area stands as high as it
/// is tall.
class PCSourceScrollRectHandle {
public:
    PCSourceScrollRectHandle(Ref<engine::ScrollView> scrollRect, Ref<engine::RectTransform> title,
                             Ref<engine::RectTransform> down);

    /// One row less.
    void OnDown();
    /// Follows a drag of one of the bars by whole rows.
    void MoveStep(float offset);
    /// Snaps the height to whole rows.
    void CheckMenu();
    /// Scrolls up by that many rows.
    void ScrollMove(int step);

private:
    void MoveMenu(float distance);
    int OpenRows() const;

    Ref<engine::ScrollView> _scrollRect;
    Ref<engine::RectTransform> _title, _down;
    /// The height of a row.
    float _stepLenght;
};

} // namespace Script
