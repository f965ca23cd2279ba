/*
 * Writes short sounds of known loudness and follows them through decoding, streaming, playback,
 * the mixer and recording, judging the result by RMS and position. Most tests step frames without
 * a sound device. Those that need one, or need it to be absent, set the SDL driver in the
 * environment before they open the mixer, which reads it then. The rest checks how messages of the
 * sound library reach the log.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/LibraryMessages.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Playhead.h"
#include "engine/base/Time.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

#include <dlfcn.h>
#include <sndfile.h>

#include <thread>

namespace engine::test {
namespace {

constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kRate = 22050;

/// The sound library's hook for its messages, through which a test speaks as the library does. Null on a
/// machine without the library.
using LibraryHook = void (*)(const char*, int, const char*, int, const char*, ...);
LibraryHook* SoundLibraryHook() {
    // The symbol is a variable that holds a function pointer, so its address is returned and a
    // caller reaches whatever handler is installed at the time of the call. The library is not
    // closed, which keeps that address valid.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    return library ? static_cast<LibraryHook*>(dlsym(library, "snd_lib_error")) : nullptr;
}

float Rms(std::span<const float> samples) {
    float sum = 0;
    for (const float sample : samples) sum += sample * sample;
    // An empty span would divide zero by zero and give NaN.
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

class Audio : public EngineTest {
protected:
    /// Silence for the first half, then a tone whose RMS is 0.354. The name says nothing of the format.
    Path WriteSound(int format, int seconds) {
        const Path path = TempDir() / "sound.bin";
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        std::vector<float> samples(seconds * kRate);
        for (std::size_t i = samples.size() / 2; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(i * 0.125);
        sf_write_float(file, samples.data(), std::ssize(samples));
        // Closing finishes the file, so it has to come before anyone reads the path.
        sf_close(file);
        return path;
    }
};

TEST_F(Audio, FormatsAreToldApartByContentWhetherHeldOrStreamed) {
    for (const int format : {kMp3, kOgg, kWav})
        for (const int seconds : {2, 12}) {
            SCOPED_TRACE(fmt::format("format {:x}, {} s", format, seconds));
            const Ptr<AudioClip> clip = AudioClip::Load(WriteSound(format, seconds));
            EXPECT_EQ(clip->Frequency(), kRate);
            EXPECT_NEAR(clip->Length(), seconds, 0.01);
            std::vector<float> window(2000);
            // The window of 2000 samples ends 1000 before the middle, and the next one starts 1000
            // after it. The gap keeps the blur that lossy formats add around the start of the tone
            // out of both.
            clip->Read(window, seconds * kRate / 2 - 3000);
            EXPECT_NEAR(Rms(window), 0, 0.02);
            clip->Read(window, seconds * kRate / 2 + 1000);
            EXPECT_NEAR(Rms(window), 0.354, 0.03);
        }
}

TEST_F(Audio, DamagedFilesAreRefused) {
    EXPECT_THROW(AudioClip::Decode({}), Error);
    EXPECT_THROW(AudioClip::Decode(Bytes(5000, 'x')), Error);
    for (const int format : {kMp3, kOgg, kWav}) {
        Bytes file = *Files::Read(WriteSound(format, 1));
        // For WAV this leaves the plain header of 44 bytes and no samples.
        file.resize(44);
        EXPECT_THROW(AudioClip::Decode(file), Error) << format;
    }
}

TEST_F(Audio, TheMusicClockRunsWithoutADeviceAndIgnoresTheTimeScale) {
    const Ptr<MusicStream> music = Make<MusicStream>();
    std::vector<bool> loads;
    int ends = 0;
    music->loaded += [&](bool succeeded) { loads.push_back(succeeded); };
    music->ended += [&] { ++ends; };
    music->Load(TempDir() / "missing.ogg");
    Frames();
    music->Load(WriteSound(kWav, 4));
    // The second load has not reported yet: results arrive with a later frame, not within Load().
    EXPECT_EQ(loads, std::vector{false});
    Frames();
    EXPECT_EQ(loads, (std::vector{false, true}));
    EXPECT_EQ(music->LengthMs(), 4000);

    Time::SetScale(0);
    music->Play(1234, 2234, true);
    EXPECT_EQ(music->PositionMs(), 1234);
    // 90 frames are 1.5 s, so the position would be 2734. The range from 1234 to 2234 repeats
    // every 1000 ms, which brings it back to 1734, even with time scaled to 0.
    Frames(90);
    EXPECT_EQ(music->PositionMs(), 1734);
    music->Pause();
    Frames(30);
    music->Resume();
    EXPECT_EQ(music->PositionMs(), 1734);

    // An end of 0 means the end of the clip. That is 1 s away, so the clock stops at 4000 although
    // the frames run for 1.5 s.
    music->Play(3000, 0, false);
    Frames(90);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->PositionMs(), 4000);
}

TEST_F(Audio, APlayheadResamplesAndRepeatsItsRange) {
    Playhead playhead(AudioClip::Load(WriteSound(kWav, 2)), {0.5, 1.5}, 0.5, 0.5f);
    playhead.loops = true;
    std::vector<float> loudness;
    for (int half = 0; half < 4; ++half) {
        // This many floats in stereo are half a second. The range from 0.5 to 1.5 holds half a
        // second of silence and then the tone, so two rounds alternate between 0 and 0.354 * 0.5 =
        // 0.177. The length has to be a multiple of 882, or the last subspan would reach past the
        // end.
        std::vector<float> stereo(Playhead::kFrequency);
        for (std::size_t at = 0; at < stereo.size(); at += 882)
            playhead.MixInto(std::span(stereo).subspan(at, 882));
        loudness.push_back(Rms(stereo));
    }
    EXPECT_THAT(loudness, testing::Pointwise(testing::FloatNear(0.005f), {0.0f, 0.177f, 0.0f, 0.177f}));
}

TEST_F(Audio, TheDeviceSteersTheClockWhichNeverRunsBackwards) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open(true);
    ASSERT_TRUE(Mixer::HasDevice());
    // Starts 0.2 s before the end of the clip, which keeps the wait short.
    const Ptr<Voice> voice = Voice::Play(AudioClip::Load(WriteSound(kWav, 1)), {0.8, 0}, 1, false);
    // Frames that claim to take no time: only the device can bring the voice to its end.
    for (double before = 0; !voice->IsFinished(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        Mixer::Update(0);
        ASSERT_GE(voice->Position(), before);
        before = voice->Position();
    }
    EXPECT_EQ(voice->Position(), 1);
}

TEST_F(Audio, WithNoSoundDeviceTheLogSaysSoOnceAndThenNothingOfItUntilADeviceIsOpened) {
    LibraryHook* hook = SoundLibraryHook();
    if (!hook) GTEST_SKIP() << "this machine has no sound library";
    // What the library says each time it looks for a card and finds none, every few seconds.
    const auto look = [&] { (*hook)("confmisc.c", 855, "parse_card", -19, "cannot find card '%s'", "0"); };
    const auto count = [&](std::string_view text) {
        std::size_t found = 0;
        for (std::size_t at = LogText().find(text); at != std::string::npos;
             at = LogText().find(text, at + 1))
            ++found;
        return found;
    };

    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    Mixer::Open(true);
    ASSERT_FALSE(Mixer::HasDevice());
    // With no device open, none of these may reach the log.
    for (int i = 0; i < 3; ++i) look();
    EXPECT_EQ(count("No sound device"), 1);
    EXPECT_EQ(count("cannot find card"), 0);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open(true);
    ASSERT_TRUE(Mixer::HasDevice());
    look();
    // Finding it once also shows that the three earlier messages were not held back and written
    // now.
    EXPECT_EQ(count("Sound library, parse_card: cannot find card '0'"), 1);
}

TEST_F(Audio, ASourceFallsSilentWithItsObject) {
    const Ref<AudioSource> source = SceneObject::Create("source")->AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples(std::vector(8000, 0.5f), 1, 8000);
    source->SetLooping(true);
    source->SetVolume(0.5f);
    source->Play();
    // The clip lasts 1 s, so sound after 2.5 s proves that it loops. The constant 0.5 at half
    // volume gives 0.25.
    Run(2.5);
    std::array<float, 64> output{};
    source->RecentOutput(output);
    EXPECT_FLOAT_EQ(Rms(output), 0.25f);
    source->Owner()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ARecordingEndsWhenItsClipIsFull) {
    EXPECT_FALSE(Microphone::Start(1, 11025));
    Microphone::Simulate({0.25f});
    const Ptr<AudioClip> clip = Microphone::Start(1, 11025);
    Run(0.5);
    // Half a second at 11025 samples a second; the recording is full after one second, within the
    // next run.
    EXPECT_NEAR(Microphone::Position(), 5512, 200);
    Run(0.6);
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_EQ(clip->Samples(), std::vector(11025, 0.25f));
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

TEST(SoundLibrary, ItsOwnMessagesGoToTheLogAndNotToTheTerminal) {
    LibraryHook* hook = SoundLibraryHook();
    if (!hook) GTEST_SKIP() << "this machine has no sound library";

    RouteSoundLibraryMessages();
    std::string heard;
    const Log::Observer previous = Log::SetObserver([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) heard += line;
    });
    (*hook)("pcm.c", 1, "snd_pcm_open", -2, "Unknown PCM %s", "default");
    // Put back before anything else can log, since the observer refers to a local string.
    Log::SetObserver(previous);
    EXPECT_EQ(heard, "Sound library, snd_pcm_open: Unknown PCM default");
}

} // namespace
} // namespace engine::test
