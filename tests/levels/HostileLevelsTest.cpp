/*
 * Gives the game levels, packages and goods that go past its bounds, and others that just fit, and
 * checks which are refused and in what words. Some tests build a LevelStageData and call
 * CheckLevel on it, while others write a level into the game's folders and run frames until it
 * answers. A refusal has a term and a WhatIsOver, whose Detail is the English of the log and whose
 * InWords speaks the language set at that moment. That language is shared, so a test that changes
 * it sets English again before it ends.
 */
#include "app/Application.h"
#include "app/LevelUploads.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/files/Archive.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "engine/reflect/Json.h"
#include "engine/text/Localization.h"
#include "levels/files/LevelPackage.h"
#include "levels/files/RemoteLevelHandler.h"
#include "objects/logic/boss/AnimatorData.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/SourceNames.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UText.h"
#include "support/Allocations.h"
#include "support/HostilePackages.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"
#include "support/TempFolder.h"

#include <sys/stat.h>

#include <set>
#include <thread>

namespace Script {
namespace {

namespace fs = std::filesystem;
using engine::Files, engine::Json;

class HostileLevels : public LevelGame {
protected:
    static RemoteLevelHandler& Remote() {
        return *Levels().GetHandler<RemoteLevelHandler>(LevelType::Remote);
    }

    /// Installs the level with a member of its stage record written as it is given.
    static void InstallWithStage(const HandMadeLevel& level, std::string_view member, std::string_view text) {
        const fs::path folder = Install(level);
        Json stage = Json::Parse(Files::ReadText(folder / LevelFileName::kStage).value());
        // The member is removed first so that it does not stand in the record twice. Its new text
        // then goes in unparsed behind the opening brace, as in {"MaxRightColumn":-5,...}, so the
        // file holds it exactly as given, even a number that no float can hold. The comma after it
        // relies on the record having other members.
        stage.Remove(member);
        std::string written = stage.Dump();
        written.insert(1, fmt::format("\"{}\":{},", member, text));
        Files::Replace(folder / LevelFileName::kStage, written);
    }

    // Expects a level already installed as "1". Closing the alert at the end lets the callers play
    // the next level of their loops. A refused level may leave neither a trick nor a handler
    // behind, since either would count as a level in progress.
    void PlayAndExpectRefusal(std::string_view message) {
        Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
        WaitForText(message);
        EXPECT_FALSE(Levels().CurrentTrick || Levels().GetLevelHandler());
        Click("Alert/ReturnBtn");
    }

    /// The stage is taken as it is, and refused as too large with a coin more, saying why.
    static void ExpectTakenButNotACoinMore(LevelStageData& stage, std::string_view why) {
        const LevelLimits limits = LevelLimits::OfTheGame();
        const LevelPlayerData runner;
        // The stage must stand exactly at one of its bounds when it comes in, or a single coin
        // would not take it over. The coin stays in the caller's stage afterwards. The detail is
        // read only if the expectation fails, and then there is a refusal to read it from.
        const std::optional<LevelRefusal> taken = CheckLevel(stage, runner, limits);
        EXPECT_FALSE(taken) << taken->detail;
        stage.ObjectDataList.push_back({.SrcId = kCoin, .ObjectData = R"({"SrcId":250})"});
        const std::optional<LevelRefusal> refusal = CheckLevel(stage, runner, limits);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->term, "level_refused_large");
        EXPECT_THAT(refusal->detail, testing::HasSubstr(why));
    }

    /// A few stones on the stage, over the runner's head.
    static HandMadeLevel Ground() {
        HandMadeLevel level;
        for (int column = 0; column < 8; ++column) level.Put(kStone, column, 6);
        return level;
    }
};

TEST_F(HostileLevels, APackageThatTheGameCannotOpenIsRefusedWithItsReasonAndLeavesNoFolder) {
    for (const HostilePackage& package : HostilePackages()) {
        // Taking the peak starts its measure anew, so what the package before this one needed does
        // not count here. The bound of 200 << 20 is 209,715,200 bytes.
        engine::test::TakePeakBytesInUse();
        const bool isTaken = Remote().SaveRemoteLevel("9", package.bytes, true);
        // What the game takes, it reads whole, as the list does before it offers the level to play.
        if (isTaken) EXPECT_TRUE(Remote().IsLevelIntact("9")) << package.fault;
        if (engine::test::AllocationsAreCounted())
            EXPECT_LT(engine::test::TakePeakBytesInUse(), 200 << 20) << package.fault;
        // An empty term marks a package that the game has to take. The answer, the folder and the
        // recorded refusal are compared with it separately, so a package refused after its folder
        // was made would fail here.
        EXPECT_EQ(isTaken, package.term.empty()) << package.fault;
        EXPECT_EQ(Remote().IsLevelDirectoryExist("9"), isTaken) << package.fault;
        const LevelRefusal* refusal = Remote().RefusalOf("9");
        EXPECT_EQ(refusal ? refusal->term : "", package.term) << package.fault;
        // Each says what of it the reader found.
        if (refusal) EXPECT_TRUE(refusal->over) << package.fault;
        // The packages share one id, and each has to find it free.
        Remote().DeleteLevel("9");
    }
    // A level whose reason is gone once it is taken.
    ASSERT_TRUE(Remote().SaveRemoteLevel("9", PlayableLevelPackage(), true));
    EXPECT_FALSE(Remote().RefusalOf("9"));
}

TEST_F(HostileLevels, ADownloadIsReadAsideFromTheFramesAndKeptOrRefusedAsAnArrivalIs) {
    // One package that passes and one that does not go through the same steps, so that a download
    // is shown to end as SaveRemoteLevel ends in the test before.
    const HostilePackage hostile = HostilePackages().front();
    const std::vector<std::pair<Bytes, std::string>> downloads{{PlayableLevelPackage(), ""},
                                                               {hostile.bytes, hostile.term}};
    for (const auto& [bytes, term] : downloads) {
        std::optional<bool> taken;
        GameApplication::Current().GetTaskExecutor()->StartTask(
            Remote().SaveDownloadedLevel("9", bytes, [&](bool isTaken) { taken = isTaken; }));
        // The frame that asked goes on without it, however small the level.
        EXPECT_FALSE(taken) << term;
        EXPECT_FALSE(Remote().IsLevelDirectoryExist("9")) << term;
        WaitUntil("the download has been read", [&] { return taken.has_value(); });
        EXPECT_EQ(*taken, term.empty()) << term;
        EXPECT_EQ(Remote().IsLevelDirectoryExist("9"), term.empty()) << term;
        const LevelRefusal* refusal = Remote().RefusalOf("9");
        EXPECT_EQ(refusal ? refusal->term : "", term);
        if (term.empty()) EXPECT_TRUE(Remote().IsLevelIntact("9"));
        Remote().DeleteLevel("9");
    }
}

/// A file by its inode and the time at which it was last written, nothing for one that is missing.
std::optional<std::pair<ino_t, std::int64_t>> Written(const fs::path& file) {
    struct stat status{};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Both numbers stay the same when a file or its folder is renamed, and a file that is written
    // anew differs in one of them. That is how the tests below tell moving from writing. The time
    // is joined into nanoseconds: 2 s and 5 ns give 2,000,000,005.
    return std::pair(status.st_ino,
                     std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec);
}

// The names are left out, so two listings can be compared even if folders were renamed between
// them.
std::set<std::pair<ino_t, std::int64_t>> WrittenBelow(const fs::path& folder) {
    std::set<std::pair<ino_t, std::int64_t>> files;
    // Files that go as they are listed are not counted.
    for (const fs::path& name : Files::Below(folder))
        if (const auto written = Written(folder / name)) files.insert(*written);
    return files;
}

TEST_F(HostileLevels, ADownloadIsWrittenAsideFromTheFramesAndTheFrameThatKeepsItOnlyPutsItInPlace) {
    const Bytes package = PlayableLevelPackage();
    List<std::string> names;
    for (const engine::Archive::Entry& entry : engine::Archive::Read(package)) names.push_back(entry.name);
    // What the game has already written is set apart here, before the download starts, so that its
    // files can be told from all the others.
    const auto before = WrittenBelow(TempDir());
    const auto isNew = [&](const fs::path& file) {
        const auto written = Written(file);
        return written && !before.contains(*written);
    };
    // A folder that was not there before, with every file of the level in it.
    const auto isWrittenWhole = [&] {
        // The test does not know which folder the download is written to, so it looks for a new
        // stage file anywhere and then for the other files of the package beside it. A folder that
        // is still half written does not pass, as some name is missing there.
        return std::ranges::any_of(Files::Below(TempDir()), [&](const fs::path& file) {
            return file.filename() == LevelFileName::kStage &&
                   std::ranges::all_of(names, [&](const std::string& name) {
                       return isNew(TempDir() / file.parent_path() / name);
                   });
        });
    };

    std::optional<bool> taken;
    GameApplication::Current().GetTaskExecutor()->StartTask(
        Remote().SaveDownloadedLevel("9", package, [&](bool isTaken) { taken = isTaken; }));
    // With no frame run at all.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Sleeping, unlike WaitUntil, runs no frame, so the files can appear here only through work
    // done outside the frames. If they do not within twenty seconds, the assertion below says so.
    while (!isWrittenWhole() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(isWrittenWhole()) << "the level is written only in a frame";
    // Taken between the writing and the keeping. The level is not in its place yet, so these are
    // the files as they lie aside.
    const auto aside = WrittenBelow(TempDir());
    EXPECT_FALSE(Remote().IsLevelDirectoryExist("9"));

    WaitUntil("the download has been kept", [&] { return taken.has_value(); });
    ASSERT_TRUE(*taken);
    // The level's folder holds those very files, none of them written again.
    const auto kept = WrittenBelow(Remote().GetLevelDirectoryPath("9"));
    // The equal count shows that nothing is missing from the folder, and the loop that nothing in
    // it was written after the listing above.
    EXPECT_EQ(kept.size(), names.size());
    for (const auto& file : kept) EXPECT_TRUE(aside.contains(file)) << "a file was written as it was kept";
    EXPECT_TRUE(Remote().IsLevelIntact("9"));
    EXPECT_EQ(Remote().GetLevelInfo("9")->RemoteId, "9");
}

TEST_F(HostileLevels, ADownloadThatReplacesALevelOnlyRenamesInTheFrameThatKeepsIt) {
    List<engine::Archive::Entry> entries = engine::Archive::Read(PlayableLevelPackage());
    // The old level gets 200 files more than the new one, so that removing it would take
    // noticeable work, and so that a leftover in the new folder would show in its count of four.
    for (int i = 0; i < 200; ++i) entries.push_back({fmt::format("image/old-{}.qvt", i), Bytes(100, 7)});
    ASSERT_TRUE(Remote().SaveRemoteLevel("9", engine::Archive::Pack(entries), true));
    const auto old = WrittenBelow(Remote().GetLevelDirectoryPath("9"));
    const auto isOldThere = [&](bool whole) {
        const auto now = WrittenBelow(TempDir());
        // Files are looked for anywhere below the temporary folder, not at their old path, so an
        // old level that was merely renamed still counts as there. With whole set all of them must
        // be found, and without it one is enough.
        const auto there = std::ranges::count_if(old, [&](const auto& file) { return now.contains(file); });
        return whole ? there == std::ssize(old) : there > 0;
    };

    std::optional<bool> taken;
    bool isOldWholeAsItIsKept = false;
    GameApplication::Current().GetTaskExecutor()->StartTask(
        Remote().SaveDownloadedLevel("9", PlayableLevelPackage(), [&](bool isTaken) {
            taken = isTaken;
            // This runs within the frame that keeps the download. At this point the new level has
            // been taken and the old files must all still exist under some name, which shows that
            // the exchange was done by renaming.
            isOldWholeAsItIsKept = isOldThere(true);
        }));
    WaitUntil("the download has been kept", [&] { return taken.has_value(); });
    ASSERT_TRUE(*taken);
    EXPECT_TRUE(isOldWholeAsItIsKept) << "the frame that kept the download removed files of the old level";
    EXPECT_EQ(Files::Below(Remote().GetLevelDirectoryPath("9")).size(), 4) << "the folder is the new level's";
    // The removal may take its time afterwards, but it has to be finished at some point, to the
    // last file.
    WaitUntil("the old level has been removed", [&] { return !isOldThere(false); });
    EXPECT_TRUE(Remote().IsLevelIntact("9"));
}

TEST_F(HostileLevels, ADownloadedLevelWhoseStageIsReadFromItsFileIsCheckedAgainBeforeItIsPlayed) {
    ASSERT_TRUE(Remote().SaveRemoteLevel("9", PlayableLevelPackage(), true));
    const fs::path file = fs::path(Remote().GetLevelDirectoryPath("9")) / LevelFileName::kStage;
    Json stage = Json::Parse(Files::ReadText(file).value());
    // The package passed the check when it arrived, and the file is changed behind the game's back
    // afterwards. A start 5000 columns to the left of the stage can then be noticed only by a
    // check of what is read from the file at play time.
    stage.Set("BornPoint", Json::Members{{"x", -5000}, {"y", 2}});
    Files::Replace(file, stage.Dump());
    // Another arrival, after which the first level's stage can only be read from its file.
    ASSERT_TRUE(Remote().SaveRemoteLevel("10", PlayableLevelPackage(), true));
    Levels().PlayLevel(LevelType::Remote, "9", Make<LevelPlayLocalTrick>());
    WaitForText("some of it lies off the stage");
    EXPECT_FALSE(Levels().CurrentTrick || Levels().GetLevelHandler());
}

TEST_F(HostileLevels, ALevelWhoseStartEndOrRunnerCannotBePlacedIsRefusedWithAMessage) {
    // The first is beyond the largest float, about 3.4e38. The second is a text that stands for no
    // number, and the third is a proper number off the stage.
    for (const char* start : {R"({"x":1e39,"y":2})", R"({"x":"NaN","y":2})", R"({"x":-5000,"y":2})"}) {
        InstallWithStage(Ground(), "BornPoint", start);
        PlayAndExpectRefusal("cannot be played as it is (its start at");
    }
    InstallWithStage(Ground(), "MaxRightColumn", "-5");
    PlayAndExpectRefusal("cannot be played as it is (its end at column -5, off the stage)");
    // Some of these stand one step past a bound whose last good value is played further below: a
    // speed level of 20 against 19, and a jump of 33 against 32. Gravity and jump are judged
    // together: -1000 is refused with a jump of 8, while -10,000 passes with one of 0.5. A rate of
    // 0 is refused as well as a negative one.
    for (const char* runner : {
             R"({"Gravity":"NaN"})",
             R"({"SpeedLevel":99999,"Gravity":1e38,"SpeedUpRate":-1e30,"JumpHeight":-1})",
             R"({"SpeedLevel":-1})",
             R"({"SpeedLevel":20})",
             R"({"Gravity":70})",
             R"({"Gravity":-1e6})",
             R"({"JumpHeight":-1})",
             R"({"JumpHeight":33})",
             R"({"Gravity":-1000,"JumpHeight":8})",
             R"({"SpeedUpRate":0})",
         }) {
        Files::Replace(Install(Ground()) / LevelFileName::kPlayer, runner);
        PlayAndExpectRefusal("cannot be played as it is (a runner whose");
    }
    // The fastest speed, a jump as high as the stage and the strongest gravity with a low jump all play.
    for (const char* runner :
         {R"({"SpeedLevel":19})", R"({"JumpHeight":32})", R"({"Gravity":-10000,"JumpHeight":0.5})"}) {
        Files::Replace(Install(Ground()) / LevelFileName::kPlayer, runner);
        Play(Ground());
        EXPECT_TRUE(Levels().IsLevelStarted) << runner;
        Levels().QuitLevel();
    }
    // The level is left as it is, and one that can be placed plays.
    Play(Ground());
    EXPECT_TRUE(Levels().IsLevelStarted);
}

TEST_F(HostileLevels, AnObjectThatCannotBePlacedIsDroppedAndTheRestPlays) {
    Play(Ground());
    // The count of the plain ground is taken from the game itself. The level with two more records
    // must then come to the same number, which shows that both were dropped and nothing else was.
    const int whole = ObjectManager::GetInstance()->GetEditObjectCount();
    Levels().QuitLevel();
    HandMadeLevel level = Ground();
    level.objects.push_back(Json::Members{
        {"SrcId", kCoin}, {"ObjectData", R"({"SrcId":250,"Position":{"x":1e39,"y":3,"z":0}})"}});
    level.objects.push_back(Json::Members{
        {"SrcId", kCoin}, {"ObjectData", R"({"SrcId":250,"Position":{"x":"NaN","y":3,"z":0}})"}});
    Play(level);
    EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), whole);
    // Nothing is left out unsaid.
    WaitForText("Part of this level could not be read and is left out.");
}

