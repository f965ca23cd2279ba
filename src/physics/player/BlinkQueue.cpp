/*
 * Keeps a level's flashes in two lists, waiting and fired, and moves each across as the runner
 * gets to its x. Sort has to run after the last Add and before Reach, which looks only at the back
 * of the waiting list. Rewind puts the fired ones back in line, while Clear empties both lists.
 */
#include "physics/player/BlinkQueue.h"

#include "engine/anim/Tween.h"
#include "engine/render/Renderer.h"

namespace Script {

using engine::Tween;

void BlinkData::Show(Color color) const {
    if (!meshRenderer) return;
    if (isShared)
        meshRenderer->SharedMaterial()->color = color;
    else
        meshRenderer->colorOverride = color;
}

void BlinkQueue::Add(const Ptr<BlinkData>& blink) {
    _waiting.push_back(blink);
    blink->Show(blink->startColor);
}

void BlinkQueue::Sort() {
    // Descending, so that x 5, 1, 3 becomes 5, 3, 1 and the nearest comes off the back without
    // moving the rest.
    std::ranges::stable_sort(_waiting, std::greater(),
                             [](const Ptr<BlinkData>& blink) { return blink->position.x; });
    // Makes room for every waiting flash now, so that Reach need not grow the list during the run.
    _fired.reserve(_fired.size() + _waiting.size());
}

void BlinkQueue::Reach(float x) {
    while (!_waiting.empty() && _waiting.back()->position.x <= x) {
        const Ptr<BlinkData> blink = _waiting.back();
        _waiting.pop_back();
        _fired.push_back(blink);
        // Already listed as fired, so Rewind brings it back too. A block at x 4 with extent 0.5
        // gets no flash once x is above 4.5.
        if (!blink->meshRenderer || x > blink->position.x + blink->meshRenderer->WorldBounds().extents.x)
            continue;
        // Each of the two loops takes half the time: a duration of 0.4 is 0.2 there and 0.2 back.
        Tween::Value<Color>(blink.Get(), blink->startColor, blink->endColor, blink->duration / 2,
                            {blink, &BlinkData::Show})
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(2, engine::LoopType::Yoyo);
    }
}

void BlinkQueue::Rewind() {
    // The fired were taken from the back in the runner's order, so they go back in the reverse one.
    for (const Ptr<BlinkData>& blink : _fired | std::views::reverse) {
        // Stopped first, or the tween would write over the colour set next.
        Tween::KillAll(blink.Get());
        blink->Show(blink->startColor);
    }
    const List<Ptr<BlinkData>> fired = std::exchange(_fired, {});
    // With 5 still waiting and 1, 3 fired, this appends 3, 1 and restores 5, 3, 1 without a new
    // sort.
    _waiting.Append(fired | std::views::reverse);
}

void BlinkQueue::Clear() {
    for (const Ptr<BlinkData>& blink : _fired) Tween::KillAll(blink.Get());
    _waiting.Append(std::exchange(_fired, {}));
    for (const Ptr<BlinkData>& blink : std::exchange(_waiting, {})) blink->Show(blink->defaultColor);
}

} // namespace Script
