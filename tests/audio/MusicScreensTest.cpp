/*
 * Plays through the music screens as a player would: importing, searching, previewing, trimming,
 * tapping and recording, and then checks what the level and the stores hold. Each test starts from
 * the MusicScreens fixture, which has a new level open at the music selection. Input goes in as
 * clicks, keys, typed text and posted events, and some screens are opened by raising their event
 * on the application's canvas. Much of the work ends some frames later, so the helpers wait for a
 * text or for playback before a test goes on.
 */
#include "audio/AudioProcessor.h"
#include "audio/RemoteAudioFileManager.h"
#include "audio/ui/MusicEditPanel.h"
#include "audio/ui/MusicSelectPanel.h"
#include "core/application/GameApplication.h"
#include "core/events/UIEventDispatcher.h"
#include "core/ui/UICanvas.h"
#include "engine/audio/Microphone.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/files/LevelSourceHandler.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UIModule.h"
#include "support/LevelGame.h"

#include <numbers>

namespace Script {
namespace {

using engine::Files, engine::Key;
using enum AudioFileInfoType;
using testing::Each, testing::FloatNear, testing::IsEmpty, testing::SizeIs;

/// A stereo sine of amplitude 0.5, as a WAV file, and then silence.
Bytes Sine(int seconds, int silentSeconds = 0) {
    constexpr std::uint32_t kRate = 12000;
    const std::uint32_t size = (seconds + silentSeconds) * kRate * 4;
    Bytes file;
    const auto add = [&](std::initializer_list<std::uint32_t> words) {
        for (const std::uint32_t word : words)
            for (int shift = 0; shift < 32; shift += 8) file.push_back(word >> shift & 0xFF);
    };
    // Words are written lowest byte first, so 0x00020001 holds two 16-bit header fields, 1 and
    // then 2.
    add({0x46464952, size + 36, 0x45564157, 0x20746D66, 16, 0x00020001, kRate, kRate * 4, 0x00100004,
         0x61746164, size});
    for (std::uint32_t i = 0; i < size / 4; ++i) {
        const double loudness = i < seconds * kRate ? 16384 : 0;
        // The cast to 16 bits drops the upper sign bits of a negative sample, and the factor then
        // copies it into both channels: 0xC000 becomes 0xC000C000.
        add({static_cast<std::uint16_t>(std::lround(loudness * std::sin(i * std::numbers::pi / 10))) *
             0x10001u});
    }
    return file;
}

/// In the editor of a new level, with the music selection showing.
class MusicScreens : public LevelGame {
protected:
    // The level is created only once the screens have loaded, and the constructor ends when its
    // editor is ready, so a test can click at once.
    MusicScreens() {
        WaitUntil("the screens have loaded", [] { return RequireModule<UIModule>().IsAllUIInited(); });
        Run(3);
        Levels().CreateLevel("Run", LevelMode::Parkour);
        Await(Levels().LevelEditInitedEvent);
    }

    static void Raise(const CoreEvent& event) {
        GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(event);
    }
    static AudioSavedInfo& LevelMusic() { return *Levels().GetCurrentLevelInfo()->AudioSavedInfoData; }
    Vec2 Middle(std::string_view path) {
        return engine::RectTransform::Of(*Find(path))->ScreenRect().Center();
    }

