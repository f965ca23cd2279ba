#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace engine {
class ParticleSystem;
}

namespace ZemCore {

class ILoader;

struct EffectEntityData {
    /// The name of the effect, of its package and of its template.
    std::string SourceName;
    /// The folder of the effect packages.
    std::filesystem::path SourcePath;

    std::filesystem::path GetSourcePath() const { return SourcePath / SourceName; }
};

/// One reusable instance of a particle effect. If its package cannot be loaded it stays empty and does
/// nothing.
class EffectEntity : public Counted {
public:
    EffectEntity(EffectEntityData data, bool loadImmediately);

    bool IsPlaying = false;

    void LoadEffect();
    void Play();
    void Stop();
    /// Stops the effect once all of its systems have run out.
    void CheckStop(float time);
    /// Readies the effect for its pool.
    void Store();
    void Destroy();

    void SetPosition(Vec3 position);
    Ref<SceneObject> GetEffectObject() const { return _effectObject; }
    bool IsLooping() const { return _isLooping; }

private:
    void LoadCallback(ILoader& job);

    EffectEntityData _effectData;
    Ref<SceneObject> _effectObject;
    List<Ref<engine::ParticleSystem>> _effectList;
    Vec3 _position{};
    bool _loadTried = false;
    bool _isLooping = false;
};

/// Something that effects can be attached to.
class IEffectContainer {
public:
    virtual ~IEffectContainer() = default;

    virtual void AddEffect(Ptr<EffectEntity> effect) = 0;
    virtual void RemoveEffect(Ptr<EffectEntity> effect) = 0;
};

} // namespace ZemCore
