/*
 * Plays a clip through the audio manager whenever the component is enabled; a clip left empty is
 * filled at creation from the audio source on the same object.
 */
#include "audio/BullletAudio.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Script {

void BullletAudio::Describe(engine::Type<BullletAudio>& type) { type.Field("clip", &BullletAudio::clip); }

void BullletAudio::OnCreated() {
    if (const auto source = Owner()->GetComponent<engine::AudioSource>(); source && !clip)
        clip = source->clip;
}

void BullletAudio::OnEnabled() { AudioManager::GetInstance()->PlaySound(clip); }

} // namespace Script
