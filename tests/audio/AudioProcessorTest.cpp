/*
 * Checks how samples are turned into wave form values, how taps fire during playback and what a
 * recording keeps. The wave form tests call static functions on plain samples or a clip and need
 * no game. The other two build an EditingGame first, then act through AudioProcessor::Instance()
 * and let Run and WaitUntil move the time on.
 */
#include "audio/AudioProcessor.h"

#include "audio/AudioManager.h"
#include "editor/EditingGame.h"
#include "engine/audio/Microphone.h"
#include "physics/EffectManager.h"
#include "physics/settings/BeatSettings.h"
#include "support/Allocations.h"

#include <cmath>

namespace Script {
namespace {

using testing::ElementsAre, testing::FloatEq, testing::FloatNear;

TEST(AudioProcessor, TheLastWindowOfAWaveFormIsPaddedWithSilence) {
    // A window is a sixtieth of a second over both channels, here 120 * 2 / 60 = 4 samples, and
    // its value is the root mean square. The fifth sample is joined by three zeros: sqrt(1 / 4) =
    // 0.5.
    const std::vector<float> samples{0.5f, -0.5f, 0.5f, -0.5f, 1};
    EXPECT_THAT(AudioProcessor::PreProcessRawData(samples, 120, 2),
                ElementsAre(FloatEq(0.5f), FloatEq(0.5f)));
    EXPECT_EQ(AudioProcessor::GetFormattedTime(65.9f), "1:05");
}

/// A WAV file of 16-bit stereo at 22,050 Hz, rising and falling.
Bytes StereoWav(int seconds) {
    constexpr int kRate = 22050;
    const int frames = seconds * kRate;
    Bytes file;
    const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    const auto word = [&](std::uint32_t value, int bytes) {
        for (int at = 0; at < bytes; ++at) file.push_back(static_cast<std::uint8_t>(value >> (8 * at)));
    };
    tag("RIFF"), word(36 + frames * 4, 4), tag("WAVEfmt "), word(16, 4), word(1, 2), word(2, 2);
    word(kRate, 4), word(kRate * 4, 4), word(4, 2), word(16, 2), tag("data"), word(frames * 4, 4);
    // The factor at % 7 is at most 6, so a sample stays within 24000 and fits 16 bits.
    for (int at = 0; at < frames * 2; ++at)
        word(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(at * 0.0007f) * 4000 * (at % 7))),
             2);
    return file;
}

TEST(AudioProcessor, ATracksWaveFormIsMeasuredAPieceAtATimeAsTheWholeWouldBe) {
    // Decoded as it is read, as a long track is, with windows of 735 samples that split a frame.
    const auto track = engine::AudioClip::Stream(StereoWav(60));
    const std::vector<float> whole = track->Samples();
    // Taken while whole is already held, so that only what the measuring adds counts against the
    // bound: 2,646,000 samples of 4 bytes, over 8, or about 1.3 MB.
    const std::ptrdiff_t before = engine::test::BytesInUse();
    engine::test::TakePeakBytesInUse();
    const List<float> measured = AudioProcessor::PreProcessRawData(*track);
    if (engine::test::AllocationsAreCounted())
        EXPECT_LT(engine::test::TakePeakBytesInUse() - before,
                  static_cast<std::ptrdiff_t>(whole.size() * sizeof(float) / 8))
            << "the track is never held whole";
    EXPECT_EQ(measured, AudioProcessor::PreProcessRawData(whole, 22050, 2));
    EXPECT_EQ(measured.Count(), 60 * 60);
}

TEST(AudioProcessor, TapsFireWithTheirOffsetAndPulseWhatStillExists) {
    EditingGame game;
    AudioProcessor& processor = AudioProcessor::Instance();
    game.Levels().GetCurrentLevelInfo()->AudioSavedInfoData->StartTime = 1;
    processor.SetTapTimeList(Make<engine::Shared<List<float>>>(List<float>{1, 2, 3}));
    // The offset is in milliseconds: the taps move to 0.5, 1.5 and 2.5 s. The first then lies
    // before the start at 1 s and does not fire.
    processor.SetOffset(-500);
    List<float> fired;
    processor.onTapBeats += [&] { fired.push_back(AudioManager::GetInstance()->GetCurrentAudioTime()); };

    const auto settings = Make<PhysicsTwinkleSettings>();
    const auto erased = SceneObject::Create("Erased"), lamp = SceneObject::Create("Lamp"),
               head = SceneObject::Create("head", lamp);
    for (const auto& object : {erased, lamp}) EffectManager::Instance().AddTwinkle(settings, object);
    erased->DestroyNow();

    game.Raise(MusicEvent(true));
    game.WaitUntil("a beat", [&] { return !fired.empty(); });
    game.Run(0.1);
    // The pulse scales the child called head and leaves its parent's own scale alone.
    EXPECT_GT(head->LocalScale().x, 1.7f);
    EXPECT_EQ(lamp->LocalScale(), Vec3(1));
    game.Run(2);
    EXPECT_THAT(fired, ElementsAre(FloatNear(1.5f, 0.02f), FloatNear(2.5f, 0.02f)));
    EXPECT_EQ(head->LocalScale(), Vec3(1));
}

TEST(AudioProcessor, ARecordingHoldsWhatWasHeardUntilItWasStopped) {
    EditingGame game;
    engine::Microphone::Simulate({0.25f});
    AudioProcessor::Instance().StartRecord();
    game.Run(1);
    AudioProcessor::Instance().StopRecord();
    game.Run(1);
    const std::vector<float> samples = AudioProcessor::Instance().GetSampleClipData();
    // The clip keeps its full length though it was stopped after one second. Index 10000 falls
    // within that second, 12000 after it.
    ASSERT_EQ(samples.size(), 33075u);
    EXPECT_EQ(samples[10000], 0.25f);
    EXPECT_EQ(samples[12000], 0);
}

} // namespace
} // namespace Script
