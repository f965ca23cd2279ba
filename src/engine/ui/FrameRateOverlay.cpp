/*
 * Averages over at least half a second: 30 frames in 0.5 seconds read 60 FPS, while a single 40 ms
 * frame still shows.
 */
#include "engine/ui/FrameRateOverlay.h"

#include "engine/base/Time.h"
#include "engine/render/Graphics.h"

namespace engine {

void FrameRateOverlay::OnFrame() {
    ++_frames;
    // Unscaled, so slow motion does not distort the figures.
    _elapsed += Time::UnscaledDelta();
    _longest = std::max(_longest, Time::UnscaledDelta());
    if (_elapsed < 0.5f) return;
    label->SetText(fmt::format("{:.0f} FPS   {:.1f} ms   {} draws", _frames / _elapsed, _longest * 1000,
                               Graphics::DrawCalls()));
    _frames = 0;
    _elapsed = _longest = 0;
}

} // namespace engine
