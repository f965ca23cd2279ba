/*
 * Checks how tracks are loaded, played, paused and stopped, and how many sounds play at once,
 * using silent WAV files. Loading takes frames and is answered by an event with the path of the
 * file, or with an empty name if there is none. The fixture gathers these answers, and the tests
 * wait for their number before they look at the result.
 */
#include "audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/Files.h"
#include "shell/StartedGame.h"
#include "support/SilentWav.h"

namespace Script {
namespace {

using engine::AudioSource, engine::test::SilentWav;
using testing::ElementsAre, testing::EndsWith;

class AudioManagerTest : public StartedGame {
public:
    AudioManagerTest() {
        track->Name = "song.wav";
        track->Md5 = std::string(32, 'a');
        track->AudioFileType = AudioFileInfoType::Remote;
        audio.AudioLoadedEvent += [this](const std::string& name) { loaded.push_back(name); };
    }

    // `count` is the total since the fixture was made, not the number of new loads, so a test
    // counts on: 1, 2, 3.
    void AwaitLoads(int count) {
        WaitUntil("the music has loaded", [&] { return loaded.Count() == count; });
    }
    // One object can carry several sources, so this counts those that are playing, not those that
    // exist.
    int Sounding(std::string_view object) const {
        return static_cast<int>(
            std::ranges::count_if(Find(object)->GetComponents<AudioSource>(),
                                  [](const auto& source) { return source->IsPlaying(); }));
    }

    AudioManager& audio = *AudioManager::GetInstance();
    const Ptr<AudioSavedInfo> track = Make<AudioSavedInfo>();
    List<std::string> loaded;
};

TEST_F(AudioManagerTest, ATrackPlaysFromItsStartTimeAndRestsWhilePausedOrInTheBackground) {
    ASSERT_TRUE(audio.SaveAudio(track, SilentWav(5)));
    audio.PlayAudio(track, 1.2345f, 0, false);
    AwaitLoads(1);
    // The start time is cut to whole milliseconds: 1.2345 becomes 1.234.
    EXPECT_EQ(audio.GetCurrentAudioTime(), 1.234f);
    Run(1);
    audio.Pause();
    Run(1);
    audio.Replay();
    engine::Engine::Paused()(true);
    Run(1);
    engine::Engine::Paused()(false);
    EXPECT_TRUE(audio.IsPlaying());
    // Of the three seconds only the first was heard; one passed in the pause and one in the
    // background. That gives 1.234 + 1 = 2.234.
    EXPECT_NEAR(audio.GetCurrentAudioTime(), 2.234, 0.002);
}

TEST_F(AudioManagerTest, StoppingCallsOffAPlayThatIsStillLoading) {
    audio.SaveAudio(track, SilentWav(5));
    audio.PlayAudio(track, 0, 0, true);
    audio.StopPlay();
    // The load is still answered after the stop, but must not start the music.
    AwaitLoads(1);
    EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(AudioManagerTest, EveryLoadIsAnsweredWhereverTheTrackIsOrIsNot) {
    audio.LoadAudio(track);
    AwaitLoads(1);
    // The file is put into the temporary folder directly, so this load finds it there without a
    // SaveAudio.
    engine::Files::Replace(TempDir() / "temp/audio" / track->GetMd5FullName(), SilentWav(1));
    audio.LoadAudio(track);
    AwaitLoads(2);

    const auto builtIn = Make<AudioSavedInfo>();
    builtIn->Name = track->Name;
    builtIn->Md5 = "builtin";
    audio.SaveAudio(builtIn, SilentWav(1));
    // As an internal track it is found by its name: the answer is the file of `builtIn`, although
    // the Md5 differs.
    track->AudioFileType = AudioFileInfoType::Internal;
    audio.LoadAudio(track);
    AwaitLoads(3);

    track->Name = "other.wav";
    // This path leads to the file saved above, which does exist. The answer must still be empty,
    // because an Md5 may not lead through other folders.
    track->Md5 = "../../storage/audio/./././builtin";
    audio.LoadAudio(track);
    EXPECT_THAT(loaded, ElementsAre("", EndsWith("aa.wav"), EndsWith("storage/audio/builtin.wav"), ""));
}

TEST_F(AudioManagerTest, EightEffectsSoundAtOnceAndNoneAtVolumeZero) {
    engine::Files::Replace(TempDir() / "storage/audio/blockSound/long.wav", SilentWav(3));
    audio.SetSoundEffectVolume(0);
    audio.PlayBlockSound("long.wav");
    Frames(2);
    // At volume zero no source plays at all, not even silently.
    EXPECT_EQ(Sounding("audio"), 0);

    audio.SetSoundEffectVolume(0.5f);
    // The ninth sound finds eight still playing, since the file lasts 3 s, and is not added to
    // them.
    for (int i = 0; i < 9; ++i) audio.PlayBlockSound("long.wav");
    Frames(2);
    EXPECT_EQ(Sounding("audio"), 8);
}

TEST_F(AudioManagerTest, TheMenuMusicAndTheInterfaceSoundsAreInThePackage) {
    audio.PlayMainUIAudio(UIAudioEvent::WELCOME);
    audio.PlayUIAudioEffect(UIAudioEvent::CLICK);
    Frames(2);
    EXPECT_EQ(Sounding("mainUIAudio") + Sounding("uiAudioEffect"), 2);
    audio.StopMainUIAudio();
    EXPECT_EQ(Sounding("mainUIAudio"), 0);
}

} // namespace
} // namespace Script
