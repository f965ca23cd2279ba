#pragma once

#include "core/Prelude.h"

namespace engine {
class AudioClip;
}

namespace Script {

/// Sounds each time its bullet is switched on.
class BullletAudio : public engine::Component {
public:
    /// That of the audio source on its object, if left empty.
    Ptr<engine::AudioClip> clip;

    static void Describe(engine::Type<BullletAudio>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace Script
