#include "engine/audio/Mixer.h"

#include "engine/audio/LibraryMessages.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Playhead.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"

#include <SDL.h>

namespace engine {

namespace {

/// One more cuts off the oldest short sound.
constexpr std::size_t kMaxVoices = 48;

/// Leaves ordinary levels alone, and rounds off the peaks of many sounds at once.
float Limit(float sample) {
    constexpr float kKnee = 0.85f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample
                       : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

/// Keeps the device's thread out. Does nothing for device 0.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) {
        if (_device) SDL_LockAudioDevice(_device);
    }
    DeviceLock(const DeviceLock&) = delete;
    ~DeviceLock() {
        if (_device) SDL_UnlockAudioDevice(_device);
    }

private:
    SDL_AudioDeviceID _device;
};

} // namespace

struct Mixer::State {
    /// Whether the window library's sound is started, which it may be with no device.
    bool isStarted = false;
    SDL_AudioDeviceID device = 0;
    bool isLive = false;
    std::vector<Ptr<Voice>> voices;
    List<MusicStream*> streams;
    /// Shared with the device's thread.
    std::vector<std::shared_ptr<Playhead>> playheads;

    ~State() {
        if (device) SDL_CloseAudioDevice(device);
        if (isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        QuietSoundLibrary(false);
    }

    static void Mix(void* state, Uint8* bytes, int size) {
        std::span<float> rest(reinterpret_cast<float*>(bytes), size / sizeof(float));
        while (!rest.empty()) {
            const std::span<float> block =
                rest.first(std::min<std::size_t>(rest.size(), 2 * Playhead::kBlockFrames));
            std::ranges::fill(block, 0.0f);
            for (const auto& playhead : static_cast<State*>(state)->playheads) playhead->MixInto(block);
            std::ranges::transform(block, block.begin(), Limit);
            rest = rest.subspan(block.size());
        }
    }
};

void Mixer::Open(bool useDevice) {
    State& state = RunState<State>();
    state.isLive = useDevice;
    if (!useDevice || state.device) return;

    const SDL_AudioSpec format{.freq = Playhead::kFrequency,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = Playhead::kBlockFrames,
                               .callback = State::Mix,
                               .userdata = &state};
    RouteSoundLibraryMessages();
    QuietSoundLibrary(false);
    if (!state.isStarted) state.isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (state.isStarted) state.device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (state.device) {
        SDL_PauseAudioDevice(state.device, 0);
        return;
    }
    Log::Warning("No sound device, the game runs silent: {}", SDL_GetError());
    // Said once: the library goes on looking for a device, and would tell the log each time why it finds
    // none.
    QuietSoundLibrary(true);
}

bool Mixer::HasDevice() { return RunState<State>().device != 0; }

void Mixer::Update(double realSeconds) {
    State& state = RunState<State>();
    for (const Ptr<Voice>& voice : state.voices) voice->Advance(realSeconds);
    std::erase_if(state.voices, [](const Ptr<Voice>& voice) { return voice->IsFinished(); });
    {
        // A recording may be playing while it grows.
        const DeviceLock lock(state.device);
        std::erase_if(state.playheads, [](const auto& playhead) { return playhead->IsSpent(); });
        Microphone::Update(realSeconds);
    }
    // Off real time a load takes exactly one frame, however fast frames are run.
    for (int i = 0; i < state.streams.Count(); ++i)
        Guarded("Music", [&] { Ptr<MusicStream>(state.streams[i])->Report(!state.isLive); });
}

void Mixer::Add(Ptr<Voice> voice) {
    std::vector<Ptr<Voice>>& voices = RunState<State>().voices;
    if (voices.size() >= kMaxVoices) {
        constexpr double kShortSeconds = 5;
        const auto oldest = std::ranges::find_if(voices, [](const Ptr<Voice>& other) {
            return !other->_loops && other->_clip->Duration() < kShortSeconds;
        });
        if (oldest != voices.end()) {
            (*oldest)->Stop();
            voices.erase(oldest);
        }
    }
    voices.push_back(std::move(voice));
}

void Mixer::Add(std::shared_ptr<Playhead> playhead) {
    State& state = RunState<State>();
    const DeviceLock lock(state.device);
    state.playheads.push_back(std::move(playhead));
}

void Mixer::Watch(MusicStream& stream) { RunState<State>().streams.push_back(&stream); }
void Mixer::Unwatch(MusicStream& stream) { RunState<State>().streams.Remove(&stream); }

} // namespace engine