TEST_F(HostileLevels, ALevelBeyondTheEditorsLimitsIsRefusedBeforeItLoads) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    HandMadeLevel level = Ground();
    // One object more than the limit, made of copies of the first stone. The copies also share a
    // cell, so the expectation names just the opening words of the refusal and not the reason
    // within the brackets.
    level.objects.resize(limits.Objects() + 1, level.objects.front());
    Install(level);
    PlayAndExpectRefusal("This level cannot be played as it is (");

    InstallWithStage(Ground(), "MaxRightColumn", std::to_string(limits.columns + 1));
    PlayAndExpectRefusal(fmt::format("(its end at column {}, where a level has at most", limits.columns + 1));
}

TEST_F(HostileLevels, TheEditorsFullestStageIsTakenWithItsGroupsAndACellMoreIsNot) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    // The editor's pictures of three by two cells side by side over every cell of their layer on the stage,
    // and as many again in groups of five by five of them over the same cells, which cover every cell of the
    // groups' own layer, where coins lie too. A group's members share cells with the objects of their layers
    // beside the group.
    const Vec2 size(3, 2);
    // The braces of the record are doubled because fmt reads single ones as places to fill. The
    // centre is the picture's middle, so a picture of 3 by 2 in the corner of the stage has its
    // centre at 1.5 across and 1 up.
    const auto picture = [&](Vec2 centre) {
        return fmt::format(
            R"({{"SrcId":702,"ImageSize":{{"x":{},"y":{}}},"Position":{{"x":{},"y":{},"z":0}}}})", size.x,
            size.y, centre.x, centre.y);
    };
    constexpr int kSide = 5;
    // With 3000 columns and 30 rows above the ground this gives 1000 pictures across and 15 up.
    // Six cells each make 90,000, which is what the next line holds against the limit. If the
    // stage's size were no multiple of the picture's, the cells would not come out even and the
    // test would have to be laid out anew.
    const int across = limits.columns / 3, up = (limits.rows - limits.groundRows) / 2;
    ASSERT_EQ(std::int64_t{across} * up * 6, limits.PlacingCells());
    // Neither remainder can be negative, so the sum is zero only if groups of five by five fill
    // both directions.
    ASSERT_EQ(across % kSide + up % kSide, 0);
    Json::Array members;
    // The 25 members lie side by side from the centre (1.5, 1) to the centre (13.5, 9), and
    // together cover 15 by 10 cells.
    for (int at = 0; at < kSide * kSide; ++at)
        members.push_back(Json::Members{
            {"Item1", 702}, {"Item2", picture(Vec2(at % kSide, at / kSide) * size + size * 0.5f)}});
    const Vec2 ground(0, static_cast<float>(limits.groundRows));
    LevelStageData stage;
    // The first picture has its centre at (1.5, 3), just above the two ground rows, and the last
    // at (2998.5, 31), which reaches the right end and the top. The 15,000 of them fill the layer
    // of the pictures.
    for (int at = 0; at < across * up; ++at)
        stage.ObjectDataList.push_back(
            {702, picture(ground + Vec2(at % across, at / across) * size + size * 0.5f)});
    const Vec2 group = size * static_cast<float>(kSide);
    // The 600 groups stand 200 across and 3 up, each 15 by 10 cells large, the first with its
    // centre at (7.5, 7). Their members add another 15,000 pictures, which count towards the
    // groups' layer, so both layers are full without any cell taken twice.
    for (int at = 0; at < across * up / (kSide * kSide); ++at) {
        const Vec2 centre =
            ground + Vec2(at % (across / kSide), at / (across / kSide)) * group + group * 0.5f;
        stage.ObjectDataList.push_back(
            {9999, Json(Json::Members{{"SrcId", 9999},
                                      {"Position", Json::Members{{"x", centre.x}, {"y", centre.y}, {"z", 0}}},
                                      {"BlockGroupData", Json(members).Dump()}})
                       .Dump()});
    }
    // A full layer has no room wherever the coin stands, so the record needs no position. The
    // expected words name the layer's bound, which shows that the coin was not refused for the
    // number of objects.
    ExpectTakenButNotACoinMore(stage, "cover more than the 90000 cells of a layer");
}

/// The record of an object of that source whose centre is at that place.
std::string At(int srcId, Vec2 centre, std::string_view more = "") {
    // What is given as more goes in as it stands before the closing brace, so it has to start with
    // a comma or be empty.
    return fmt::format(R"({{"SrcId":{},"Position":{{"x":{},"y":{},"z":0}}{}}})", srcId, centre.x, centre.y,
                       more);
}

/// A group's record at that place, holding these members.
std::string GroupAt(Vec2 centre, const List<UTuple<int, std::string>>& members) {
    // The members are JSON text inside a JSON record and not a nested list. A reader therefore
    // parses twice, and the quotes of a member's record are escaped once more at each level.
    return Json(Json::Members{{"SrcId", GroupBlockData::kSrcId},
                              {"Position", Json::Members{{"x", centre.x}, {"y", centre.y}, {"z", 0}}},
                              {"BlockGroupData", engine::ToJsonText(members)}})
        .Dump();
}

