/*
 * Makes registered objects pulse in scale and tint with the music. `Add` collects the targets and
 * `OnEnabled` gathers their distinct tintable materials, so a material joins the tinting there and
 * not in `Add`. `OnFrame` then follows the loudness, except while the audio processor reports tap
 * beats, and `HandleOnTapBeat` answers a beat with a scale tween. `Reset` puts scales and
 * remembered tints back.
 */
#include "audio/AudioProcessor.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "physics/EffectManager.h"
#include "physics/settings/BeatSettings.h"

namespace Script {
namespace {

using engine::Material, engine::MeshRenderer, engine::Tween;

constexpr const char* kTint = "_TintColor";

/// Empty unless the renderer has a material that can be tinted.
Ptr<Material> TintableOf(const Ref<engine::Renderer>& renderer) {
    return renderer && renderer->SharedMaterial()->HasProperty(kTint) ? renderer->SharedMaterial() : nullptr;
}

} // namespace

void TwinkleComponent::OnCreated() {
    _analyser = &AudioProcessor::Instance();
    AudioProcessor::Instance().onTapBeats += {this, &TwinkleComponent::HandleOnTapBeat};
}

void TwinkleComponent::OnDestroyed() {
    // `_analyser` is set along with the subscription, so without it there is nothing to take back.
    if (_analyser) AudioProcessor::Instance().onTapBeats -= {this, &TwinkleComponent::HandleOnTapBeat};
}

void TwinkleComponent::Add(const Ref<SceneObject>& object) {
    Ref<SceneObject> head;
    object->Visit(engine::Among::Active, [&](SceneObject& node) {
        // Each match replaces the one before, so among several the last visited counts.
        if (node.Name() == "head") head = &node;
    });
    const Ref<engine::Renderer> mesh =
        head ? head->GetComponent<MeshRenderer>() : object->GetComponentInChildren<MeshRenderer>();
    // Only a mesh renderer is tinted; a renderer of another kind serves just for the visibility
    // test.
    TwinkleData data{head ? head : object, mesh,
                     mesh ? mesh : object->GetComponentInChildren<engine::Renderer>()};
    // The colour is remembered only if it can be animated; `Reset` leaves the tint alone where
    // none was stored.
    if (const Ptr<Material> material = TintableOf(data.meshRenderer);
        material && physicsTwinkleSettings->enableColorAnimation)
        data.defaultColor = material->GetColor(kTint);
    _twinkleDatas.push_back(data);
}

void TwinkleComponent::DropDestroyed() {
    std::erase_if(_twinkleDatas, [](const TwinkleData& data) { return !data.transform; });
}

void TwinkleComponent::OnEnabled() {
    DropDestroyed();
    _sharedMaterials.clear();
    // Objects may share a material, which is listed once so that each frame writes it once.
    for (const TwinkleData& data : _twinkleDatas)
        if (const Ptr<Material> material = TintableOf(data.meshRenderer);
            material && !_sharedMaterials.Contains(material))
            _sharedMaterials.push_back(material);
}

void TwinkleComponent::OnFrame() {
    if (AudioProcessor::Instance().ShouldPlayTapBeat()) return;
    const PhysicsTwinkleSettings& settings = *physicsTwinkleSettings;
    const float loudness = AudioProcessor::Instance().GetRMS();
    if (settings.enableScaleAnimation) {
        // With a base of 1, a factor of 0.5 and a loudness of 0.4, x becomes 1.2.
        const Vec3 scale = Vec3(settings.scaleBase, settings.scaleBase, 1) + loudness * settings.scaleFactor;
        // Without a renderer to ask, an object is scaled as long as it exists.
        for (const TwinkleData& data : _twinkleDatas)
            if (data.shown ? data.shown->IsVisible() : static_cast<bool>(data.transform))
                data.transform->SetLocalScale(scale);
    }
    // Only alpha changes. A minimum of 0.2, a maximum of 0.5 and a loudness of 1 give 0.7, since
    // the two are added.
    if (settings.enableColorAnimation)
        for (const Ptr<Material>& material : _sharedMaterials)
            material->SetColor(kTint,
                               material->GetColor(kTint).WithAlpha(settings.colorAnimMinValue +
                                                                   loudness * settings.colorAnimMaxValue));
}

void TwinkleComponent::HandleOnTapBeat() {
    const PhysicsTwinkleSettings& settings = *physicsTwinkleSettings;
    if (!settings.enableScaleAnimation) return;
    // The loop below uses `transform` untested, so dead entries must go first.
    DropDestroyed();
    const Vec3 peak(settings.animationMaxScale + settings.randomScaleBase * engine::Random::Value());
    for (const TwinkleData& data : _twinkleDatas) {
        // A pulse out of sight is over before its object can come into view.
        if (data.shown && !data.shown->IsVisible()) continue;
        // A pulse still running would fight the new one over the same scale.
        Tween::KillAll(data.transform.Get());
        // The two loops go to the peak and back to the scale found at the start, which may be
        // mid-pulse; the last callback therefore sets the resting scale outright.
        Tween::Scale(data.transform, peak, settings.twinkleSpan)
            ->SetEase(settings.goEaseType)
            ->SetLoops(2, engine::LoopType::Yoyo)
            ->OnComplete(
                [object = data.transform, rest = Vec3(settings.scaleBase)] { object->SetLocalScale(rest); });
    }
}

void TwinkleComponent::Reset() {
    DropDestroyed();
    for (const TwinkleData& data : _twinkleDatas) {
        data.transform->SetLocalScale(Vec3(1));
        if (const Ptr<Material> material = TintableOf(data.meshRenderer); material && data.defaultColor)
            material->SetColor(kTint, *data.defaultColor);
    }
}

} // namespace Script
