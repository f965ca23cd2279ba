#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class RenderTarget;
} // namespace engine

namespace Script {

struct PhysicsTwinkleSettings;

/// Makes every object that shares one settings record pulse: on the level's tapped beats, or without any
/// with the music's loudness while it is enabled.
class TwinkleComponent : public engine::Component {
public:
    Ptr<PhysicsTwinkleSettings> physicsTwinkleSettings;

    /// Only the descendant "head" pulses, if there is one.
    void Add(const Ref<SceneObject>& object);
    void HandleOnTapBeat();
    /// Back to scale 1 and the first tint.
    void Reset();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct TwinkleData {
        Ref<SceneObject> transform;
        Ref<engine::Renderer> meshRenderer;
        /// What shows it, the mesh or else its first renderer: only what is in view pulses.
        Ref<engine::Renderer> shown;
        std::optional<Color> defaultColor;
    };

    void DropDestroyed();

    List<TwinkleData> _twinkleDatas;
    List<Ptr<engine::Material>> _sharedMaterials;
    Ref<engine::Component> _analyser;
};

/// The whole-screen effects of a run, and the pool of things that pulse with the music.
class EffectManager : public Counted {
public:
    static EffectManager& Instance() { return engine::Singleton<EffectManager>(); }

    /// Sends the camera to `times` random points within `power`, each in `span` seconds, and then home.
    static void Shake(float power, float span, int times);
    /// Leaves the camera where it is.
    static void StopShake();
    static void ColorTo(Color color, float duration);
    static void StopColorAnimation();

    /// On a phone at the lowest quality, a run is drawn at half the resolution.
    void HandleOnGameBegin();
    void HandleOnGameExit();
    void EnableLowResRenderer();
    void DisableLowResRenderer();

    static void OnTwinkleManagerInit();
    void AddTwinkle(Ptr<PhysicsTwinkleSettings> settings, Ref<SceneObject> object);
    static void HandleTwinkleOnGameStart();
    static void HandleTwinkleOnGameQuit();

private:
    static void HandleTwinkleOnTestStop();
    void UpdateTwinkleCount();
    void InitLowResRenderer();

    Ref<SceneObject> _twinklePool;
    List<Ref<TwinkleComponent>> _twinkleComponents;
    Ptr<engine::RenderTarget> _lowResRenderTexture;
    Ref<engine::Camera> _camera;
};

} // namespace Script
