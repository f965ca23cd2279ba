/*
 * Steps through a list of sprites on accumulated frame time, and leaves it to the subclasses to
 * put the sprite on an image or a sprite renderer.
 */
#include "shell/ui/FrameAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Script {

void FlipBook::Describe(engine::Type<FlipBook>& type) {
    type.Field("FPS", &FlipBook::FPS)
        .Field("SpriteFrames", &FlipBook::SpriteFrames)
        .Field("Foward", &FlipBook::Foward)
        .Field("AutoPlay", &FlipBook::AutoPlay)
        .Field("Loop", &FlipBook::Loop);
}

void FlipBook::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void FlipBook::Stop() {
    _currentFrame = 0;
    if (!SpriteFrames.empty()) SetSprite(0);
    IsPlaying = false;
}

void FlipBook::Rewind() {
    Stop();
    Play();
}

void FlipBook::OnFrame() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    _delta += engine::Time::Delta();
    if (_delta <= _deltaTime) return;
    // Time beyond the interval is dropped, not carried over. At 10 FPS with frames of 0.04 s, a
    // step comes at 0.12 s, on every third frame.
    _delta = 0;
    _currentFrame += Foward ? 1 : -1;
    if (!SpriteFrames.HasIndex(_currentFrame)) {
        if (!Loop) return Pause();
        // Running backwards, -1 wraps to the last sprite; running forwards, the count wraps to 0.
        _currentFrame = _currentFrame < 0 ? FrameCount() - 1 : 0;
    }
    SetSprite(_currentFrame);
}

void FrameAnimation::SetSprite(int index) {
    Owner()->GetComponent<engine::Image>()->SetSprite(SpriteFrames[index]);
}

void SpriteFrameAnimation::SetSprite(int index) {
    Owner()->GetComponent<engine::SpriteRenderer>()->SetSprite(SpriteFrames[index]);
}

} // namespace Script