TEST_F(HostileLevels, ObjectsThatShareACellOfALayerAreRefusedAndWhatTheEditorPlacesIsTaken) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    constexpr int kRock = 220, kBlock = 1, kOneCellBlock = 24, kPicture = 702, kRope = 48, kText = 90;
    // The cases below rest on which kinds share a layer: rock, block and rope do, while picture
    // and text lie apart from them. If the tables changed, these assertions would say so before
    // the cases failed for a reason that is hard to see.
    ASSERT_EQ(limits.LayerOf(kRock), limits.LayerOf(kBlock));
    ASSERT_NE(limits.LayerOf(kPicture), limits.LayerOf(kBlock));
    ASSERT_NE(limits.LayerOf(kText), limits.LayerOf(kBlock));
    ASSERT_EQ(limits.LayerOf(kRope), limits.LayerOf(kBlock));
    // The middle of column 20 and row 5. The rock's size comes from the tables, so that the case
    // of two rocks side by side sets them apart by exactly one width.
    const Vec2 cell(20.5f, 5.5f), rock = limits.sourceSizes.At(kRock);
    const auto picture = [](Vec2 centre) { return At(kPicture, centre, R"(,"ImageSize":{"x":1,"y":1})"); };
    // The ends are offsets from the centre, so the rope runs from (7, 5.5) to (13, 8.5). Between x
    // 8 and 9 its line rises from 6 to 6.5, through the cell of a block at (8.5, 6.5). The blocks
    // at (7.5, 8.5) and (13.5, 5.5) stand clear of the line.
    const std::string rope =
        At(kRope, {10, 5.5f}, R"(,"StartPoint":{"x":-3,"y":0},"EndPoint":{"x":3,"y":3})");
    // Most cases come as pairs that differ in one thing, such as a rock one width away and a rock
    // 0.3 away, or two blocks in a group and a block with a picture. The pair shows that it is
    // this difference that decides, and not the number or the kind of the objects.
    const struct {
        const char* arrangement;
        List<ObjectSaveData> objects;
        bool isTaken;
    } cases[] = {
        {"a thousand falling rocks on one cell", List<ObjectSaveData>(1000, {kRock, At(kRock, cell)}), false},
        {"a thousand one-cell blocks on one cell",
         List<ObjectSaveData>(1000, {kOneCellBlock, At(kOneCellBlock, cell)}), false},
        {"a rock beside a rock",
         {{kRock, At(kRock, cell)}, {kRock, At(kRock, cell + Vec2(rock.x, 0))}},
         true},
        {"a rock placed a little off its cell on another",
         {{kRock, At(kRock, cell)}, {kRock, At(kRock, cell + Vec2(0.3f, -0.2f))}},
         false},
        {"a block, a picture and a text over it, each in its layer",
         {{kBlock, At(kBlock, cell)}, {kPicture, picture(cell)}, {kText, At(kText, cell)}},
         true},
        {"blocks in a rope's box off its line",
         {{kRope, rope}, {kBlock, At(kBlock, {7.5f, 8.5f})}, {kBlock, At(kBlock, {13.5f, 5.5f})}},
         true},
        {"a block on a rope's line", {{kRope, rope}, {kBlock, At(kBlock, {8.5f, 6.5f})}}, false},
        // A group takes its own layer's cells for all its members, over which the other layers hold objects
        // again.
        {"a group over a picture, with a picture of its own on that cell",
         {{kPicture, picture(cell)},
          {GroupBlockData::kSrcId, GroupAt(cell, {{kPicture, picture({0.5f, 0.5f})}})}},
         true},
        {"a group whose picture lies over a block",
         {{kBlock, At(kBlock, cell)},
          {GroupBlockData::kSrcId, GroupAt(cell, {{kPicture, picture({0.5f, 0.5f})}})}},
         false},
        {"two groups over one cell, each with a member of a layer of its own",
         {{GroupBlockData::kSrcId, GroupAt(cell, {{kPicture, picture({0.5f, 0.5f})}})},
          {GroupBlockData::kSrcId, GroupAt(cell, {{kText, At(kText, {0.5f, 0.5f})}})}},
         false},
        {"a group of two blocks side by side, and a block beside it",
         {{GroupBlockData::kSrcId,
           GroupAt(cell, {{kBlock, At(kBlock, {0.5f, 0.5f})}, {kBlock, At(kBlock, {1.5f, 0.5f})}})},
          {kBlock, At(kBlock, cell + Vec2(2, 0))}},
         true},
        {"a group of two blocks on one cell",
         {{GroupBlockData::kSrcId,
           GroupAt(cell, {{kBlock, At(kBlock, {0.5f, 0.5f})}, {kBlock, At(kBlock, {0.5f, 0.5f})}})}},
         false},
        {"a group of a block and a picture on one cell",
         {{GroupBlockData::kSrcId,
           GroupAt(cell, {{kBlock, At(kBlock, {0.5f, 0.5f})}, {kPicture, picture({0.5f, 0.5f})}})}},
         true},
    };
    for (const auto& [arrangement, objects, isTaken] : cases) {
        LevelStageData stage;
        stage.ObjectDataList = objects;
        const std::optional<LevelRefusal> refusal = CheckLevel(stage, LevelPlayerData(), limits);
        // CheckLevel returns nothing for a level that passes, so an empty refusal means taken. The
        // message tells the reason of an unexpected refusal, or that there was none.
        EXPECT_EQ(!refusal, isTaken) << arrangement << ": " << (refusal ? refusal->detail : "taken");
        if (refusal) {
            EXPECT_EQ(refusal->over->reason, WhatIsOver::Reason::SharedCell) << arrangement;
            EXPECT_EQ(refusal->term, "level_refused_overlap") << "said as what it is, not as a size";
        }
    }
    // The place is told in the stage's columns and rows, the kind by its name.
    LevelStageData rocks;
    // The copies are identical, so it does not matter which one the reader names: kind, column and
    // row are the same. The centre (20.5, 5.5) is told as column 20, row 5, the cell that holds
    // it.
    rocks.ObjectDataList.resize(1000, {kRock, At(kRock, cell)});
    const std::optional<LevelRefusal> refusal = CheckLevel(rocks, LevelPlayerData(), limits);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->detail, "an object of kind 220 stands at column 20, row 5, on a cell of layer 0 that "
                               "another object takes");
    EXPECT_THAT(refusal->InWords(),
                testing::HasSubstr(fmt::format("a “{}” at column 20, row 5", SourceName(kRock))));
    // Goods are read as a library's group is.
    EXPECT_TRUE(CheckGroup({{kBlock, At(kBlock, {0.5f, 0.5f})}, {kBlock, At(kBlock, {0.5f, 0.5f})}}, limits));
    // CheckGroup returns a refusal as CheckLevel does, so true above means refused. The second
    // block here is one cell further and the group passes.
    EXPECT_FALSE(
        CheckGroup({{kBlock, At(kBlock, {0.5f, 0.5f})}, {kBlock, At(kBlock, {1.5f, 0.5f})}}, limits));
}

TEST_F(HostileLevels, AnObjectOrAGroupsMemberOffTheStageIsRefusedWithWhereAndGoodsLargerThanItWithTheirSize) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    const std::vector<HostilePackage> packages = HostilePackages();
    // Reads the package listed under that description, so the text has to match the one in the
    // list exactly. ReadLevelPackage returns either the level or the refusal, and this keeps just
    // the refusal.
    const auto level = [&](std::string_view fault) -> std::optional<LevelRefusal> {
        auto read =
            ReadLevelPackage(std::ranges::find(packages, fault, &HostilePackage::fault)->bytes, limits);
        if (auto* refusal = std::get_if<LevelRefusal>(&read)) return std::move(*refusal);
        return std::nullopt;
    };
    // The table is filled by running the checks, so each refusal is there before the loop starts.
    // In the third case the group itself stands on the stage and the refusal names the member, at
    // column -30. The last one is goods, which have no place on a stage, so just their size is
    // compared: 31 rows against 30.
    const struct {
        const char* fault;
        std::optional<LevelRefusal> refusal;
        WhatIsOver::Reason reason;
        std::string detail;
    } cases[] = {
        {"a block off the stage", level("a block off the stage"), WhatIsOver::Reason::ObjectOffStage,
         "an object of kind 1 stands at column -50, row 5, off the stage"},
        {"a group anchored off the stage", level("a group anchored off the stage"),
         WhatIsOver::Reason::ObjectOffStage,
         "an object of kind 1 stands at column -50, row 5, off the stage"},
        {"a group on the stage whose members reach off it",
         level("a group on the stage whose members reach off it"), WhatIsOver::Reason::ObjectOffStage,
         "an object of kind 1 stands at column -30, row 5, off the stage"},
        {"goods of a group taller than the stage",
         player_shop::CheckGoods(GoodsPackage({GroupTallerThanTheStage()}), limits),
         WhatIsOver::Reason::GroupOverStage,
         "a group covers 1 by 31 cells, where the stage has 3000 columns and 30 rows to place on"},
    };
    for (const auto& [fault, refusal, reason, detail] : cases) {
        ASSERT_TRUE(refusal && refusal->over) << fault;
        EXPECT_EQ(refusal->over->reason, reason) << fault;
        EXPECT_EQ(refusal->over->Detail(), detail) << fault;
    }
    EXPECT_EQ(cases[0].refusal->term, "level_refused_placement") << "said as what it is, not as a size";
    EXPECT_THAT(cases[0].refusal->InWords(),
                testing::HasSubstr(fmt::format("a “{}” at column -50, row 5, off the stage", SourceName(1))));
    // The editor's own stage is the same: its first and last columns, its lowest and highest rows.
    const ZemCore::PlacingArea stage = limits.Placing();
    // The rows to place on start above the two ground rows, so 30 rows run from 2 to 31, and 3000
    // columns from 0 to 2999. The loop below steps one cell past each of the four sides.
    EXPECT_TRUE(stage.Holds({0, 2}) && stage.Holds({2999, 31}));
    for (const Vec2& off : {Vec2(-1, 2), Vec2(3000, 2), Vec2(0, 1), Vec2(0, 32)})
        EXPECT_FALSE(stage.Holds(off));
    // The reader's area and the editor's come by different ways, and a difference would have the
    // reader refuse what the editor lets one place.
    EXPECT_EQ(CurrentStageConfig().Placing().columns, stage.columns);
    EXPECT_EQ(CurrentStageConfig().Placing().groundRow, stage.groundRow);
    EXPECT_EQ(CurrentStageConfig().Placing().rows, stage.rows);
}

