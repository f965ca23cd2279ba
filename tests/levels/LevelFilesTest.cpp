/*
 * Drives the creating, copying, opening, saving, deleting and unpacking of levels through the
 * running game, then checks what that left on the disk. Most tests put a level in place with
 * Install, where it has the id "1", act on it through Levels(), and read the outcome through
 * Local() or straight from the files. Work that goes on over several frames is awaited by an
 * event, a condition or a text on the screen before the files are looked at. Failures are checked
 * for what they leave behind as well as for being reported.
 */
#include "engine/files/Archive.h"
#include "engine/files/Files.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/files/RemoteLevelHandler.h"
#include "shell/ui/PromptRotation.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using testing::ElementsAre, testing::IsEmpty, testing::MatchesRegex, testing::UnorderedElementsAre;

class LevelFiles : public LevelGame {
protected:
    std::string Copy(const std::string& id, const std::string& name) {
        // The listener is not taken off again, so it shares ownership of the holder instead of
        // referring to a local that ends with this call. The optional tells "no event yet" from an
        // empty id, which is how a failed copy is reported.
        const auto copy = std::make_shared<std::optional<std::string>>();
        Levels().LevelCopyComplete += [copy](const std::string&, const std::string& newId) { *copy = newId; };
        Levels().CopyLocalLevel(id, name);
        WaitUntil("the copy is done", [&] { return copy->has_value(); });
        return **copy;
    }
};

TEST_F(LevelFiles, ANewLevelIsWrittenInTheAgreedFormAndListedAfterARestart) {
    Levels().CreateLevel("Run", LevelMode::Parkour);
    Await(Levels().LevelEditInitedEvent);
    // The wave form expected in data.qvd below is an array, so the files are read only once the
    // measuring has ended.
    WaitUntil("the music is measured", [] { return !Levels().IsMeasuringMusic(); });
    const std::string id = Levels().GetCurrentLevelId();
    const auto text = [&](const char* file) {
        return Files::ReadText(Local().GetLevelFile(id, file)).value();
    };

    // The patterns fix the order of the keys as well as their values; what differs from run to
    // run, such as the id and the time, is matched by its shape alone.
    EXPECT_THAT(
        text("info.qvi"),
        MatchesRegex(
            R"(\{"Id":"[0-9]+","Mode":0,"Name":"Run","Desc":"","Version":"1.2.39","Difficulty":0,)"
            R"("CreateTime":[0-9]{13},"LevelIconName":null,"LevelThumbImageName":null,"Length":0,)"
            R"("AudioSavedInfoData":\{.*"Name":"Default.mp3".*"AudioFileType":1\},"RemoteId":"",)"
            R"("SpecialRewardCount":0,"RewardCount":0,"IsBloomOn":false,"ReviveCheckPointCount":0\})"));
    EXPECT_THAT(
        text("data.qvd"),
        MatchesRegex(
            R"(\{"GroundSrcId":55,"BackgroundSrcId":10[0-9],"BackgroundInfo":null,"SkyBoxSrcId":"",)"
            R"("ObjectDataList":\[\],"AudioProcesserList":null,"AudioWaveForm":\[.*\],"AudioTapOffset":0,)"
            R"("MaxRightColumn":10,"BornPoint":\{"x":0.0,"y":2.0\}\})"));
    EXPECT_THAT(text("player.qvp"),
                MatchesRegex(R"(\{"SpeedLevel":2,"Gravity":-70.0,"SpeedUpRate":1.[0-9],"JumpHeight":2.5\})"));
    EXPECT_THAT(text("edit.qve"),
                MatchesRegex(R"(\{"LastEditTime":[0-9]{13},"TrackList":null,)"
                             R"("EditBornPoint":\{"x":0.0,"y":2.0\},"CanBeUpload":false\})"));
    EXPECT_GT(Music().GetLoadedAudioLength(), 30);

    Restart();
    EnterAsGuest();
    EXPECT_THAT(Levels().GetLevelFileList(), ElementsAre("Run"));
}

