#pragma once

#include "core/Prelude.h"

namespace engine {
class Sprite;
}

namespace Script {

/// Shows sprites in turn, on game time and at most one step a frame. A run that does not loop stops one past
/// its end, and only `Stop` or `Rewind` starts it over.
class FlipBook : public engine::Component {
public:
    /// Read once, when the component is created.
    float FPS = 60;
    List<Ptr<engine::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    /// Whether it plays from its first frame on, whatever it was told before that.
    bool AutoPlay = false;
    bool Loop = false;

    static void Describe(engine::Type<FlipBook>& type);

    int FrameCount() const { return SpriteFrames.Count(); }
    void Play() { IsPlaying = Foward = true; }
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();
    virtual void SetSprite(int index) = 0;

protected:
    void OnCreated() override { _deltaTime = 1 / FPS; }
    void OnFirstFrame() override { AutoPlay ? Play() : Pause(); }
    void OnFrame() override;

private:
    int _currentFrame = 0;
    float _delta = 0;
    float _deltaTime = 0;
};

/// Plays on the image of its object.
class FrameAnimation : public FlipBook {
public:
    void SetSprite(int index) override;
};

/// Plays on the sprite renderer of its object, while a camera sees that.
class SpriteFrameAnimation : public FlipBook {
public:
    void SetSprite(int index) override;

protected:
    void OnBecameVisible() override { Play(); }
    void OnBecameInvisible() override { Stop(); }
};

} // namespace Script
