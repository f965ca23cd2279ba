/*
 * Records into a clip that `Start` makes at full length and hands out at once. `Mixer::Update`
 * then calls `Update`, which writes new samples straight into that clip, from the device's queue
 * or from the simulated samples. The state belongs to the run and holds one recording at a time.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Run.h"

#include <SDL.h>

namespace engine {

struct Microphone::State {
    std::vector<float> simulated;
    SDL_AudioDeviceID device = 0;
    /// Empty when nothing is being recorded.
    Ptr<AudioClip> clip;
    int position = 0;
    bool permitted = true;
    bool asking = false;

    ~State() { Close(); }

    // Lets go of the clip, which lives on with whoever else holds it. `position` stays, so the
    // length of a finished recording can still be asked for.
    void Close() {
        if (device) SDL_CloseAudioDevice(std::exchange(device, 0));
        clip = nullptr;
    }
};

bool Microphone::IsAvailable() {
    return !RunState<State>().simulated.empty() ||
           (Mixer::HasDevice() && SDL_GetNumAudioDevices(SDL_TRUE) > 0);
}

Ptr<AudioClip> Microphone::Start(float seconds, int frequency) {
    State& state = RunState<State>();
    // Comes before the check for a device, so the previous recording ends even when a new one
    // cannot begin.
    state.Close();
    state.position = 0;
    if (!IsAvailable()) return nullptr;

    if (state.simulated.empty()) {
        // With no callback given, SDL queues what it records until `Update` takes it out.
        const SDL_AudioSpec format{.freq = frequency, .format = AUDIO_F32SYS, .channels = 1, .samples = 256};
        state.device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
        if (!state.device) {
            Log::Warning("Cannot open the microphone: {}", SDL_GetError());
            return nullptr;
        }
        SDL_PauseAudioDevice(state.device, 0);
    }
    // Half a second at 16000 Hz makes 8000 samples. At least one keeps the clip from being empty.
    const int length = std::max(RoundToInt(double{seconds} * frequency), 1);
    return state.clip = AudioClip::FromSamples(std::vector<float>(length), 1, frequency);
}

void Microphone::Stop() { RunState<State>().Close(); }
bool Microphone::IsRecording() { return static_cast<bool>(RunState<State>().clip); }
int Microphone::Position() { return RunState<State>().position; }
void Microphone::Simulate(std::vector<float> samples) { RunState<State>().simulated = std::move(samples); }

bool Microphone::HasPermission() { return RunState<State>().permitted; }
void Microphone::RequestPermission() { RunState<State>().asking = true; }
bool Microphone::IsAskingPermission() { return RunState<State>().asking; }
void Microphone::SimulatePermission(bool permitted) { RunState<State>().permitted = permitted; }

void Microphone::Update(double realSeconds) {
    State& state = RunState<State>();
    // The platform's answer, which the player gave to its own question.
    state.asking = false;
    if (!state.clip) return;
    const std::span<float> room = std::span(state.clip->_samples).subspan(state.position);
    std::size_t count = 0;
    if (state.device) {
        count = SDL_DequeueAudio(state.device, room.data(), room.size_bytes()) / sizeof(float);
    } else if (!state.simulated.empty()) {
        // Rounded up, so 0.02 seconds at 11025 Hz gives 221 samples, not 220.5, but no more than
        // there is room for.
        count = std::min<std::size_t>(room.size(), CeilToInt(realSeconds * state.clip->Frequency()));
        // The index runs on from `position`, so the loop carries over between updates: with 3
        // simulated samples, position 4 hears sample 1.
        for (std::size_t i = 0; i < count; ++i)
            room[i] = state.simulated[(state.position + i) % state.simulated.size()];
    }
    state.position += static_cast<int>(count);
    if (count == room.size()) state.Close();
}

} // namespace engine
