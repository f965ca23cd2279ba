/*
 * Plays one track at a time through a single audio source. LoadAudio settles the file name, then
 * either repeats the announcement or starts Load, which puts the clip on the source and raises
 * AudioLoaded. PlayLoadedAudio plays that clip and, if given an end, has the physics step call
 * CheckComplete, which raises AudioPlayEndEvent and then restarts or stops the source.
 */
#include "core/audio/Audio.h"

#include "core/application/GameApplication.h"
#include "core/resources/GameResourceConfig.h"
#include "core/timers/Timer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/Files.h"

namespace ZemCore {

void Audio::InitModule() { _source = SceneObject::Create("Audio")->AddComponent<engine::AudioSource>(); }

void Audio::LoadAudio(const std::string& fileName, const std::string& folder) {
    ITaskExecutor& tasks = *_gameApplication->GetTaskExecutor();
    // "theme" becomes "theme.wav", while "theme.ogg" stays as it is. An empty name gets no
    // extension, so the test below still sees it as empty.
    const bool lacksExtension = !fileName.empty() && !engine::Path(fileName).has_extension();
    const std::string name = lacksExtension ? fileName + ".wav" : fileName;
    if (name.empty() || name == _fileName) return void(tasks.StartTask(Announce(name)));

    _fileName = name;
    const auto& resources = _gameApplication->GameApplicationConfig()->GameResourceConfigData;
    // The load under way ends here, so it can no longer set the clip or announce its own name
    // after the new one.
    _load.Stop();
    _load = tasks.StartTask(Load(name, folder.empty() ? resources->AudioRootPath : engine::Path(folder)));
}

// The name is taken by value because the task outlives the call that started it, and a reference
// could dangle by then.
Task Audio::Announce(std::string fileName) {
    co_await engine::EndOfFrame();
    AudioLoaded(fileName);
}

Task Audio::Load(std::string fileName, std::filesystem::path folder) {
    co_await engine::NextFrame();
    try {
        const std::optional<engine::Path> file = engine::Files::Confine(folder, fileName);
        if (!file) engine::Fail("it is not in its folder");
        _source->clip = engine::AudioClip::Load(*file);
    } catch (const std::exception& error) {
        // The clip is assigned only once a load succeeds, so after a failure the source keeps the
        // clip it had. The cleared name tells listeners of the failure.
        engine::Log::Warning("{} cannot be played: {}", fileName, error.what());
        fileName.clear();
    }
    AudioLoaded(fileName);
}

bool Audio::PlayLoadedAudio(float start, float end, bool loop) {
    if (!_source->clip) return false;
    _source->SetLooping(loop);
    _source->Play();
    _startTime = std::max(start, 0.0f);
    _endTime = end;
    // Removed first so that playing again, as a loop does, leaves a single registration. With an
    // end of 0 nothing watches, and AudioPlayEndEvent is not raised.
    Timer::RemoveFixedUpdateEvent({this, &Audio::CheckComplete});
    if (end != 0) Timer::AddFixedUpdateEvent({this, &Audio::CheckComplete});
    _source->SetPosition(_startTime);
    return true;
}

// For a range of 10 to 20 seconds, the first step that finds the position at 20 or beyond raises
// the event, and a loop goes back to 10. Looping is read after the event, so a listener can still
// change it.
void Audio::CheckComplete() {
    if (_source->Position() < _endTime) return;
    AudioPlayEndEvent();
    if (_source->IsLooping())
        PlayLoadedAudio(_startTime, _endTime, true);
    else
        Stop();
}

void Audio::Stop() {
    _source->Stop();
    Timer::RemoveFixedUpdateEvent({this, &Audio::CheckComplete});
}

// A pause leaves CheckComplete registered, so the range still ends where it should after Replay.
void Audio::Pause() { _source->Pause(); }
void Audio::Replay() { _source->Resume(); }
float Audio::GetPlayedTime() const { return _source->clip ? _source->Position() : 0; }
float Audio::GetLoadedAudioLength() const { return _source->clip ? _source->clip->Length() : 0; }
void Audio::SetVolume(float volume) { _source->SetVolume(engine::Clamp01(volume)); }
float Audio::GetVolume() const { return _source->Volume(); }
bool Audio::IsPlaying() const { return _source->IsPlaying(); }
void Audio::SetLooping(bool loop) { _source->SetLooping(loop); }
void Audio::GetOutputData(std::span<float> samples, int /*channel*/) { _source->RecentOutput(samples); }

float Audio::GetRms(int sampleCount) {
    // A negative count becomes an empty buffer, for which RootMeanSquare gives 0.
    std::vector<float> samples(std::max(sampleCount, 0));
    _source->RecentOutput(samples);
    return RootMeanSquare(samples);
}

Ptr<engine::AudioClip> Audio::GetLoadedClip() const { return _source->clip; }

} // namespace ZemCore