    // Goes from choosing a file to the message expected as outcome, then closes what is left open.
    // The file must be written before the drop event is posted, which carries only its path. The
    // closing alert has one of two buttons, and the import dialog may or may not still show, so
    // both are looked up.
    void Import(const Bytes& content, const std::string& name, std::string_view outcome,
                const char* file = "song.WAV") {
        Click("LocalToggle");
        Click("Choose");
        Files::Replace(TempDir() / file, content);
        Post(engine::FileDropEvent{TempDir() / file});
        TypeInto("nameView/input", name);
        Click("nameView/okBtn");
        WaitForText(outcome);
        Click(IsShown("Alert/ReturnBtn") ? "Alert/ReturnBtn" : "Alert/OkBtn");
        if (IsShown("ImportMusic")) Click("ImportMusic/CloseBtn");
    }
    void Preview(const std::string& list) {
        Click(list + "/HotArea");
        WaitUntil("the preview plays", [] { return Music().IsPlaying(); });
    }
    // Goes on without picking a track, so the range edited is that of the music the level already
    // has.
    void OpenTrim() {
        Click("DirectEditBtn");
        Raise(MusicEditEvent(MusicEditEvent::StartEditMusic));
        WaitUntil("the range plays", [] { return Music().IsPlaying(); });
    }
};

TEST_F(MusicScreens, AnImportedTrackBecomesTheLevelsMusicAndPlaysAfterARestart) {
    Import(Sine(4), "Hum", "has been imported");
    // The same name with the same content is refused as a duplicate. Drone, the same content under
    // a new name, is a second record over the one stored file.
    Import(Sine(4), "Hum", "could not be imported");
    Import(Sine(4), "Drone", "has been imported");
    EXPECT_THAT(Music().GetAudioInfo(Custom), SizeIs(2));
    EXPECT_THAT(Files::Below(Music().GetAudioFileManager(Custom)->GetPath()), SizeIs(2))
        << "the index and one file";

    Preview("LocalList");
    Click("LocalList/ConfirmBtn");
    EXPECT_EQ(LevelMusic().Name, "Hum.wav");
    // The level holds its own copy of the record, so trimming the level's music leaves the
    // library's entry as it was.
    EXPECT_NE(&LevelMusic(), Music().GetAudioInfo(Custom, LevelMusic().GetKey()).Get());
    // 4 s at 60 windows a second give 240 values. A window spans 200 frames, ten full turns of the
    // sine, so each comes to 0.5 / sqrt(2) = 0.354.
    EXPECT_THAT(Levels().GetCurrentLevelStageData()->AudioWaveForm.value(),
                testing::AllOf(SizeIs(240), Each(FloatNear(0.354f, 0.005f))));

    const std::string id = Levels().GetCurrentLevelId();
    Restart();
    EnterAsGuest();
    Levels().PlayLevel(LevelType::Local, id, Make<LevelPlayLocalTrick>());
    Await(Levels().LevelStartEvent);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().GetLoadedAudioLength(), 4);
}

TEST_F(MusicScreens, WhatIsNotAWholeTrackOfModestSizeIsRefused) {
    // The header still promises the full length, 192,000 bytes of sound for Sine(4), but only
    // about half of them follow.
    const auto half = [](Bytes file) { return file.resize(file.size() / 2), file; };
    Import({}, "Empty", "could not be imported");
    Import(Bytes(9000, 'x'), "Text", "could not be imported");
    Import(half(Sine(4)), "Cut", "could not be imported");
    Import(half(Music().GetDefaultAudioBytes().value()), "Cut", "could not be imported", "song.mp3");
    // One byte over 10 MiB, which has a message of its own, apart from that for a file that cannot
    // be read.
    Import(Bytes((10 << 20) + 1), "Huge", "larger than");
    EXPECT_THAT(Music().GetAudioInfo(Custom), IsEmpty());
    EXPECT_FALSE(PromptRotation::IsShow());
}

TEST_F(MusicScreens, AnOnlineTrackIsFoundLikedDownloadedAndChosen) {
    Click("SearchToggle");
    TypeInto("SearchInput", "frog");
    Click("SearchBtn");
    Click("SearchList/favoriteToggle");
    Click("FavoriteToggle");
    WaitForText("Frog Hop");
    Preview("FavoriteList");
    Click("FavoriteList/ConfirmBtn");
    EXPECT_EQ(LevelMusic().Name, "Frog Hop.mp3");
    // Confirming an online track stores it among the custom ones, and the level then refers to it
    // there.
    EXPECT_EQ(LevelMusic().AudioFileType, Custom);
    EXPECT_THAT(Music().GetAudioInfo(Custom), SizeIs(1));
}

TEST_F(MusicScreens, ASearchThatFindsNothingSaysSoForThatName) {
    Click("SearchToggle");
    EXPECT_TRUE(ShowsText("No tracks to show. Try searching for a name."));
    TypeInto("SearchInput", "quagmire");
    Click("SearchBtn");
    WaitForText("No track is called “quagmire”. Try another name.");
    EXPECT_FALSE(ShowsText("No tracks to show. Try searching for a name."));
    SavePng(engine::test::PicturePath("hollowmere_music_search_none_en.png"));
    // The message is on show while the language changes, so it has to be made again with the
    // searched name in it.
    engine::Localization::SetLanguage("zh_CN");
    Run(0.5);
    EXPECT_TRUE(ShowsText("没有名为“quagmire”的音乐，换个名称试试"));
    SavePng(engine::test::PicturePath("hollowmere_music_search_none_zh.png"));
    // The language is set through a static call and could last into the next test. The checks
    // above are EXPECT, which do not end the test, so a failed one still lets this run.
    engine::Localization::SetLanguage("en");
}

TEST_F(MusicScreens, BuiltInTracksAreNamedInThePlayersLanguage) {
    engine::Localization::SetLanguage("zh_CN");
    Run(1);
    SavePng(engine::test::PicturePath("hollowmere_music_picker_zh.png"));
    EXPECT_TRUE(ShowsText("芦苇之舞"));
    EXPECT_FALSE(ShowsText("Reed Dance"));
    EXPECT_EQ(LevelMusic().Name, "Default.mp3") << "the stored name stays";
    engine::Localization::SetLanguage("en");
}

TEST_F(MusicScreens, LeavingWithoutAChoiceBringsBackTheLevelsOwnTrack) {
    const float own = Music().GetLoadedAudioLength();
    Click("PlayerToggle");
    Preview("PlayerList");
    // If both tracks had the same length, the comparison after Escape would prove nothing.
    ASSERT_NE(Music().GetLoadedAudioLength(), own);
    Press(Key::Escape);
    Frames(5);
    EXPECT_EQ(Music().GetLoadedAudioLength(), own);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(MusicScreens, EscapeInTheSearchClosesTheChooserAsItsCrossDoes) {
    Click("SearchToggle");
    // Before a search and after one, whatever has been typed since.
    for (const bool searched : {false, true}) {
        if (searched) {
            TypeInto("SearchInput", "frog");
            Click("SearchBtn");
            WaitForText("Frog Hop");
        }
        // In the second round the typed text differs from the searched one, so neither an unsent
        // nor a changed search may hold Escape back.
        TypeInto("SearchInput", "moth");
        Press(Key::Escape);
        Frames(5);
        EXPECT_FALSE(IsShown("SearchToggle"))
            << "the chooser is a dialog, which Escape cancels, " << searched;
        EXPECT_FALSE(IsShown("Alert"));
        if (!searched) {
            UIEventDispatcher::GetInstance()->GetPanel<MusicSelectPanel>()->Show();
            Click("SearchToggle");
        }
    }
}

TEST_F(MusicScreens, TheTrimBarsShowWhereTheTrackIsLoud) {
    Import(Sine(2, 2), "Fade", "has been imported");
    Preview("LocalList");
    Click("LocalList/ConfirmBtn");
    Raise(MusicEditEvent(MusicEditEvent::StartEditMusic));
    WaitUntil("the range plays", [] { return Music().IsPlaying(); });
    List<float> heights;
    for (const Ref<engine::Image>& bar : Find("MusicMain")->GetComponentsInChildren<engine::Image>()) {
        const std::string& name = bar->Owner()->Name();
        // The bars are told from the other images by a name that starts with a digit. The cast is
        // needed because std::isdigit is undefined for a negative char.
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])))
            heights.push_back(bar->Rectangle().Size().y);
    }
    // Has to end the test on failure, since front() and back() need a bar to read.
    ASSERT_THAT(heights, SizeIs(testing::Gt(100)));
    EXPECT_EQ(heights.front(), 96);
    EXPECT_EQ(heights.back(), 40);
}

