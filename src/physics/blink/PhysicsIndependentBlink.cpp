/*
 * Runs colour blinks, each a component on one shared pool object that writes its current colour
 * every late frame. Blinks are kept in two lists, ordinary ones and those of continuous blocks,
 * which are cleared separately. Level events switch the pool's `update` flag: while it is off,
 * blinks go by the clock and reach materials only, and while it is on, the music and the
 * renderers' overrides join in.
 */
#include "physics/blink/PhysicsIndependentBlink.h"

#include "audio/AudioProcessor.h"
#include "engine/render/Renderer.h"
#include "levels/LevelManager.h"

namespace Script {

namespace {

using Blink = PhysicsIndependentBlink;

struct BlinkPool : Counted {
    Ref<SceneObject> object = SceneObject::Create("BlinkPool");
    List<Ref<Blink>> blinks, continuousBlockBlinks;
    Event<> cleared, quitGaming;
    /// Whether a level has begun; until then the music moves nothing, and groups keep their own colours.
    bool update = false;

    void OnMade() override {
        LevelManager& levels = *LevelManager::GetInstance();
        levels.LevelEditQuitEvent += {this, &BlinkPool::HandleOnQuitGaming};
        levels.LevelPlayQuitEvent += {this, &BlinkPool::HandleOnQuitGaming};
        levels.LevelPlayInitedEvent += {this, [this] { update = true; }};
        // A false argument leaves the flag as it was; only quitting turns it off.
        levels.LevelEditPlayEvent += {this, [this](bool starts) { update |= starts; }};
    }

    // Listeners of `quitGaming` run after the ordinary blinks have gone but before those of
    // continuous blocks are ended.
    void HandleOnQuitGaming() {
        update = false;
        PhysicsIndependentBlink::Clear();
        quitGaming();
        PhysicsIndependentBlink::ClearAllContinuousBlockBlinks();
    }
};

BlinkPool& Pool() { return engine::Singleton<BlinkPool>(); }

// Returns true so that `erase_if` can end and remove a blink in one pass. Disabling comes first,
// so it writes no more colours while it awaits destruction.
bool EndBlink(const Ref<Blink>& blink) {
    blink->SetEnabled(false);
    blink->Destroy();
    return true;
}

} // namespace

// Value 1 turns (0.5, 0.25, 0) into (1, 0.5, 0). Black has no hue to scale and becomes grey; alpha
// is put back because the multiplication changes it too.
Color WithBrightness(Color color, float value) {
    const float brightest = std::max({color.r, color.g, color.b});
    return brightest > 0 ? (color * (value / brightest)).WithAlpha(color.a)
                         : Color{value, value, value, color.a};
}

void PhysicsIndependentBlink::Init() { Pool(); }

Event<>& PhysicsIndependentBlink::ClearedEvent() { return Pool().cleared; }

Event<>& PhysicsIndependentBlink::QuitGamingEvent() { return Pool().quitGaming; }

Ref<Blink> PhysicsIndependentBlink::Create(const BlinkCacheData& data, bool isContinuousBlockBlink) {
    const Ref<Blink> blink = Pool().object->AddComponent<Blink>();
    blink->_data = data;
    blink->_startTime = engine::Time::Precise();
    // Shows the start colour at once instead of the material's old one until the first late frame.
    if (data.material) data.material->color = data.StartColor();
    (isContinuousBlockBlink ? Pool().continuousBlockBlinks : Pool().blinks).push_back(blink);
    return blink;
}

void PhysicsIndependentBlink::AddOrCreate(const std::string& id, const BlinkCacheData& data,
                                          Ref<engine::Renderer> renderer) {
    // A known id keeps its first data and start time, so a renderer that joins late falls in with
    // the running blink.
    Ref<Blink> blink = Pool().blinks.Find([&](const Ref<Blink>& other) { return other->_id == id; });
    if (!blink) blink = Create(data, false);
    blink->_id = id;
    if (!blink->_meshRenderers.Contains(renderer)) blink->_meshRenderers.push_back(renderer);
}

void PhysicsIndependentBlink::Clear() {
    // Raised only if something was removed, and after the list has been emptied, so a handler may
    // make new blinks.
    if (std::erase_if(Pool().blinks, EndBlink) > 0) ClearedEvent()();
}

void PhysicsIndependentBlink::ClearAllContinuousBlockBlinks() {
    std::erase_if(Pool().continuousBlockBlinks, EndBlink);
}

void PhysicsIndependentBlink::ClearContinuousBlockBlinks(int sourceId) {
    std::erase_if(Pool().continuousBlockBlinks, [=](const Ref<Blink>& blink) {
        // The source is compared first, because `EndBlink` ends whatever blink it is given.
        return blink->continuousBlockSourceId == sourceId && EndBlink(blink);
    });
}

void PhysicsIndependentBlink::OnLateFrame() {
    const Color color = ColorNow();
    if (_data.material) _data.material->color = color;
    if (!Pool().update) return;
    for (const Ref<engine::Renderer>& renderer : _meshRenderers)
        if (renderer && renderer->IsVisible()) renderer->colorOverride = color;
}

Color PhysicsIndependentBlink::ColorNow() const {
    if (_data.enableAudioBlink && Pool().update) {
        const float loudness = AudioProcessor::Instance().GetRMS();
        return _data.useSecondColor
                   ? engine::Lerp(_data.color, _data.secondColor, loudness)
                   : WithBrightness(_data.color, _data.blinkMinValue + loudness * _data.blinkMaxValue);
    }
    const double running = engine::Time::Precise() - _startTime - _data.blinkStartOffset;
    // Also keeps a zero duration out of the division below.
    if (_data.blinkDuration <= 0 || running <= 0) return _data.StartColor();
    // With a duration of 2 and a delay of 1 the period is 3. After 0.5 the share is 0.25 and the
    // weight 0.5; after 1 the weight peaks at 1; after 2 it is back at 0. In the pause the share
    // runs past 1. A negative delay counts as none, so it can't cut the blink short.
    const double share =
        std::fmod(running, _data.blinkDuration + std::max(0.0f, _data.blinkDelay)) / _data.blinkDuration;
    return engine::Lerp(_data.StartColor(), _data.EndColor(),
                        static_cast<float>(1 - std::abs(2 * share - 1)));
}

} // namespace Script