TEST_F(LevelFiles, ALevelThatCannotBeWrittenIsNotOpened) {
    // With a plain file where the levels' folder was, no level folder can be made below that path.
    fs::remove(Local().GetRootPath());
    Files::Replace(Local().GetRootPath(), "in the way");
    Levels().CreateLevel("Run", LevelMode::Free);
    WaitForText("could not be created");
    EXPECT_FALSE(Levels().GetLevelHandler() || PromptRotation::IsShow());
    EXPECT_THAT(Levels().GetLevelFileList(), IsEmpty());
}

TEST_F(LevelFiles, ACopyIsANewLevelOrNothingAtAll) {
    const fs::path original = Install({});
    // The original gets a remote id and the upload mark first, so that the checks show the copy
    // dropping them.
    Local().GetLevelInfo("1")->RemoteId = "77";
    Files::Replace(original / "edit.qve", R"({"CanBeUpload":true})");
    const std::string copy = Copy("1", " Run (1) ");
    EXPECT_EQ(Local().GetLevelInfo(copy)->RemoteId, "");
    EXPECT_FALSE(Local().GetLevelEditData(copy)->CanBeUpload);

    EXPECT_EQ(Copy("missing", ""), "");
    // A link to nowhere and a missing edit.qve keep the original from being copied whole. The ids
    // listed below show that the failed attempt leaves no level behind.
    fs::create_symlink("nowhere", original / "unreadable");
    fs::remove(original / "edit.qve");
    EXPECT_EQ(Copy("1", ""), "");
    EXPECT_THAT(Local().GetLevelIds(), UnorderedElementsAre("1", copy));
    EXPECT_THAT(Levels().GetLevelFileList(), UnorderedElementsAre("Run", "Run (1)"));
}

TEST_F(LevelFiles, ADamagedLevelIsRefusedAndLeftAsItIs) {
    for (const char* file : {"data.qvd", "player.qvp", "edit.qve"}) {
        const fs::path folder = Install({});
        Files::Replace(folder / file, "{\"Gro");
        Levels().EditLevel("1");
        WaitForText("missing or damaged");
        Click("Alert/ReturnBtn");
        // Refusing the level must not replace the damaged file with defaults, which would lose
        // what is left of it.
        EXPECT_EQ(Files::ReadText(folder / file), "{\"Gro");
    }
    fs::remove(Install({}) / "data.qvd");
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    WaitForText("missing or damaged");
    EXPECT_FALSE(Levels().CurrentTrick || Levels().GetLevelHandler());

    // Only the level with the unreadable info.qvi drops out of the list. "Run" stays in it
    // although its data.qvd was removed above.
    Files::Replace(Install({.name = "Broken"}, "2") / "info.qvi", "[");
    Restart();
    EnterAsGuest();
    EXPECT_THAT(Levels().GetLevelFileList(), ElementsAre("Run"));
}

TEST_F(LevelFiles, NamesFromOutsideStayInsideTheirFolder) {
    const fs::path folder = Install({});
    const LevelSourceHandler files(LevelType::Local, "1");
    // The image is read back by the name that SaveImage returns, not by the one passed in.
    EXPECT_EQ(files.GetImage(files.SaveImage(Bytes{1}, "background/a")), Bytes{1});
    const std::vector<float> samples{0.25f, -1};
    EXPECT_EQ(files.GetAudio(files.SaveAudio(samples)), samples);

    EXPECT_FALSE(files.GetImage("../info.qvi"));
    EXPECT_THROW(files.SaveImage(Bytes{1}, "../info.qvi"), engine::Error);
    files.DeleteAudio("../info.qvi");
    // Joined to a folder's path, an empty id or "." means that folder itself and ".." its parent,
    // so a delete that took them literally would reach beyond one level.
    for (const char* id : {"", ".", "..", "../local"}) Levels().DeleteLocalLevel(id);
    EXPECT_TRUE(Local().IsLevelIntact("1"));
}

