#pragma once

#include "core/Prelude.h"

namespace engine {
class GridLayout;
class RectTransform;
class ScrollView;
} // namespace engine

namespace ZemCore {

/// Slides in the first items of a horizontal list one after another, and pages it by three.
/// The list's content must have a grid layout.
class RollHandler : public Counted {
public:
    /// The runner carries the task; `detalTime` is the seconds between one item's arrival and the next's.
    RollHandler(Ref<engine::ScrollView> scrollView, Ref<engine::Component> runner, float detalTime);

    /// Scrolls to the start and slides the items in.
    void Play();
    void OnLeft() { Page(-1); }
    void OnRight() { Page(1); }
    /// Parks the items, hidden.
    void ResetPosition();
    void UpdateActive();
    /// Works out how much of the scroll range an item is.
    void GetSetp();
    void PlayeEffect();
    void DoMove();

private:
    Task SlideIn();
    void Page(float direction);
    void SetLayoutEnabled(bool enabled);
    int SlidingCount() const;
    /// A cell to the right of where the grid puts the item.
    Vec2 ParkedPosition(int index) const;

    Ref<engine::ScrollView> _scrollView;
    Ref<engine::Component> _runner;
    Ref<engine::GridLayout> _grid;
    float _detalTime;
    float _singleStep = 0;
    TaskHandle _slide;
    List<Ref<engine::RectTransform>> _activeItems;
};

} // namespace ZemCore