TEST_F(MusicScreens, TheTrimHandlesStayThirtySecondsApart) {
    OpenTrim();
    Drag(Middle("BarEndDrag"), Middle("MusicMain"));
    // Aims past the end handle. The start handle stops 30 s before it and does not push it along,
    // so EndTime stays at about half the track.
    Drag(Middle("BarStartDrag"), Middle("MusicMain") + Vec2(300, 0));
    Click("trim/Confirm");
    EXPECT_NEAR(LevelMusic().EndTime, Music().GetLoadedAudioLength() / 2, 0.5f);
    EXPECT_NEAR(LevelMusic().GetMusicTime(), 30, 0.001f);
}

TEST_F(MusicScreens, TapsAreRecordedShiftedAndKeptWithTheLevel) {
    OpenTrim();
    Click("MusicControlBtn");
    Click("recordBtn");
    for (int tap = 0; tap < 3; ++tap) {
        Run(0.5);
        Press(Key::B);
    }
    Click("recordBtn");
    TypeInto("offsetInputField", "25000");
    Click("closeBtn");
    EXPECT_TRUE(IsShown("MusicMain"));

    Levels().SaveLevel();
    const Ptr<LevelStageData> saved = Local().GetLevelStageData(Levels().GetCurrentLevelId());
    ASSERT_THAT(*saved->AudioProcesserList, SizeIs(3));
    EXPECT_NEAR(saved->AudioProcesserList->front(), 0.55f, 0.1f);
    // The typed 25000 is held to 10000. It is stored beside the taps and not added to them, as the
    // first one still lies near its 0.5 s.
    EXPECT_EQ(saved->AudioTapOffset, 10000);
}