TEST_F(HostileLevels, EachLimitedKindIsTakenAtItsCountAndRefusedOneMorePlainlyOrInAGroup) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    ASSERT_EQ(limits.limitCounts.Count(), 9)
        << "four bosses, turrets, moonstones, the end, checkpoints, portals";
    // The place in the full list sets the column, 30 apart, so that no two objects share a cell:
    // the first stands at 100 and the second at 130. An overlap would be refused for another
    // reason than the count.
    const auto record = [](int srcId, int at = 0) {
        return fmt::format(R"({{"SrcId":{},"Position":{{"x":{},"y":10,"z":0}}}})", srcId, 100 + 30 * at);
    };
    List<ObjectSaveData> full;
    // Each kind is filled to its own limit in one common stage, so a kind counted towards
    // another's limit would already have the full stage refused.
    for (const auto& [srcId, most] : limits.limitCounts)
        for (int count = 0; count < most; ++count) full.push_back({srcId, record(srcId, full.Count())});
    const LevelPlayerData runner;
    const auto check = [&](const List<ObjectSaveData>& objects) {
        LevelStageData stage;
        stage.ObjectDataList = objects;
        return CheckLevel(stage, runner, limits);
    };
    const std::optional<LevelRefusal> taken = check(full);
    EXPECT_FALSE(taken) << taken->detail;
    for (const auto& [srcId, most] : limits.limitCounts) {
        const std::string why = fmt::format("more than {} objects of kind {}", most, srcId);
        // The one too many takes the place of the first object, yet the refusal must name the
        // count and not the shared cell. The same holds for the group, whose record has no
        // position at all. So the counts are compared before the cells.
        List<ObjectSaveData> plainly = full;
        plainly.push_back({.SrcId = srcId, .ObjectData = record(srcId)});
        // The group's member is built as an object of its kind is.
        List<ObjectSaveData> inAGroup = full;
        inAGroup.push_back(
            {.SrcId = GroupBlockData::kSrcId,
             .ObjectData =
                 Json(Json::Members{{"SrcId", GroupBlockData::kSrcId},
                                    {"BlockGroupData", engine::ToJsonText(List<UTuple<int, std::string>>{
                                                           {srcId, record(srcId)}})}})
                     .Dump()});
        // Both ways of adding the object must lead to the same words, or a group would be a way
        // round the limit.
        for (const List<ObjectSaveData>* objects : {&plainly, &inAGroup}) {
            const std::optional<LevelRefusal> refusal = check(*objects);
            ASSERT_TRUE(refusal) << srcId;
            EXPECT_EQ(refusal->term, "level_refused_large");
            EXPECT_THAT(refusal->detail, testing::HasSubstr(why));
        }
    }
}

/// A group's record holding these members.
std::string GroupOf(const List<UTuple<int, std::string>>& members) {
    // Without a position, unlike GroupAt, for checks that end before places matter.
    return Json(Json::Members{{"SrcId", GroupBlockData::kSrcId},
                              {"BlockGroupData", engine::ToJsonText(members)}})
        .Dump();
}

TEST_F(HostileLevels, ACheckToldToStopNeverSaysThatTheLevelPassesWhereverTheStopFallsAmongItsRecords) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    const LevelPlayerData runner;
    const std::string coin = R"({"SrcId":250})";
    // The text alone is one byte longer than an object's texts may be. The record is otherwise a
    // plain coin, so no other bound can refuse it.
    const std::string over =
        Json(Json::Members{{"SrcId", kCoin},
                           {"Note", std::string(LevelLimits::kTextBytesOfAnObject + 1, 'a')}})
            .Dump();
    // The bad coin lies two groups deep, behind a good one. A check that looked for the stop
    // between the stage's own records alone would see a single record here, so the stop has to be
    // heeded while members are read as well.
    const ObjectSaveData group{
        .SrcId = GroupBlockData::kSrcId,
        .ObjectData = GroupOf({{kCoin, coin}, {GroupBlockData::kSrcId, GroupOf({{kCoin, over}})}})};
    enum Outcome { Passes, Refused, Stopped };
    // A check has three outcomes and not two. Stopped means that it ended early and knows nothing
    // of the rest, which must not be mistaken for a level without fault.
    struct Case {
        std::string_view name;
        List<ObjectSaveData> objects;
        int end = 10;
        bool isStoppedBefore = true;
        Outcome outcome;
    };
    // A stop asked for beforehand counts at the first record. With no records there is nothing
    // left unread, so the level passes all the same. An end at column -1 is found before the
    // records are read and is refused in spite of the stop.
    const Case cases[] = {
        {"records that pass, stopped before the first", {{kCoin, coin}, {kCoin, coin}}, 10, true, Stopped},
        {"the last record over, stopped before the first", {{kCoin, coin}, {kCoin, over}}, 10, true, Stopped},
        {"a group of a group whose member is over, stopped before", {group}, 10, true, Stopped},
        {"the same not stopped", {group}, 10, false, Refused},
        {"the last record over, not stopped", {{kCoin, coin}, {kCoin, over}}, 10, false, Refused},
        {"no records, stopped before: nothing was left to read", {}, 10, true, Passes},
        {"an end off the stage, stopped before its records", {{kCoin, coin}}, -1, true, Refused},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::stop_source stop;
        if (row.isStoppedBefore) stop.request_stop();
        // The three expectations after it fix how the answers go together: isEnded is false only
        // for a stopped check, Passes needs a check that ended without a refusal, and a stopped
        // check holds no refusal.
        const LevelCheck check =
            CheckLevel({.objects = row.objects, .maxRightColumn = row.end}, runner, limits, stop.get_token());
        EXPECT_EQ(check.isEnded, row.outcome != Stopped);
        EXPECT_EQ(check.Passes(), row.outcome == Passes);
        EXPECT_EQ(check.refusal.has_value(), row.outcome == Refused);
        // A stop asked after the check has ended changes nothing of what it found.
        stop.request_stop();
        EXPECT_EQ(check.isEnded, row.outcome != Stopped);
    }

    // Told to stop at any moment while another thread reads many groups' members, of which only the last
    // record is over: it ends refused or stops, and never passes.
    List<UTuple<int, std::string>> members(200, {kCoin, coin});
    // The 40 groups of 200 coins make 8000 member records, and the one that is over comes after
    // them. A reader that is stopped on the way has therefore seen nothing wrong yet, which is the
    // moment at which it might wrongly let the level pass.
    List<ObjectSaveData> objects(40, {.SrcId = GroupBlockData::kSrcId, .ObjectData = GroupOf(members)});
    objects.push_back({kCoin, over});
    int stopped = 0;
    // The waits run from 0 to 1950 µs, so that the stops are spread over the reading, from before
    // its start to well into it.
    for (int wait = 0; wait < 40; ++wait) {
        std::stop_source stop;
        LevelCheck check;
        // The thread writes to check and reads stop, both declared before it so that they outlive
        // it. The results are read after the join, since reading them earlier would race with the
        // thread.
        std::jthread reader(
            [&] { check = CheckLevel({.objects = objects}, runner, limits, stop.get_token()); });
        std::this_thread::sleep_for(std::chrono::microseconds(wait * 50));
        stop.request_stop();
        reader.join();
        EXPECT_FALSE(check.Passes()) << "stopped after " << wait * 50 << " µs";
        // A check that ended has reached the bad record, so it must hold a refusal, and one that
        // was stopped must hold none.
        EXPECT_EQ(check.isEnded, check.refusal.has_value());
        stopped += check.isEnded ? 0 : 1;
    }
    // If the reading were faster than the shortest wait, each round would end in a refusal and the
    // loop would have tested nothing. At least one stop has to take effect.
    EXPECT_GT(stopped, 0) << "no stop fell among the records";
}

/// Whether the words are wholly Chinese, numbers and marks among them: no Latin letter but those of the sizes
/// that Chinese writes as they are, and no placeholder left unfilled.
bool IsWhollyChinese(std::string words) {
    // Chinese text writes the units MB and KB in Latin letters, so they are cut out before the
    // search for letters. Each is looked for from the start again, as it may occur more than once.
    for (const std::string_view unit : {"MB", "KB"})
        for (std::size_t at = words.find(unit); at != words.npos; at = words.find(unit)) words.erase(at, 2);
    // The bytes of Chinese characters are above 127, where char may be negative, and std::isalpha
    // is defined for values of unsigned char, hence the cast. An open brace counts as a fault
    // because it would start a placeholder.
    return std::ranges::none_of(
        words, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '{'; });
}

