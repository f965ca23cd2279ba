/*
 * Runs the camera shake, the background colour fade, half-resolution drawing on phones and the
 * components that pulse with the music. Shakes and fades are tweens held under a key, the camera
 * container or the manager itself, by which the stop methods find them. Low-resolution drawing
 * sends the main camera into a texture that a second camera shows on a quad. Twinkle components
 * gather in one pool, and level events then enable, reset or destroy them together.
 */
#include "physics/EffectManager.h"

#include "audio/AudioProcessor.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/anim/Tween.h"
#include "engine/base/Platform.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "levels/LevelManager.h"
#include "physics/PhysicsNames.h"
#include "shell/game/GameSetting.h"

namespace Script {
namespace {

using engine::Camera, engine::Ease, engine::Layers, engine::Random, engine::Tween;

constexpr const char* kLowResLayer = PhysicsLayer::LowRes;

Ref<SceneObject> CameraContainer() { return GameApplication::Current().AppCamera()->GetCameraContainer(); }

bool IsPhone() { return engine::Platform::Form() == engine::Form::Phone; }

} // namespace

// Each call makes one move, and its completion starts the next with one fewer left. With times = 2
// that is two random points and then zero, 3 * span seconds in all. The power bounds each axis by
// itself.
void EffectManager::Shake(float power, float span, int times) {
    const Vec3 point =
        times > 0 ? Vec3{Random::Range(-power, power), Random::Range(-power, power), 0} : Vec3();
    const Ptr<Tween> move = Tween::Move(CameraContainer(), point, span);
    move->SetEase(Ease::InOutSine);
    if (times > 0) move->OnComplete([=] { Shake(power, span, times - 1); });
}

void EffectManager::StopShake() { Tween::KillAll(CameraContainer().Get()); }

void EffectManager::ColorTo(Color color, float duration) {
    // Without this, an earlier fade would go on writing the background against the new one.
    StopColorAnimation();
    LevelManager* levels = LevelManager::GetInstance();
    // Too short for a tween, so the colour is set at once; zero and negative durations land here
    // too.
    if (duration < 0.001f) return levels->BackgroundColorTo(color);
    Tween::Value(&Instance(), levels->BackgroundColor, color, duration,
                 {levels, &LevelManager::BackgroundColorTo})
        ->SetEase(Ease::Linear);
}

void EffectManager::StopColorAnimation() { Tween::KillAll(&Instance()); }

void EffectManager::HandleOnGameBegin() {
    if (IsPhone() && GameSetting::VisualQuality() == 0) EnableLowResRenderer();
}

void EffectManager::HandleOnGameExit() {
    // Quality is not asked here, so a run that began at the lowest is still undone if the setting
    // has changed since.
    if (IsPhone()) DisableLowResRenderer();
}

void EffectManager::InitLowResRenderer() {
    _lowResRenderTexture = Make<engine::RenderTarget>(engine::Display::Size() / 2);
    _camera = SceneObject::Create("LowResCamera")->AddComponent<Camera>();
    _camera->CopyFrom(*Camera::Main());
    // Set after CopyFrom, which would otherwise bring in the main camera's mask.
    _camera->layerMask = Layers::Mask({kLowResLayer});

    const Ref<SceneObject> quad = SceneObject::Create("Quad", _camera->Owner());
    quad->SetLayer(Layers::Named(kLowResLayer));
    const auto material = Make<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    material->texture = _lowResRenderTexture;
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

void EffectManager::EnableLowResRenderer() {
    if (!_lowResRenderTexture) InitLowResRenderer();
    const Ref<Camera> main = Camera::Main();
    _camera->size = main->size;
    // Twice the camera's size is the height in view, so the quad just fills it: at size 5 and
    // aspect 2 it measures 20 by 10.
    _camera->Owner()->Child(0)->SetLocalPose({0, 0, 1}, engine::FromEuler({}),
                                             Vec3(_camera->Aspect(), 1, 0) * (2 * main->size));
    main->target = _lowResRenderTexture;
    // The main camera must leave out the quad, which shows the very texture being drawn into.
    main->layerMask = ~Layers::Mask({kLowResLayer});
    _camera->Owner()->SetActive(true);
}

void EffectManager::DisableLowResRenderer() {
    if (!_camera) return;
    _camera->Owner()->SetActive(false);
    Camera::Main()->target = nullptr;
}

void EffectManager::OnTwinkleManagerInit() {
    Instance()._twinklePool = SceneObject::Create("TwinklePool");
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelEditQuitEvent += &HandleTwinkleOnGameQuit;
    levels.LevelPlayQuitEvent += &HandleTwinkleOnGameQuit;
    levels.LevelPlayInitedEvent += &HandleTwinkleOnGameStart;
    levels.LevelReplayEvent += &HandleTwinkleOnGameStart;
    // Stopping an editor test keeps the components for the next test, while quitting destroys
    // them.
    levels.LevelEditPlayEvent +=
        [](bool isStart) { isStart ? HandleTwinkleOnGameStart() : HandleTwinkleOnTestStop(); };
}

void EffectManager::AddTwinkle(Ptr<PhysicsTwinkleSettings> settings, Ref<SceneObject> object) {
    Ref<TwinkleComponent> twinkle = _twinkleComponents.Find(
        [&](const Ref<TwinkleComponent>& each) { return each->physicsTwinkleSettings == settings; });
    if (!twinkle) {
        twinkle = _twinklePool->AddComponent<TwinkleComponent>();
        twinkle->physicsTwinkleSettings = settings;
        // Off until a start handler enables it along with the rest.
        twinkle->SetEnabled(false);
        _twinkleComponents.push_back(twinkle);
        UpdateTwinkleCount();
    }
    twinkle->Add(object);
}

void EffectManager::HandleTwinkleOnGameStart() {
    for (const Ref<TwinkleComponent>& twinkle : Instance()._twinkleComponents) twinkle->SetEnabled(true);
    AudioProcessor::Instance().ResetTapPlayIndex();
}

void EffectManager::HandleTwinkleOnTestStop() {
    for (const Ref<TwinkleComponent>& twinkle : Instance()._twinkleComponents) {
        twinkle->SetEnabled(false);
        twinkle->Reset();
    }
    AudioProcessor::Instance().ResetTapPlayIndex();
}

void EffectManager::HandleTwinkleOnGameQuit() {
    // The list is emptied first, so the count below reads 0 and the next level starts with new
    // components.
    for (const Ref<TwinkleComponent>& twinkle : std::exchange(Instance()._twinkleComponents, {}))
        twinkle->Destroy();
    Instance().UpdateTwinkleCount();
}

void EffectManager::UpdateTwinkleCount() {
    _twinklePool->SetName(fmt::format("TwinklePool ({})", _twinkleComponents.Count()));
}

} // namespace Script
