/*
 * Keeps one copy of an effect's template and drives the particle systems found in it. Loading goes
 * through a BundleLoader, whose callback makes the copy and fills the list that playing and
 * stopping walk through. Until that succeeds the list is empty, so those calls do nothing.
 */
#include "core/resources/EffectEntity.h"

#include "core/resources/BundleLoader.h"
#include "engine/render/ParticleSystem.h"

namespace ZemCore {

using engine::ParticleSystem;

EffectEntity::EffectEntity(EffectEntityData data, bool loadImmediately) : _effectData(std::move(data)) {
    if (loadImmediately) LoadEffect();
}

void EffectEntity::LoadEffect() {
    // Marked before the load begins, so a failed load is not repeated either.
    if (std::exchange(_loadTried, true)) return;
    Make<BundleLoader>(_effectData.GetSourcePath(), ILoader::Callback(this, &EffectEntity::LoadCallback))
        ->Load();
}

void EffectEntity::LoadCallback(ILoader& job) {
    const Ref<SceneObject> original = job.GetLoadedResource().object;
    if (!original) return;
    _effectObject = engine::Instantiate(original);
    _effectObject->SetName(_effectData.SourceName);
    // A position set before the load was only remembered; it reaches the node here.
    _effectObject->SetLocalPosition(_position);
    _effectList = _effectObject->GetComponentsInChildren<ParticleSystem>();
    // The new copy stays still until Play is called.
    Stop();
}

void EffectEntity::Play() {
    for (const Ref<ParticleSystem>& system : _effectList) {
        system->Play();
        if (!system->loop) continue;
        _isLooping = true;
        return;
    }
}

void EffectEntity::Stop() {
    for (const Ref<ParticleSystem>& system : _effectList)
        if (system) system->Stop();
}

void EffectEntity::CheckStop(float /*time*/) {
    if (std::ranges::all_of(_effectList,
                            [](const Ref<ParticleSystem>& system) { return system->IsStopped(); }))
        Stop();
}

void EffectEntity::Store() {
    SetPosition({});
    Stop();
}

void EffectEntity::Destroy() {
    Stop();
    // With the list empty, a later Stop reaches no system of the destroyed node.
    _effectList.clear();
    if (_effectObject) _effectObject->DestroyNow();
}

void EffectEntity::SetPosition(Vec3 position) {
    _position = position;
    if (_effectObject) _effectObject->SetLocalPosition(position);
}

} // namespace ZemCore
