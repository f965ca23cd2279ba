#include "audio/AudioProcessor.h"

#include "audio/AudioManager.h"
#include "editor/EditingGame.h"
#include "engine/audio/Microphone.h"
#include "physics/EffectManager.h"
#include "physics/settings/BeatSettings.h"

namespace Script {
namespace {

using testing::ElementsAre, testing::FloatEq, testing::FloatNear;

TEST(AudioProcessor, TheLastWindowOfAWaveFormIsPaddedWithSilence) {
    const std::vector<float> samples{0.5f, -0.5f, 0.5f, -0.5f, 1};
    EXPECT_THAT(AudioProcessor::PreProcessRawData(samples, 120, 2),
                ElementsAre(FloatEq(0.5f), FloatEq(0.5f)));
    EXPECT_EQ(AudioProcessor::GetFormattedTime(65.9f), "1:05");
}

TEST(AudioProcessor, TapsFireWithTheirOffsetAndPulseWhatStillExists) {
    EditingGame game;
    AudioProcessor& processor = AudioProcessor::Instance();
    game.Levels().GetCurrentLevelInfo()->AudioSavedInfoData->StartTime = 1;
    processor.SetTapTimeList(Make<engine::Shared<List<float>>>(List<float>{1, 2, 3}));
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
    ASSERT_EQ(samples.size(), 33075u);
    EXPECT_EQ(samples[10000], 0.25f);
    EXPECT_EQ(samples[12000], 0);
}

} // namespace
} // namespace Script
