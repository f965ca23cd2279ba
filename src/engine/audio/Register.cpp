/*
 * Makes audio sources and clips known to the type registry, with clips decoded from bytes.
 */
#include "engine/audio/AudioSource.h"

using namespace engine;

void RegisterEngineAudio(TypeRegistry& types) {
    types.Add<AudioSource>();
    types.AddAssetKind(AudioClip::kAssetKind, [](const Bytes& bytes, ReadContext&) -> Ptr<Counted> {
        return AudioClip::Decode(bytes);
    });
}