TEST_F(HostileLevels, EachReasonThatTheEditorCanGiveIsToldInThePlayersLanguageAndLoggedInEnglishAsBefore) {
    using Reason = WhatIsOver::Reason;
    constexpr int kText = 90, kOwnBoss = 642;
    const LevelLimits limits = LevelLimits::OfTheGame();
    // Returns a function that builds the stage when it is called. The table of cases below can so
    // hold all its checks before any has run. The record is moved into the function, which
    // outlives this call, while the limits are those of the test and stay in place.
    const auto objects = [&](std::string record) {
        return [record = std::move(record), &limits] {
            LevelStageData stage;
            stage.ObjectDataList.push_back({.SrcId = kCoin, .ObjectData = record});
            return CheckLevel(stage, LevelPlayerData(), limits);
        };
    };
    // For the bounds that concern the level's end, its start or its runner. Everything is left at
    // its default but what the case gives, so that a single reason applies.
    const auto placed = [&](int end, Vec2 start, std::function<void(LevelPlayerData&)> tune = {}) {
        return [=, &limits] {
            LevelStageData stage;
            stage.MaxRightColumn = end;
            stage.BornPoint = start;
            LevelPlayerData runner;
            if (tune) tune(runner);
            return CheckLevel(stage, runner, limits);
        };
    };
    // Asks the limits directly about a cost with one figure set too high. That spares the test a
    // stage of more than 96,000 objects, and the figures left at their defaults cannot be the
    // reason.
    const auto excess = [&](LevelCost cost) {
        return [=, &limits] { return std::optional(LevelRefusal{.over = limits.Excess(cost)}); };
    };
    // Parses with the bounds of a whole file rather than those of an object. JsonTooLarge alone is
    // caught: any other error goes through and fails the test, and a text that fits returns no
    // refusal, which fails it too.
    const auto ofFile = [](std::string text) {
        return [text = std::move(text)]() -> std::optional<LevelRefusal> {
            try {
                Json::Parse(text, LevelLimits::kRecord);
            } catch (const engine::JsonTooLarge& error) {
                return LevelRefusal{.over = WhatIsOver::OfFileJson(LevelFileName::kStage, error)};
            }
            return std::nullopt;
        };
    };
    const auto member = [](std::string_view name, const Json& value) {
        return Json(Json::Members{{"SrcId", kCoin}, {std::string(name), value}}).Dump();
    };
    // A depth of 3 gives "[[[]]]": lists in lists with nothing in them, so the depth is the only
    // thing that grows.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The motion is JSON text in a member of the record, so the nodes can be counted only by
    // reading that inner text. It stands in the record under the name "json".
    const auto boss = [&] {
        const auto motion = Make<AnimatorData>();
        motion->animationPathPoints = {Make<AnimationPathPoint>()};
        motion->animationPathPoints[0]->path.resize(LevelLimits::kMotionNodes, Vec3(0));
        LevelStageData stage;
        stage.ObjectDataList.push_back(
            {.SrcId = kOwnBoss,
             .ObjectData =
                 Json(Json::Members{{"SrcId", kOwnBoss}, {"json", engine::ToJsonText(motion)}}).Dump()});
        return CheckLevel(stage, LevelPlayerData(), limits);
    };
    // What the reader refuses of a package before its records, or of a group from another player.
    const std::vector<HostilePackage> packages = HostilePackages();
    // A description that matches no package fails with its name, instead of a read past the end of
    // the list.
    const auto hostile = [&](std::string_view fault) {
        const auto found = std::ranges::find(packages, fault, &HostilePackage::fault);
        if (found == packages.end()) engine::Fail("no hostile package \"{}\"", fault);
        return found->bytes;
    };
    const auto read = [&](const Bytes& bytes) -> std::optional<LevelRefusal> {
        auto refused = ReadLevelPackage(bytes, limits);
        if (auto* refusal = std::get_if<LevelRefusal>(&refused)) return std::move(*refusal);
        return std::nullopt;
    };
    // The description is copied into the returned function, because the parameter is gone by the
    // time the function is called. The rest is taken by reference from the test, which is still
    // running then.
    const auto package = [&](std::string_view fault) { return [&, fault] { return read(hostile(fault)); }; };
    // Packs the given files and nothing else. A package that lacks a file, or holds an empty
    // record in one, is made this way where the list of hostile packages has none.
    const auto packed = [&](std::vector<std::pair<std::string, std::string>> files) {
        return [&, files] {
            List<engine::Archive::Entry> entries;
            for (const auto& [name, text] : files) entries.push_back({name, {text.begin(), text.end()}});
            return read(engine::Archive::Pack(entries));
        };
    };
    const auto [limitedKind, mostOfIt] = *limits.limitCounts.begin();
    LevelCost layer;
    layer.layerCells[1] = limits.PlacingCells() + 1;
    // Many cases go one past their bound. What counts as one depends on the case: an object needs
    // lists of exactly the greatest depth, since its own braces add a level, while a file of bare
    // lists needs one more. Reasons that this program does not reach through a reader are made by
    // hand, with the arguments that their words need.
    const std::pair<Reason, std::function<std::optional<LevelRefusal>()>> cases[] = {
        {Reason::Objects, excess({.objects = limits.Objects() + 1})},
        {Reason::Cells, excess({.cells = limits.Cells() + 1})},
        {Reason::LayerCells, excess(layer)},
        {Reason::TextBytes, excess({.textBytes = LevelLimits::kTextBytes + 1})},
        {Reason::StoredBytes, excess({.storedBytes = LevelLimits::kStoredBytes + 1})},
        {Reason::PieceCells, excess({.pieceCells = LevelLimits::kPieceCells + 1})},
        {Reason::KindCount, excess({.limitedKinds = {{limitedKind, mostOfIt + 1}}})},
        {Reason::ObjectSize,
         [&] {
             LevelStageData stage;
             stage.ObjectDataList.push_back(
                 {.SrcId = 702, .ObjectData = R"({"SrcId":702,"ImageSize":{"x":40,"y":4}})"});
             return CheckLevel(stage, LevelPlayerData(), limits);
         }},
        {Reason::TextBlockWords,
         [&] {
             LevelStageData stage;
             stage.ObjectDataList.push_back(
                 {.SrcId = kText,
                  .ObjectData =
                      Json(Json::Members{{"SrcId", kText},
                                         {"BlockText", std::string(TextBlockData::kLinesWidth + 1, 'a')}})
                          .Dump()});
             return CheckLevel(stage, LevelPlayerData(), limits);
         }},
        {Reason::MotionNodes, boss},
        {Reason::ObjectValues, objects(member("Extra", Json(Json::Array(1000, Json(0)))))},
        {Reason::ObjectTextBytes,
         objects(member("Note", std::string(LevelLimits::kTextBytesOfAnObject + 1, 'a')))},
        {Reason::ObjectJsonText,
         objects(member("Note", std::string(LevelLimits::kObject.textBytes + 1, 'a')))},
        {Reason::ObjectJsonValues,
         objects(member("Extra", Json(Json::Array(LevelLimits::kObject.elements, Json(0)))))},
        {Reason::ObjectJsonDepth,
         objects(R"({"SrcId":250,"Extra":)" + nested(LevelLimits::kObject.depth) + "}")},
        {Reason::ObjectUnreadable, objects("a coin")},
        {Reason::FileJsonText, ofFile(Json(std::string(LevelLimits::kRecord.textBytes + 1, 'a')).Dump())},
        {Reason::FileJsonValues, ofFile(Json(Json::Array(LevelLimits::kRecord.elements, Json(0))).Dump())},
        {Reason::FileJsonDepth, ofFile(nested(LevelLimits::kRecord.depth + 1))},
        {Reason::PackageBytes, package("a package larger than a package may be")},
        {Reason::PackageUnpacked, package("thirty-one text blocks of almost four megabytes")},
        {Reason::PackageEntries, package("more files than a package holds")},
        {Reason::PackageDamaged, package("no zip at all")},
        {Reason::PackageDamaged, package("an empty package")},
        {Reason::PackageDamaged, package("a package cut short")},
        {Reason::PackageDamaged, package("a package of a bad checksum")},
        {Reason::FileNameOutside, package("a name that climbs out of the folder")},
        {Reason::FileNameOutside, package("an absolute name")},
        {Reason::FileNameOutside, package("a name that climbs out with backslashes")},
        {Reason::FileNameLong, package("a name too long for a file")},
        {Reason::FileNameOdd, package("a name with a dot folder")},
        {Reason::FileNameTwice, package("a name twice")},
        {Reason::FileMissing, packed({{LevelFileName::kInfo, "{}"}})},
        {Reason::FileUnreadable, package("a stage of the wrong kind")},
        {Reason::NoTrack,
         packed({{LevelFileName::kInfo, "{}"}, {LevelFileName::kStage, "{}"}, {LevelFileName::kPlayer, "{}"}})},
        {Reason::TrackNameOdd, package("a track named into another folder")},
        {Reason::TrackNameOdd, package("a track that leaves its folder")},
        // Named by the server, which reads the built-in tracks and the music, and by its words alone.
        {Reason::TrackNotBuiltIn,
         [&] {
             // The value is taken without a test: if the check took the package there would be no
             // refusal, and the case would fail rather than pass unnoticed.
             const local_server::LevelPackageVerdict verdict = app::LevelPackageCheck(app::FindShareRoot() / "builtin")(
                 hostile("a built-in track that the game does not have"));
             return std::optional(LevelRefusal{.over = WhatIsOver::FromNamed(verdict.refusal.value().reason)});
         }},
        {Reason::TrackUnplayable,
         [] { return std::optional(LevelRefusal{.over = WhatIsOver{Reason::TrackUnplayable, {"error", "no"}}}); }},
        {Reason::TrackBytes, package("a carried track larger than a track may be")},
        {Reason::TrackNotUploaded,
         [] { return std::optional(LevelRefusal{.over = WhatIsOver{Reason::TrackNotUploaded, {"md5", "e"}}}); }},
        {Reason::IconsUnreadable,
         [] { return std::optional(LevelRefusal{.over = WhatIsOver{Reason::IconsUnreadable}}); }},
        {Reason::NumberNotFinite, package("an object at no number")},
        {Reason::PicturePixels, package("a backdrop of more pixels than the import takes")},
        {Reason::PictureUnreadable,
         [&] { return CheckUploadedLevel(hostile("a thumbnail that is no picture"), limits).refusal; }},
        {Reason::GroupMembersBytes,
         [&] {
             return CheckGroup({{kCoin, member("Name", std::string(LevelLimits::kObject.textBytes, 'a'))}},
                               limits);
         }},
        {Reason::EndColumn, placed(limits.columns + 1, Vec2(3))},
        {Reason::StartOffStage, placed(40, Vec2(-5, 3))},
        {Reason::EndOffStage, placed(-1, Vec2(3))},
        {Reason::RunnerNotFinite,
         placed(40, Vec2(3), [](LevelPlayerData& runner) { runner.Gravity = std::nanf(""); })},
        {Reason::RunnerOffStage,
         placed(40, Vec2(3), [](LevelPlayerData& runner) { runner.JumpHeight = 1000; })},
        {Reason::ObjectOffStage, package("a block off the stage")},
        {Reason::GroupOverStage, [&] { return CheckGroup(GroupTallerThanTheStage(), limits); }},
        {Reason::SharedCell,
         [&] {
             LevelStageData stage;
             stage.ObjectDataList.resize(
                 2, {.SrcId = kCoin, .ObjectData = R"({"SrcId":250,"Position":{"x":5.5,"y":5.5,"z":0}})"});
             return CheckLevel(stage, LevelPlayerData(), limits);
         }},
        {Reason::GoodsTooLarge,
         [&] {
             const std::vector<HostileGoods> goods = HostileGoodsPackages();
             return player_shop::CheckGoods(
                 std::ranges::find(goods, "more than a package unpacks to", &HostileGoods::fault)->package, limits);
         }},
        {Reason::GoodsGroups,
         [&] {
             return player_shop::CheckGoods(GoodsPackage(std::vector<List<UTuple<int, std::string>>>(
                                                player_shop::kMostGroups + 1, {{kCoin, R"({"SrcId":250})"}})),
                                            limits);
         }},
        {Reason::GoodsGroupMakesMore,
         [&] {
             // A single object is well within any size, so the refusal must come from what a
             // portal makes when it is built, not from what is stored.
             constexpr int kPortal = 70;
             return player_shop::CheckGoods(GoodsPackage({{{kPortal, R"({"SrcId":70})"}}}), limits);
         }},
        {Reason::GoodsUnreadable, [&] { return player_shop::CheckGoods(Bytes(4000, 'r'), limits); }},
        {Reason::GoodsUnreadable,
         [&] {
             const std::string text = R"({"not": "a list"})";
             return player_shop::CheckGoods(
                 engine::Compression::Compress(engine::AsBytes(text), engine::Compression::Format::Gzip), limits);
         }},
        {Reason::GoodsNested,
         [&] {
             const std::string text = nested(40);
             return player_shop::CheckGoods(
                 engine::Compression::Compress(engine::AsBytes(text), engine::Compression::Format::Gzip), limits);
         }},
    };
    std::set<Reason> told;
    for (const auto& [reason, check] : cases) {
        const std::optional<LevelRefusal> refusal = check();
        // The reason's number is printed because without a refusal there are no words to print.
        ASSERT_TRUE(refusal && refusal->over) << static_cast<int>(reason);
        EXPECT_EQ(refusal->over->reason, reason) << refusal->over->Detail();
        told.insert(refusal->over->reason);
        if (!refusal->detail.empty()) EXPECT_EQ(refusal->detail, refusal->over->Detail());
        engine::Localization::SetLanguage("zh-Hans");
        // The words are put together when InWords is called, so one refusal can be asked in both
        // languages. The Chinese text is kept for the last comparison, which would catch a reason
        // that lacks a translation and falls back to the same words.
        const std::string chinese = refusal->InWords();
        EXPECT_TRUE(IsWhollyChinese(chinese)) << chinese;
        engine::Localization::SetLanguage("en");
        EXPECT_EQ(refusal->InWords().find('{'), std::string::npos) << refusal->InWords();
        EXPECT_NE(refusal->InWords(), chinese);
    }
    // The reasons are numbered from 0 and IconsUnreadable is the last of them, so its number plus
    // one is how many there are. A new reason before it makes the numbers differ until it has a
    // case above. One added behind it has to be named here instead.
    EXPECT_EQ(told.size(), static_cast<std::size_t>(Reason::IconsUnreadable) + 1) << "each reason is told";

    // The log and the server read the detail as they always have.
    const std::pair<std::function<std::optional<LevelRefusal>()>, std::string> details[] = {
        {excess({.limitedKinds = {{limitedKind, mostOfIt + 1}}}),
         fmt::format("it holds more than {} objects of kind {}, group members included", mostOfIt,
                     limitedKind)},
        {objects(member("Note", std::string(LevelLimits::kTextBytesOfAnObject + 1, 'a'))),
         "an object of kind 250 holds 262149 bytes of text, more than 262144"},
        {placed(40, Vec2(-5, 3.5f)), "the start (-5, 3.5) is off the stage"},
        {ofFile(nested(LevelLimits::kRecord.depth + 1)), "data.qvd: JSON nested more than 32 deep"},
    };
    for (const auto& [check, detail] : details) EXPECT_EQ(check()->over->Detail(), detail);
}