TEST_F(MusicScreens, ARecordingBecomesAVoiceBlock) {
    Click("DirectEditBtn");
    Raise(AudioRecorderPanelEvent(AudioRecorderPanelEvent::OpenAudioRecorderPanel));
    Click("recordBtn");
    WaitForText("No microphone");

    engine::Microphone::Simulate({0.5f, -0.5f});
    // The press and the release are posted apart because recording needs the button held. The 3.5
    // s outlast the clip, which ends at its fixed 33075 samples.
    Post(engine::MouseButtonEvent{});
    Run(3.5);
    Post(engine::MouseButtonEvent{.down = false});
    Click("ConfirmBtn");
    const Ptr<LevelCustomBlock> blocks = Local().GetCustomBlockData();
    ASSERT_EQ(blocks->VoiceBlock.Count(), 1);
    EXPECT_THAT(LevelSourceHandler().GetAudio(blocks->VoiceBlock.begin()->second.FileName).value(),
                SizeIs(33075));
}

TEST_F(MusicScreens, WithoutThePlayersPermissionNothingIsRecorded) {
    engine::Microphone::Simulate({0.5f, -0.5f});
    engine::Microphone::SimulatePermission(false);
    Click("DirectEditBtn");
    Raise(AudioRecorderPanelEvent(AudioRecorderPanelEvent::OpenAudioRecorderPanel));
    WaitForText("The game has no permission to use the microphone.");
    WaitForText("The microphone was not allowed.");

    Click("recordBtn");
    EXPECT_FALSE(engine::Microphone::IsRecording());
    Click("ConfirmBtn");
    const Ptr<LevelCustomBlock> blocks = Local().GetCustomBlockData();
    // No custom block data at all also means no voice block, so the pointer is tested before it is
    // read.
    EXPECT_TRUE(!blocks || blocks->VoiceBlock.empty()) << "no voice block was made";
    engine::Microphone::SimulatePermission(true);
}

} // namespace
} // namespace Script
