#pragma once

#include "core/Prelude.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Script {

/// The colour of that hue, saturation and alpha whose brightest channel is `value`.
Color WithBrightness(Color color, float value);

/// One way of blinking: between two brightnesses of a colour or two colours, by the clock or by the music.
struct BlinkCacheData {
    Color color;
    bool enableAudioBlink = false;
    float blinkMinValue = 0;
    float blinkMaxValue = 0;
    /// There and back; zero or less for none by the clock.
    float blinkDuration = 0;
    /// The pauses before the later blinks and before the first.
    float blinkDelay = 0;
    float blinkStartOffset = 0;
    Ptr<engine::Material> material;
    bool useSecondColor = false;
    Color secondColor;

    Color StartColor() const { return useSecondColor ? color : WithBrightness(color, blinkMinValue); }
    Color EndColor() const { return useSecondColor ? secondColor : WithBrightness(color, blinkMaxValue); }
};

/// Animates one colour, of a material or of a group of renderers, so that all blocks of one rhythm blink in
/// step.
class PhysicsIndependentBlink : public engine::Component {
public:
    int continuousBlockSourceId = 0;

    /// Makes the pool, which follows the level manager from then on.
    static void Init();
    /// Blinks `data.material`.
    static Ref<PhysicsIndependentBlink> Create(const BlinkCacheData& data, bool isContinuousBlockBlink);
    /// Adds the renderer to the group of that id, which takes the data if it is new.
    static void AddOrCreate(const std::string& id, const BlinkCacheData& data,
                            Ref<engine::Renderer> renderer);

    /// Ends all but the continuous blocks' blinks.
    static void Clear();
    static void ClearAllContinuousBlockBlinks();
    static void ClearContinuousBlockBlinks(int sourceId);
    /// For those who cache what they have made here: raised by `Clear`, and by the end of a level.
    static Event<>& ClearedEvent();
    static Event<>& QuitGamingEvent();

protected:
    void OnLateFrame() override;

private:
    Color ColorNow() const;

    BlinkCacheData _data;
    std::string _id;
    List<Ref<engine::Renderer>> _meshRenderers;
    double _startTime = 0;
};

} // namespace Script