TEST_F(HostileLevels, AKindIsToldToThePlayerByItsNameInThePaletteOrByWhatItIsAndLoggedByItsNumber) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    // Four of the marsh's boss, of which a level holds three, as the reader finds them.
    constexpr int kMireKing = 641;
    // The expected sentences below hold the number 3, so a change of the table is noticed here
    // first.
    ASSERT_EQ(limits.limitCounts.At(kMireKing), 3);
    LevelStageData stage;
    // The four records are alike and without a position, so they also share a cell. The count is
    // what gets reported.
    stage.ObjectDataList.resize(4, {.SrcId = kMireKing, .ObjectData = R"({"SrcId":641})"});
    const std::optional<LevelRefusal> refusal = CheckLevel(stage, LevelPlayerData(), limits);
    ASSERT_TRUE(refusal && refusal->over);
    EXPECT_EQ(refusal->detail, "it holds more than 3 objects of kind 641, group members included");
    EXPECT_EQ(refusal->InWords(), "more than 3 objects of the kind “Mire king”, counting those in groups");
    engine::Localization::SetLanguage("zh-Hans");
    // The count is set apart from the words around it as every other number of the reasons is.
    EXPECT_EQ(refusal->InWords(), "“泥沼之王”超过 3 个，组合里的也算在内");
    EXPECT_EQ(refusal->over->Detail(), refusal->detail);
    // A number is read with its thousands set apart, in each language, and one of a kind is said as one.
    const auto single =
        std::ranges::find(limits.limitCounts, 1, [](const auto& kind) { return kind.second; });
    ASSERT_NE(single, limits.limitCounts.end());
    // Excess gives the reason without a stage, as above. It returns an optional, which is read at
    // once because a figure past its limit is certain to give one.
    const WhatIsOver objects = *limits.Excess({.objects = limits.Objects() + 1});
    const WhatIsOver one = *limits.Excess({.limitedKinds = {{single->first, 2}}});
    // A function and not a string, because the name depends on the language that is set when it is
    // asked for.
    const auto nameOf = [&] { return SourceName(single->first); };
    engine::Localization::SetLanguage("en");
    EXPECT_EQ(objects.InWords(), "more than 96,000 objects, counting those in groups");
    EXPECT_EQ(one.InWords(),
              fmt::format("more than one object of the kind “{}”, counting those in groups", nameOf()));
    EXPECT_EQ(objects.Detail(), "it holds more than 96000 objects, group members included")
        << "the log and the server keep the number as it stands";
    engine::Localization::SetLanguage("zh-Hans");
    EXPECT_EQ(objects.InWords(), "物件超过 96,000 个，组合里的也算在内");
    EXPECT_EQ(one.InWords(), fmt::format("“{}”超过 1 个，组合里的也算在内", nameOf()));
    engine::Localization::SetLanguage("zh-Hans");

    // Those that the palette lists under no name of their own, and one that the game does not have.
    const std::tuple<int, std::string_view, std::string_view> kinds[] = {
        {620, "Turret", "炮台"},
        {711, "Your own picture (Boss)", "自定义图片（首领）"},
        {702, "Your own picture (Decoration)", "自定义图片（装饰）"},
        {700, "Your own picture (Solid)", "自定义图片（实体）"},
        {GroupBlockData::kSrcId, "Block group", "块组"},
        {65, "Start", "起点"},
        {93, "Voice block", "语音块"},
        {5555, "Unknown thing 5555", "未知物件 5555"},
    };
    for (const auto& [srcId, english, chinese] : kinds) {
        // The arguments are pairs of a name and a value. The kind is kept as a number, so that
        // InWords can look its name up in the language of the moment while Detail prints the
        // number itself.
        const WhatIsOver unreadable{WhatIsOver::Reason::ObjectUnreadable,
                                    {"kind", std::to_string(srcId), "error", "bad"}};
        engine::Localization::SetLanguage("zh-Hans");
        EXPECT_EQ(SourceName(srcId), chinese);
        EXPECT_EQ(unreadable.InWords(), fmt::format("一个“{}”的记录无法读取", chinese));
        engine::Localization::SetLanguage("en");
        EXPECT_EQ(SourceName(srcId), english);
        EXPECT_EQ(unreadable.InWords(),
                  fmt::format("an object of the kind “{}” whose record cannot be read", english));
        EXPECT_EQ(unreadable.Detail(), fmt::format("an object of kind {}: bad", srcId));
    }

    // Every source that the game has is named so, in each language, and none by its number.
    const auto sources = DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>(
        ConfigDataName::EditSourceListData);
    // A kind without a name gets one made of its number, like "Unknown thing 5555" above. Looking
    // for the number in the name therefore finds each source that still lacks an entry in one of
    // the languages.
    for (const std::string_view language : {"en", "zh-Hans"}) {
        engine::Localization::SetLanguage(language);
        for (const Ptr<EditSourceItemData>& source : sources->SourceList) {
            const std::string name = SourceName(source->SrcId);
            EXPECT_EQ(name.find(std::to_string(source->SrcId)), std::string::npos) << name;
            EXPECT_EQ(name.find('{'), std::string::npos) << name;
            EXPECT_FALSE(name.empty()) << source->SrcId;
        }
    }
    engine::Localization::SetLanguage("en");
}

