/*
 * Adds the audio types to the engine's type registry.
 */
#include "audio/AudioInfoBase.h"
#include "audio/BullletAudio.h"

void RegisterAudio(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<AudioSavedInfo, AudioDetailInfo, BullletAudio>();
}
