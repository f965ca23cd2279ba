/*
 * Runs the entrance and the paging of a horizontal grid list. Play scrolls to the start, collects
 * the active children, works out the paging step and starts the slide, in that order, because the
 * later steps read the collected items. During the slide the grid and the scroll view are switched
 * off, and tweens place the items instead.
 */
#include "core/widgets/RollHandler.h"

#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"

namespace ZemCore {

using engine::RectTransform;

namespace {
constexpr int kMoveCount = 5;
constexpr float kItemsPerPage = 3;
} // namespace

RollHandler::RollHandler(Ref<engine::ScrollView> scrollView, Ref<engine::Component> runner, float detalTime)
    : _scrollView(scrollView),
      _runner(runner),
      _grid(scrollView->content->Owner()->GetComponent<engine::GridLayout>()),
      _detalTime(detalTime) {
    // The index counts inactive children too, whereas the slide later numbers only the active
    // ones.
    for (int index = 0; const Ref<SceneObject>& child : _grid->Owner()->Children())
        RectTransform::Of(*child)->SetAnchoredPosition(ParkedPosition(index++));
}

Vec2 RollHandler::ParkedPosition(int index) const {
    const auto place = static_cast<float>(index);
    // With cells 100 wide, a spacing of 10 and a left padding of 5, item 2 is parked at 300 + 20 +
    // 5 = 325, one cell to the right of its grid place at 225.
    return {_grid->cellSize.x * (place + 1) + _grid->spacing.x * place + _grid->padding.left, 0};
}

int RollHandler::SlidingCount() const { return std::min(kMoveCount, _activeItems.Count()); }

void RollHandler::Play() {
    _scrollView->SetHorizontalPosition(0);
    UpdateActive();
    GetSetp();
    PlayeEffect();
}

void RollHandler::UpdateActive() {
    _activeItems.clear();
    for (const Ref<SceneObject>& child : _grid->Owner()->Children())
        if (child->IsActiveSelf()) _activeItems.push_back(RectTransform::Of(*child));
}

void RollHandler::GetSetp() {
    const float fitting = _scrollView->Rectangle().Size().x / (_grid->spacing.x * 0.5f + _grid->cellSize.x);
    // A view 440 wide with cells of 100 and a spacing of 20 fits 440 / 110 = 4 items. Of 9 items 5
    // lie beyond it, so one step is 0.2 of the scroll range and a page is 0.6.
    const float beyond = static_cast<float>(_activeItems.Count()) - fitting;
    if (beyond > 0) _singleStep = 1 / beyond;
}

void RollHandler::Page(float direction) {
    _scrollView->SetHorizontalPosition(
        engine::Clamp01(_scrollView->HorizontalPosition() + direction * kItemsPerPage * _singleStep));
}

void RollHandler::PlayeEffect() {
    // Two slides at once would both move the items and switch the layout, so the earlier one is
    // stopped first.
    _slide.Stop();
    _slide = _runner->StartTask(SlideIn());
}

Task RollHandler::SlideIn() {
    // An enabled grid would arrange the items itself and undo the positions set below.
    SetLayoutEnabled(false);
    for (int i = 0; i < SlidingCount(); ++i) {
        _activeItems[i]->SetSizeDelta(_grid->cellSize);
        _activeItems[i]->SetAnchoredPosition(ParkedPosition(i) - Vec2(_grid->padding.left, 0));
    }
    co_await engine::NextStep();
    DoMove();
    co_await engine::Seconds(_detalTime * static_cast<float>(SlidingCount()));
    SetLayoutEnabled(true);
}

void RollHandler::DoMove() {
    for (int i = 0; i < SlidingCount(); ++i) {
        const Vec2 parked = ParkedPosition(i);
        _activeItems[i]->SetAnchoredPosition(parked);
        // The tweens start together and differ in length, which makes the items arrive in turn:
        // with a `_detalTime` of 0.1 they take 0.2, 0.3, 0.4 seconds and so on. Each ends one cell
        // left of its parked place, where the grid would put it.
        engine::UiTween::Move(_activeItems[i], engine::Axis::X, parked.x - _grid->cellSize.x,
                              _detalTime * static_cast<float>(i + 2));
    }
}

// Works on the items that UpdateActive last collected. They end up inactive, so they must be
// activated again before Play, which collects active children only. The layout stays off until a
// slide has run to its end.
void RollHandler::ResetPosition() {
    SetLayoutEnabled(false);
    for (int i = 0; i < _activeItems.Count(); ++i) {
        _activeItems[i]->SetAnchoredPosition(ParkedPosition(i));
        _activeItems[i]->Owner()->SetActive(false);
    }
}

void RollHandler::SetLayoutEnabled(bool enabled) {
    _grid->SetEnabled(enabled);
    _scrollView->SetEnabled(enabled);
}

} // namespace ZemCore