TEST_F(HostileLevels, AReadersErrorThatQuotesTheInputIsLoggedAsItStandsAndNeverFilledIntoThePlayersWords) {
    // Placeholders that exist, half open ones, bytes that are no UTF-8 and an empty text. The last
    // is built in place, 100,000 times 12 characters, so 1.2 million: filling in what was filled
    // in before would make it grow without end or take very long.
    const std::string cases[] = {"{count}", "{", "}", "}{what}{kind", "\xff\xfe{kind}\xc3", "", [] {
                                     std::string many;
                                     for (int at = 0; at < 100'000; ++at) many += "{kind}{what}";
                                     return many;
                                 }()};
    for (const std::string& error : cases) {
        // Just the start is shown, or a failure would print the long text in full.
        SCOPED_TRACE(error.substr(0, 40));
        const WhatIsOver over{WhatIsOver::Reason::ObjectUnreadable, {"kind", "250", "error", error}};
        // In the log the error stands as it came, braces and broken bytes included, because Detail
        // adds it at the end and fills nothing into it.
        EXPECT_EQ(over.Detail(), "an object of kind 250: " + error);
        EXPECT_EQ(fmt::format("{}", over), over.Detail());
        for (const std::string_view language : {"en", "zh"}) {
            engine::Localization::SetLanguage(language);
            const std::string words = over.InWords();
            // The words go through a second translation here, as they do in the alert. A brace
            // that had survived in them would be open to being filled this time, so the result
            // must hold the words unchanged and no brace at all.
            const std::string alert =
                engine::Localization::Translate("edit_level_over_bounds", {"what", words});
            EXPECT_THAT(alert, testing::HasSubstr(words));
            EXPECT_EQ(alert.find_first_of("{}\xff"), alert.npos) << alert;
            // The kind by its name, as the player knows it.
            EXPECT_THAT(words, testing::HasSubstr(SourceName(250)));
        }
        engine::Localization::SetLanguage("en");
    }
}

TEST_F(HostileLevels, TheServerTakesTheGamesLimitsFromItsTables) {
    const LevelLimits game = LevelLimits::OfTheGame();
    const fs::path tables = app::FindShareRoot() / "builtin" / "tables";
    // The server reads the tables by a function that turns a name into text, so here the files are
    // handed over directly. A missing file throws in value(), which fails the test instead of
    // leaving a limit empty.
    const LevelLimits server = LevelLimits::FromTables([&](std::string_view name) {
        return Files::ReadText(tables / fmt::format("{}.json", name)).value();
    });
    EXPECT_EQ(std::tuple(server.columns, server.rows, server.groundRows, server.layers),
              std::tuple(game.columns, game.rows, game.groundRows, game.layers));
    // With equal counts it is enough to find each source of the game in the server's table: an
    // extra one there would make the counts differ. Find returns a pointer that is null for a
    // missing source, so it is tested before it is read.
    const auto expectSame = [](const auto& ofTheServer, const auto& ofTheGame, std::string_view what) {
        EXPECT_EQ(ofTheServer.Count(), ofTheGame.Count()) << what;
        for (const auto& [source, value] : ofTheGame) {
            const auto* read = ofTheServer.Find(source);
            EXPECT_TRUE(read && *read == value) << what << " of source " << source;
        }
    };
    expectSame(server.sourceSizes, game.sourceSizes, "the size");
    expectSame(server.largestSizes, game.largestSizes, "the largest size");
    expectSame(server.sourceKinds, game.sourceKinds, "the kind");
    expectSame(server.limitCounts, game.limitCounts, "the count");
    // Two tables that were both empty or both read wrongly would still agree, so two known values
    // are compared as well.
    EXPECT_EQ(game.limitCounts.At(620), 50) << "the turrets";
    EXPECT_EQ(game.largestSizes.At(44), Vec2(16, 10)) << "the terrace, as the editor stretches it";
}

TEST_F(HostileLevels, TheObjectsRecordsAreCountedAsTheStageStoresThemAndNoMoreAreTaken) {
    // A text of quotes is escaped in its record and again in the stage's: four bytes each.
    const auto padded = [](std::string_view pad) {
        // Said holds a quote, a backslash and a line break in every record, so that each of these
        // kinds of escaping is part of the sums even where the padding is empty.
        return Json(Json::Members{{"SrcId", 702}, {"Pad", std::string(pad)}, {"Said", "\"\\\n"}}).Dump();
    };
    LevelStageData stage;
    // One plain record and one group. The member's record in the group is text within text within
    // text, so its quotes are escaped once more than those of the first record.
    stage.ObjectDataList = {
        {.SrcId = 702, .ObjectData = padded("\"\"\x01")},
        {.SrcId = GroupBlockData::kSrcId,
         .ObjectData =
             Json(Json::Members{
                      {"BlockGroupData",
                       Json(Json::Array{Json::Members{{"Item1", 702}, {"Item2", padded("\"")}}}).Dump()}})
                 .Dump()}};
    std::int64_t stored = -1; // The list's last entry has no comma after it.
    for (const ObjectSaveData& object : stage.ObjectDataList)
        stored += LevelLimits::StoredBytesOf(object.SrcId, object.ObjectData);
    // The estimate is held against what is truly written: an empty stage's length plus the sum for
    // the records must be the full stage's length to the byte. An estimate that were too low would
    // let a stage through whose file is over the bound.
    EXPECT_EQ(std::ssize(engine::ToJsonText(stage)),
              std::ssize(engine::ToJsonText(LevelStageData())) + stored);
    const std::string record = padded(""), quoted = padded("\"\"\\\x01");
    // The cost of a text is the same wherever it stands: the difference between two records that
    // differ in a text alone equals the difference between the texts.
    EXPECT_EQ(LevelLimits::StoredBytesOf(702, quoted) - LevelLimits::StoredBytesOf(702, record),
              LevelLimits::StoredBytesOfAText("\"\"\\\x01") - LevelLimits::StoredBytesOfAText(""));

    // Within every other bound, as the editor's own pictures are: the texts of members that no kind reads
    // within an object's bound and the level's.
    const LevelLimits limits = LevelLimits::OfTheGame();
    // What the record holds in unread texts without any padding. Taken off the bound it leaves the
    // number of quotes that brings the record to the bound exactly, which the next check confirms.
    const std::int64_t unread = limits.UnreadTextBytes(702, Json::Parse(padded("")));
    const std::string quotes(static_cast<std::size_t>(LevelLimits::kTextBytesOfAnObject - unread), '"');
    EXPECT_EQ(limits.CostOfTexts(702, Json::Parse(padded(quotes))).textBytes,
              LevelLimits::kTextBytesOfAnObject);
    const std::int64_t heavy = LevelLimits::StoredBytesOf(702, padded(quotes));
    // A quote takes four bytes in the stage, so records of quotes reach the level's stored bytes
    // while their own texts are still within bounds. The division gives as many as fit whole, and
    // what is left is less than one of them.
    stage.ObjectDataList.assign(LevelLimits::kStoredBytes / heavy,
                                {.SrcId = 702, .ObjectData = padded(quotes)});
    const std::int64_t left = LevelLimits::kStoredBytes - std::ssize(stage.ObjectDataList) * heavy;
    const std::int64_t frame = LevelLimits::StoredBytesOf(702, padded(""));
    ASSERT_GE(left, frame);
    // The last record fills the rest to the byte: quotes of four bytes and then up to three
    // letters of one byte. With a rest of 11 that is two quotes and three letters, 8 + 3. It needs
    // the room of an empty record first, which the assertion before it makes sure of.
    const auto rest = static_cast<std::size_t>(left - frame);
    stage.ObjectDataList.push_back(
        {.SrcId = 702, .ObjectData = padded(std::string(rest / 4, '"') + std::string(rest % 4, 'a'))});
    ExpectTakenButNotACoinMore(stage, "as they are stored");
}

TEST_F(HostileLevels, TheBackKeyLeavesALevelThatIsStillLoading) {
    HandMadeLevel level = Ground();
    // The coins stand 29 to a column, so some 690 columns hold them. So many objects take more
    // than a few frames to load, which the test needs in order to leave in the middle of it.
    for (int column = 8; level.objects.size() < 20'000; ++column)
        for (int row = 2; row < 31; ++row) level.Put(kCoin, column % 2900, row);
    Install(level);
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    WaitUntil("the objects are loading", [] { return Levels().GetLevelHandler() != nullptr; });
    Frames(3);
    // If the level were loaded by now, Escape would mean something else and the test would check
    // the wrong thing, so it ends here instead.
    ASSERT_FALSE(Levels().GetLevelHandler()->HasLoaded);
    Press(engine::Key::Escape);
    Frames(3);
    EXPECT_FALSE(PromptRotation::IsShow());
    EXPECT_FALSE(Levels().CurrentTrick || Levels().GetLevelHandler());
    EXPECT_FALSE(Levels().IsLevelStarted);
    // Nothing of it goes on loading, and the next level plays.
    Run(1);
    // A second of frames has passed since the level was left. An object made by a load that still
    // went on would show in this count.
    EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), 0);
    Play(Ground());
    EXPECT_TRUE(Levels().IsLevelStarted);
}