TEST_F(LevelFiles, APackageUnpacksWholeOrLeavesNoFolder) {
    Install({});
    RemoteLevelHandler& remote = *Levels().GetHandler<RemoteLevelHandler>(LevelType::Remote);
    Bytes package = Local().GetLevelBytes("1").value();
    ASSERT_TRUE(remote.SaveRemoteLevel("77", package, false));
    EXPECT_EQ(remote.GetLevelInfo("77")->RemoteId, "77");

    package.resize(package.size() / 2);
    EXPECT_FALSE(remote.SaveRemoteLevel("78", package, false));
    EXPECT_FALSE(remote.IsLevelDirectoryExist("78"));
}

TEST_F(LevelFiles, OpeningALevelMeasuresItsMusicBesideTheGameAndWritesOnlyANewWaveForm) {
    const fs::path stage = Install(HandMadeLevel().Put(kCoin, 5, 2)) / "data.qvd";
    // Opens and leaves the level once, and returns whether the music was still being measured when
    // the editor was ready. It quits only after the measuring has ended.
    const auto open = [&] {
        Levels().EditLevel("1");
        Await(Levels().LevelEditInitedEvent);
        // The frame in which the editor shows does not wait for the measure.
        const bool measuring = Levels().IsMeasuringMusic();
        WaitUntil("the music is measured", [] { return !Levels().IsMeasuringMusic(); });
        Levels().QuitEditLevel();
        return measuring;
    };
    // Sets the file's time back by a day, so that a write shows as a later time however soon it
    // follows.
    const auto age = [&] {
        const fs::file_time_type old = fs::last_write_time(stage) - std::chrono::hours(24);
        fs::last_write_time(stage, old);
        return old;
    };
    // The level's first opening measures its music; one opened again holds the same measure.
    fs::file_time_type before = age();
    EXPECT_TRUE(open());
    EXPECT_GT(fs::last_write_time(stage), before);
    const std::optional<List<float>> measured = Local().GetLevelStageData("1")->AudioWaveForm;
    ASSERT_TRUE(measured && !measured->empty());
    before = age();
    open();
    EXPECT_EQ(fs::last_write_time(stage), before);

    const std::string text = Files::ReadText(stage).value();
    // The key with its quotes and colon is 16 characters long, so `from` stands on the opening
    // bracket and `to` on the closing one. Putting "[0.5" between the two parts makes the array
    // [0.5], a wave form that differs from the measured one.
    const std::size_t from = text.find("\"AudioWaveForm\":[") + 16, to = text.find(']', from);
    Files::Replace(stage, text.substr(0, from) + "[0.5" + text.substr(to));
    // The time is set back after the replacement, which is itself a write.
    before = age();
    open();
    EXPECT_GT(fs::last_write_time(stage), before);
    EXPECT_EQ(Local().GetLevelStageData("1")->AudioWaveForm, measured);
}

TEST_F(LevelFiles, ASaveThatFailsSaysSo) {
    const fs::path folder = Install(HandMadeLevel().Put(kCoin, 5, 2).Put(kMoonstone, 7, 2));
    Levels().EditLevel("1");
    Await(Levels().LevelEditInitedEvent);
    EXPECT_TRUE(Levels().SaveLevel());
    EXPECT_EQ(Local().GetLevelInfo("1")->SpecialRewardCount, 1);
    EXPECT_EQ(Local().GetLevelStageData("1")->ObjectDataList.Count(), 2);

    // The folder goes while the level is still open in the editor, so the next save has nowhere to
    // write and must both return false and tell the player.
    fs::remove_all(folder);
    EXPECT_FALSE(Levels().SaveLevel());
    WaitForText("could not be saved");
}

} // namespace
} // namespace Script
