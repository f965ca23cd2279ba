/*
 * Plays a recording kept with the level when something enters the trigger. Init takes the clip
 * from the shared cache in AudioProcessor or reads it from the level's custom blocks, then hands
 * it to an audio source. Without a clip that source stays unset, and OnTriggerEnter does nothing.
 */
#include "physics/items/PhysicsItemVoice.h"

#include "audio/AudioProcessor.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/Files.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"

namespace Script {

namespace {

Ptr<engine::AudioClip> ReadRecording(int sourceId) {
    const LevelManager& levels = *LevelManager::GetInstance();
    const Ptr<LevelCustomBlock> blocks =
        levels.GetLevelHandler() ? levels.GetLevelHandler()->GetCustomBlockData() : nullptr;
    const CustomBlockSaveItem* entry = blocks ? blocks->VoiceBlock.Find(sourceId) : nullptr;
    // The file name comes from the level's data, so it is used for reading only if it passes as a
    // plain name.
    if (!entry || !engine::Files::IsPlainName(entry->FileName)) return {};
    auto samples =
        LevelSourceHandler(levels.CurrentLevelType, levels.GetCurrentLevelId()).GetAudio(entry->FileName);
    return samples ? AudioProcessor::GenerateSampleClip(entry->FileName, std::move(*samples)) : nullptr;
}

} // namespace

void PhysicsItemVoice::Init(int sourceId) {
    Map<int, Ptr<engine::AudioClip>>& clips = AudioProcessor::Instance().voiceClips;
    Ptr<engine::AudioClip> clip = clips.ValueOr(sourceId);
    if (!clip) clip = ReadRecording(sourceId);
    // A failure is not cached, so a later Init with this id tries to read again.
    if (!clip) return engine::Log::Info("Should this happen?");
    clips.Set(sourceId, clip);
    _audioSource = Owner()->GetOrAddComponent<engine::AudioSource>();
    _audioSource->clip = clip;
}

void PhysicsItemVoice::OnTriggerEnter(engine::Collider& /*other*/) {
    if (_audioSource) _audioSource->Play();
}

} // namespace Script