/// A level kept before the present bounds, of many records of which only the last is over them, so that its
/// check reads every record before it finds what is over.
HandMadeLevel ManyRecordsTheLastOver() {
    HandMadeLevel level;
    level.length = 450;
    for (int column = 0; column < 8; ++column) level.Put(LevelDriver::kStone, column, 6);
    // The note makes each record large though within its bounds: 1500 bytes in 12,000 records are
    // about 18 million. The stage file is therefore big enough for a check that kept it all in
    // memory to be noticed.
    const std::string note = Json(Json::Members{{"Note", std::string(1500, 'n')}}).Dump();
    // From column 8 on, 28 coins stand in each column, so 429 columns make 12,012 of them. The
    // last column is 436, which is within the length of 450 set above. Each stands on a cell of
    // its own, so that no overlap is found before the last record is read.
    for (int column = 8; level.objects.size() < 12'000; ++column)
        for (int row = 2; row < 30; ++row) level.Place(LevelDriver::kCoin, {column + 0.5f, row + 0.5f}, note);
    // The text is exactly as long as the limit, and the four letters of its name "Note" take it
    // over. It stands at column 4, row 3, between the stones and the coins, and is placed last.
    level.Place(LevelDriver::kCoin, {4.5f, 3.5f},
                Json(Json::Members{{"Note", std::string(LevelLimits::kTextBytesOfAnObject, 'a')}}).Dump());
    return level;
}

TEST_F(HostileLevels, TheEditorsCheckOfALevelFromBeforeHoldsFarLessThanItsStageFileBesideTheEditor) {
    if (!engine::test::AllocationsAreCounted()) GTEST_SKIP() << "allocations are not counted";
    const fs::path folder = Install(ManyRecordsTheLastOver());
    const auto stageFile = static_cast<std::ptrdiff_t>(fs::file_size(folder / LevelFileName::kStage));
    // Opened once, the level keeps its music's wave form, which the next opening measures again beside the
    // check and, finding it the same, does not write the stage again meanwhile.
    Levels().EditLevel("1");
    // Both have to be over, the check and the measuring. Otherwise the level would close with its
    // wave form not yet kept, and the second opening would write the stage again in the middle of
    // the measurement.
    WaitUntil("the editor says what is over",
              [&] { return IsShown("Alert") && !Levels().IsMeasuringMusic(); });
    Click("Alert/ReturnBtn");
    Levels().QuitEditLevel();
    Levels().EditLevel("1");
    WaitUntil("the level is shown", [] { return Levels().GetLevelHandler() && !PromptRotation::IsShow(); });
    // The check starts once the level is shown, and the editor does little meanwhile.
    const std::ptrdiff_t before = engine::test::ProcessBytesInUse();
    // The peak is taken here to start it anew, after the bytes in use have been read. The
    // difference further below is then what was needed at most while the check ran, above what the
    // editor holds anyway.
    engine::test::TakeProcessPeakBytesInUse();
    WaitUntil("the editor says what is over", [&] { return IsShown("Alert"); });
    const std::ptrdiff_t held = engine::test::TakeProcessPeakBytesInUse() - before;
    // The log is asked for the reason so that the memory is known to be that of a check that read
    // to the last record, and not of one that ended early.
    EXPECT_THAT(LogText(), testing::HasSubstr(fmt::format("bytes of text, more than {}",
                                                          LevelLimits::kTextBytesOfAnObject)));
    // An eighth of the file leaves no room for reading the stage whole, so the check has to go
    // through the records without gathering them.
    EXPECT_LT(held, stageFile / 8) << "of a stage file of " << stageFile << " bytes";
    Click("Alert/ReturnBtn");
    Levels().QuitEditLevel();
}

TEST_F(HostileLevels, LeavingOrSavingTheEditorWhileItChecksTheLevelTellsTheCheckToStopAndHearsNothingOfIt) {
    Install(ManyRecordsTheLastOver());
    // Counts how often the words stand in the log so far, from the start of the run. The expected
    // numbers therefore add up: one after the first leaving, two after the save.
    const auto toldToStop = [&] {
        const std::string log = LogText();
        std::size_t count = 0;
        for (std::size_t at = log.find("is told to stop"); at != log.npos;
             at = log.find("is told to stop", at + 1))
            ++count;
        return count;
    };
    // The check starts in the frame after the level is shown, and takes many more.
    const auto openAndLetTheCheckStart = [&] {
        Levels().EditLevel("1");
        WaitUntil("the level is shown",
                  [] { return Levels().GetLevelHandler() && !PromptRotation::IsShow(); });
        Frames(2);
    };
    openAndLetTheCheckStart();
    Levels().QuitEditLevel();
    // The count is read before another frame runs, so the editor has to tell the check as it
    // closes. The thirty frames after it would bring the alert of a check that went on to its end.
    EXPECT_EQ(toldToStop(), 1u);
    Frames(30);
    EXPECT_FALSE(IsShown("Alert"));

    // A save replaces the records that the check reads, which stay with it until it has stopped.
    openAndLetTheCheckStart();
    ASSERT_TRUE(Levels().SaveLevel());
    EXPECT_EQ(toldToStop(), 2u);
    Frames(30);
    EXPECT_FALSE(IsShown("Alert")) << "of the records as they were before the save";
    Levels().QuitEditLevel();
    // The save has already stopped the check, and leaving the editor finds none running, so the
    // count stays at two.
    EXPECT_EQ(toldToStop(), 2u);
    const Ptr<LevelStageData> saved = Local().GetLevelStageData("1");
    // Nothing is dropped by the save, the coin with the long note included. That the level passes
    // the check below is because the saved records hold what the game reads of an object, and the
    // note is not part of that.
    EXPECT_EQ(saved->ObjectDataList.size(), ManyRecordsTheLastOver().objects.size());
    const std::optional<LevelRefusal> refusal =
        CheckLevel(*saved, *Local().GetLevelPlayerData("1"), LevelLimits::OfTheGame());
    EXPECT_FALSE(refusal) << refusal->detail;
}

// Goes through four levels in one game for each look: one over a bound, one whose runner leaves
// the stage, one with a record that cannot be read, and one whose file is too large. The first
// three open in the editor with an alert and can be saved, and the last does not open. The order
// matters, since they use the same level "1" and the log is searched from its start.
TEST(LevelsFromBefore,
     OpenInTheEditorSayingWhatIsOverDamagedOrOffTheStageOrWhyTheyCannotInEachFormAndLanguage) {
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        LevelDriver game(app::Options{.form = look.form});
        // Closes the alert by the back key instead of its button. Callers then check whether a
        // level is still open, so the key may close the alert alone and not the editor behind it.
        const auto expectAlertGoneOnBack = [&] {
            game.Press(engine::Key::Escape);
            game.Frames(3);
            EXPECT_FALSE(game.IsShown("Alert"));
        };
        // The alert says it wholly in the player's language, and the log in English.
        const auto expectSaid = [&](std::string_view inEnglish, std::string_view logged) {
            // The joiners are taken out of what is shown, because they would stand in the middle
            // of the words that are looked for. For Chinese no sentence is compared: it is enough
            // that nothing in another language is left in it.
            std::string said = game.Find("Alert")->GetComponent<Alert>()->Message->GetText();
            // Without the joiners that keep a size on one line.
            for (std::size_t at = said.find("\u2060"); at != said.npos; at = said.find("\u2060"))
                said.erase(at, std::string_view("\u2060").size());
            if (look.language == "en")
                EXPECT_THAT(said, testing::HasSubstr(inEnglish));
            else
                EXPECT_TRUE(IsWhollyChinese(said)) << said;
            EXPECT_THAT(game.LogText(), testing::HasSubstr(logged));
        };
        // What the reader says of the level as the editor saved it.
        const auto checkSaved = [&] {
            // Reads the level back from its files, so it judges what a save has really written and
            // not what the editor still holds.
            return CheckLevel(*game.Local().GetLevelStageData("1"), *game.Local().GetLevelPlayerData("1"),
                              LevelLimits::OfTheGame());
        };
        const auto ground = [] {
            HandMadeLevel level;
            for (int column = 0; column < 8; ++column) level.Put(LevelDriver::kStone, column, 6);
            return level;
        };
        // A coin of a text that no kind reads, which the bounds now count.
        HandMadeLevel level = ground();
        // The length equals the limit and the member's name adds four, which is why the log is
        // expected to say the limit plus 4.
        level.Place(
            LevelDriver::kCoin, {4.5f, 3.5f},
            Json(Json::Members{{"Note", std::string(LevelLimits::kTextBytesOfAnObject, 'a')}}).Dump());
        game.Install(level);
        game.Levels().EditLevel("1");
        game.WaitUntil("the editor says what is over", [&] { return game.IsShown("Alert"); });
        expectSaid(
            "holds more than the editor allows now (an object of the kind “Coin” with more than 256 KB of "
            "text)",
            fmt::format("holds more than the editor allows: an object of kind 250 holds {} bytes of text, "
                        "more than {}",
                        LevelLimits::kTextBytesOfAnObject + 4, LevelLimits::kTextBytesOfAnObject));
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_level_over_bounds_{}.png", look.Name())));
        expectAlertGoneOnBack();
        EXPECT_TRUE(game.Levels().GetLevelHandler()) << "the level is open, and all of it";
        // Eight stones and the coin: an object over its bound is reported but not left out.
        EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), 9);
        // Saved, it keeps what the game reads of the coin, and so within the bounds.
        ASSERT_TRUE(game.Levels().SaveLevel());
        const std::optional<LevelRefusal> saved = checkSaved();
        EXPECT_FALSE(saved) << saved->detail;
        game.Levels().QuitEditLevel();

        // A runner that would leave the stage is not over a bound: the level is saved as it is, and
        // cannot be played while it would.
        Files::Replace(game.Install(ground()) / LevelFileName::kPlayer, R"({"JumpHeight":1000})");
        game.Levels().EditLevel("1");
        game.WaitUntil("the editor says what lies off the stage", [&] { return game.IsShown("Alert"); });
        expectSaid(
            "Some of this level lies off the stage (a runner whose speed, gravity or jump would take it "
            "off the stage)",
            "a jump of 1000");
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_level_off_stage_{}.png", look.Name())));
        expectAlertGoneOnBack();
        ASSERT_TRUE(game.Levels().SaveLevel());
        // Here the save changes nothing of what is wrong. The runner is kept as it was, so the
        // reader refuses the level still, for its placement and not for its size.
        const std::optional<LevelRefusal> kept = checkSaved();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->term, "level_refused_placement");
        game.Levels().QuitEditLevel();

        // A record that cannot be read is not over a bound either: it is left out, and the rest is saved
        // without it. The start, stored off the stage, is where the editor last had it, and is no longer off
        // it.
        HandMadeLevel damaged = ground();
        damaged.objects.push_back(Json::Members{{"SrcId", LevelDriver::kCoin}, {"ObjectData", "a coin"}});
        const std::filesystem::path damagedFolder = game.Install(damaged);
        Json stored = Json::Parse(Files::ReadText(damagedFolder / LevelFileName::kStage).value());
        // The stage gets a second fault besides the record. It must not lead to a message of its
        // own, since the start is put right by the editor and the saved level passes.
        stored.Set("BornPoint", Json::Members{{"x", -5000}, {"y", 2}});
        Files::Replace(damagedFolder / LevelFileName::kStage, stored.Dump());
        game.Levels().EditLevel("1");
        game.WaitUntil("the editor says what is damaged", [&] { return game.IsShown("Alert"); });
        expectSaid("Part of this level is damaged and is left out (an object of the kind “Coin” whose record "
                   "cannot be read)",
                   "an object of kind 250: ");
        game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_level_damaged_{}.png", look.Name())));
        expectAlertGoneOnBack();
        // The eight stones without the coin whose record is no JSON. After the save the file holds
        // the same eight, so the damaged record is gone for good.
        EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), 8) << "the rest of the level is open";
        ASSERT_TRUE(game.Levels().SaveLevel());
        EXPECT_EQ(game.Local().GetLevelStageData("1")->ObjectDataList.size(), 8u);
        const std::optional<LevelRefusal> mended = checkSaved();
        EXPECT_FALSE(mended) << mended->detail;
        game.Levels().QuitEditLevel();

        // More text than any level's stage holds.
        const std::filesystem::path folder = game.Install(level);
        std::string stage = Files::ReadText(folder / LevelFileName::kStage).value();
        // One byte more than 96 << 20, which is 100,663,296, in a member of its own behind the
        // opening brace. The rest of the record stays valid, so the size is the only thing to
        // complain of.
        stage.insert(1, fmt::format(R"("Said":"{}",)", std::string((96 << 20) + 1, 'a')));
        Files::Replace(folder / LevelFileName::kStage, stage);
        game.Levels().EditLevel("1");
        game.WaitUntil("the editor says why it cannot open it", [&] { return game.IsShown("Alert"); });
        expectSaid(
            "a file of the level with more than 96 MB of text",
            fmt::format("cannot be edited: data.qvd: JSON holds more than {} bytes of text", 96 << 20));
        // The file is not damaged but too large, and the general message for damaged levels would
        // tell the player the wrong thing.
        EXPECT_FALSE(game.ShowsText(engine::Localization::Translate("level_damaged")));
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_level_too_large_{}.png", look.Name())));
        expectAlertGoneOnBack();
        EXPECT_FALSE(game.Levels().GetLevelHandler());
    });
    engine::Localization::SetLanguage("en");
}

TEST(LevelsFromBefore, OnesOwnLevelThatTheReaderRefusesSaysWhatToMendInEachFormAndLanguage) {
    constexpr int kMireKing = 641;
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        LevelDriver game(app::Options{.form = look.form});
        const int most = LevelLimits::OfTheGame().limitCounts.ValueOr(kMireKing);
        // ValueOr may give a default for a kind without a limit, and the loop would then place too
        // few bosses to be refused.
        ASSERT_GT(most, 0);
        HandMadeLevel level;
        // The loop includes the limit itself, so there is one boss too many. They stand on one
        // spot, but their number is what the message has to name.
        for (int boss = 0; boss <= most; ++boss) level.Place(kMireKing, {12.5f, 8.5f});
        game.Install(level);
        game.Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
        game.WaitUntil("the game says why it cannot play it", [&] { return game.IsShown("Alert"); });
        EXPECT_FALSE(game.Levels().CurrentTrick || game.Levels().GetLevelHandler());
        const std::string said = game.Find("Alert")->GetComponent<Alert>()->Message->GetText();
        // Not "cannot be opened": the editor opens it, and can mend it.
        if (look.language == "en")
            EXPECT_THAT(said, testing::HasSubstr(
                                  fmt::format("cannot be played as it is (more than {} objects of ", most)));
        else
            EXPECT_TRUE(IsWhollyChinese(said)) << said;
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_own_level_refused_{}.png", look.Name())));
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("Alert"));
        game.Levels().EditLevel("1");
        // The same level that cannot be played opens here, which is what the message relies on
        // when it tells the player what to mend.
        game.WaitUntil("the editor opens it", [&] { return game.Levels().GetLevelHandler() != nullptr; });
    });
    engine::Localization::SetLanguage("en");
}

TEST(LevelsFromBefore, AnotherPlayersLevelThatTheReaderRefusesSaysWhatIsOverInEachFormAndLanguage) {
    constexpr int kMireKing = 641;
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        LevelDriver game(app::Options{.form = look.form});
        const int most = LevelLimits::OfTheGame().limitCounts.ValueOr(kMireKing);
        HandMadeLevel level;
        for (int boss = 0; boss <= most; ++boss) level.Place(kMireKing, {12.5f, 8.5f});
        auto& remote = *game.Levels().GetHandler<RemoteLevelHandler>(LevelType::Remote);
        // The level is written straight into the folder of the other player's level.
        // SaveRemoteLevel would have checked it on arrival, and the refusal has to come from the
        // attempt to play it.
        level.WriteTo(remote.GetLevelDirectoryPath("7"));
        game.Levels().PlayLevel(LevelType::Remote, "7", Make<LevelPlayLocalTrick>());
        game.WaitUntil("the game says why it cannot play it", [&] { return game.IsShown("Alert"); });
        EXPECT_FALSE(game.Levels().CurrentTrick || game.Levels().GetLevelHandler());
        const std::string said = game.Find("Alert")->GetComponent<Alert>()->Message->GetText();
        // The same fault is worded differently from that of one's own level: another's cannot be
        // mended by the player, so the message says that it cannot be opened and adds the reason.
        if (look.language == "en")
            EXPECT_THAT(said,
                        testing::HasSubstr(fmt::format("This level cannot be opened: it is larger than the "
                                                       "editor allows. The reason: more than {} objects of ",
                                                       most)));
        else
            EXPECT_TRUE(IsWhollyChinese(said)) << said;
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_other_level_refused_{}.png", look.Name())));
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("Alert"));
    });
    engine::Localization::SetLanguage("en");
}

} // namespace
} // namespace Script
