#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/BeatSettings.h"

namespace Script {

/// Marks a beat: its ring closes as the beat nears, and the first jump inside it is graded by how near it
/// was.
class PhysicsItemBeatBlock : public PhysicsItemBase {
public:
    /// The ring has appeared.
    Event<> onActivate;

    void Init(CoreObject* coreObject) override;
    void SetTarget(Ref<SceneObject> target);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    /// From the activation line to the target, negative once it has passed.
    float DistanceToGo() const;
    Task CloseRing();
    void Grade();
    void HearJumps(bool hear);

    Ptr<PhysicsBeatBlockSettings> _settings;
    Ref<SceneObject> _target;
    Ref<SceneObject> _ring, _perfectEffect, _goodEffect, _notBadEffect;
    bool _shouldCheckJump = true;
    bool _isPlayerStay = false;
    bool _hearsJumps = false;
};

} // namespace Script
