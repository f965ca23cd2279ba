#pragma once

#include "core/Prelude.h"

namespace engine {
class AudioSource;
}

namespace Script {

/// Plays the level's recording for its source id whenever something enters its object's trigger.
class PhysicsItemVoice : public engine::Component {
public:
    /// Stays silent if the level has no such recording.
    void Init(int sourceId);

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Ref<engine::AudioSource> _audioSource;
};

} // namespace Script
