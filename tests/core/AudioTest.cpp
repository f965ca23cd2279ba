/*
 * Loads and plays a four-second silent file through the application's audio object, running frames
 * so that loads finish and ranges reach their end, while the fixture records both events.
 */
#include "core/audio/Audio.h"

#include "engine/files/Files.h"
#include "support/Framework.h"
#include "support/SilentWav.h"

namespace ZemCore::test {
namespace {

using testing::ElementsAre;

class AudioServiceTest : public FrameworkTest {
public:
    AudioServiceTest() {
        engine::Files::Replace(TempDir() / "song.wav", engine::test::SilentWav(4));
        audio.AudioLoaded += [this](const std::string& name) { loaded.push_back(name); };
        audio.AudioPlayEndEvent += [this] { ++ends; };
    }

    Audio& audio = *application->AppAudio();
    List<std::string> loaded;
    int ends = 0;
};

TEST_F(AudioServiceTest, EachLoadThatIsNotOvertakenIsAnnounced) {
    EXPECT_FALSE(audio.PlayLoadedAudio(0, 0, false));
    // No frame runs before the next load replaces this one, so it is never announced.
    audio.LoadAudio("overtaken.wav", "");
    for (const char* name : {"song", "song.wav", "", "absent.mp3", "../song.wav"}) {
        audio.LoadAudio(name, "");
        Frames(2);
    }
    // A missing extension becomes .wav, while empty, absent and parent-folder names are announced
    // as empty. The length stays 4 because a failed load keeps the previous clip.
    EXPECT_THAT(loaded, ElementsAre("song.wav", "song.wav", "", "", ""));
    EXPECT_EQ(audio.GetLoadedAudioLength(), 4);
}

TEST_F(AudioServiceTest, ARangeEndsOnceOrRepeats) {
    audio.LoadAudio("song", "");
    Frames(2);
    audio.PlayLoadedAudio(1, 2, false);
    Run(2.5);
    EXPECT_TRUE(ends == 1 && !audio.IsPlaying() && audio.GetPlayedTime() == 0);

    audio.PlayLoadedAudio(1, 2, true);
    Run(2.5);
    // The looping one-second range ends twice in 2.5 s, added to the earlier single end. Half a
    // second into the third pass, the position is 1 + 0.5.
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(audio.GetPlayedTime(), 1.5, 0.1);
}

} // namespace
} // namespace ZemCore::test
