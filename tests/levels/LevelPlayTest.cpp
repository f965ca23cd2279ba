#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/triggers/TextBlocks.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/player/PlayerAnimation.h"
#include "physics/player/PlayerController.h"
#include "screens/revive/ReviveModule.h"
#include "shell/ui/PromptRotation.h"
#include "support/Allocations.h"
#include "support/LevelGame.h"
#include "support/ListedObjects.h"

namespace Script {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LevelPlay = LevelGame;
constexpr float kSpeed = 10;

/// How far the music is ahead of the runner, in seconds, on a track that loops.
float MusicLead(float musicStart = 0) {
    const float runner = (LevelDriver::Runner().GetPosition().x - 0.5f) / kSpeed + musicStart;
    return std::remainder(LevelDriver::Music().GetCurrentAudioTime() - runner,
                          LevelDriver::Music().GetLoadedAudioLength());
}

TEST_F(LevelPlay, ADeathRestartsTheRunAndAJumpPassesJustBeyondTheLastColumn) {
    std::optional<LevelPassInfo> pass;
    float passedAt = 0;
    Levels().LevelPassEvent += [&](const LevelPassInfo& info) {
        pass = info;
        passedAt = Runner().GetPosition().x;
    };
    Play(HandMadeLevel{.length = 30}.Put(kCoin, 8, 2).Put(kSpikes, 20, 2));
    EXPECT_TRUE(Music().IsPlaying());
    Await(Levels().LevelFailEvent);
    EXPECT_FALSE(Music().IsPlaying());

    // The own level runs again after a pass, and that run is the first attempt of a new count.
    for (const int attempts : {2, 1}) {
        pass.reset();
        Await(Levels().LevelStartEvent);
        WaitUntil("the spikes are near", [] { return Runner().GetPosition().x > 17.6f; });
        Press(engine::Key::Space);
        WaitUntil("the level is passed", [&] { return pass.has_value(); });
        EXPECT_THAT(passedAt, testing::AllOf(testing::Gt(31), testing::Lt(31.1f)));
        EXPECT_EQ(pass->AttemptCount, attempts);
        EXPECT_EQ(pass->GetTotalRewardCount, 1);
    }
}

TEST_F(LevelPlay, RunnerAndMusicStayTogetherForThreeMinutes) {
    for (const int frameRate : {30, 60}) {
        SetFrameRate(frameRate);
        Play({.length = 2900});
        float worst = 0;
        for (int frame = 0; frame < 180 * frameRate; ++frame, Frames())
            worst = std::max(worst, std::abs(MusicLead()));
        EXPECT_LE(worst, 0.017f) << frameRate;
        Levels().QuitLevel();
    }
}

TEST_F(LevelPlay, APauseFreezesRunnerAndMusicUntilTheCountdownEnds) {
    Play({.length = 200, .start = {20, 2}, .musicStart = 3});
    Run(1);
    Levels().PauseLevel();
    const float x = Runner().GetPosition().x;
    Levels().ResumeLevel(3, true);
    Levels().ResumeLevel(true);
    Run(2.9);
    EXPECT_EQ(Runner().GetPosition().x, x);
    Run(1);
    EXPECT_GT(Runner().GetPosition().x, x + 8);
    EXPECT_NEAR(MusicLead(3), 0, 0.017f);

    Levels().PauseLevel();
    Levels().ResumeLevel(3, true);
    Levels().QuitLevel();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(LevelPlay, FiveDeathsWithoutInputPauseTheLevel) {
    int deaths = 0;
    Levels().LevelFailEvent += [&] { ++deaths; };
    Play(HandMadeLevel().Put(kSpikes, 5, 2));
    Await(Levels().LevelPauseEvent, 60);
    EXPECT_EQ(deaths, 5);
}

TEST_F(LevelPlay, AJumpHeldThroughDeathsIsNoSignThatThePlayerHasGone) {
    int deaths = 0, pauses = 0;
    Levels().LevelFailEvent += [&] { ++deaths; };
    Levels().LevelPauseEvent += [&] { ++pauses; };
    HandMadeLevel level;
    for (int row = 2; row < 12; ++row) level.Put(kSpikes, 5, row);
    Play(level);
    // Pressed once and never let go, as a finger kept on the jump button.
    Runner().Jump();
    WaitUntil("six deaths or a pause", [&] { return deaths >= 6 || pauses > 0; }, 60);
    EXPECT_EQ(pauses, 0) << "after " << deaths << " deaths";

    Runner().JumpEnd();
    deaths = 0;
    Await(Levels().LevelPauseEvent, 60);
    EXPECT_EQ(deaths, 5) << "once the button is let go, five deaths still pause the level";
}

TEST_F(LevelPlay, ObjectsArriveThreeHundredToAFrameAndMissingMusicStallsNothing) {
    HandMadeLevel level{.musicMd5 = "../../missing"};
    for (int i = 0; i < 650; ++i) level.Put(kStone, i / 10, 10 + i % 10);
    Install(level);
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    List<int> counts;
    WaitUntil("the level has started", [&] {
        if (const int count = ObjectManager::GetInstance()->GetEditObjectCount(); !counts.Contains(count))
            counts.push_back(count);
        return Levels().IsLevelStarted;
    });
    EXPECT_THAT(counts, ElementsAre(0, 300, 600, 650));

    // The next level waits for these to go.
    Levels().QuitLevel();
    Play(HandMadeLevel().Put(kStone, 5, 9));
    EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), 1);
}

/// A group of a box of stones, `side` cells a side, with its lower left cell at (left, 2), on the stage's
/// lowest row.
void PlaceBoxOfStones(HandMadeLevel& level, int left, int side) {
    engine::Json::Array members;
    for (int column = left; column < left + side; ++column)
        for (int row = 2; row <= side + 1; ++row) {
            const engine::Json place = engine::Json::Members{{"x", column + 0.5f}, {"y", row + 0.5f}};
            const std::string record =
                engine::Json(engine::Json::Members{{"SrcId", LevelDriver::kStone}, {"Position", place}})
                    .Dump();
            members.emplace_back(engine::Json::Members{{"Item1", LevelDriver::kStone}, {"Item2", record}});
        }
    level.Place(GroupBlockData::kSrcId, Vec2(left + side / 2, 2 + side / 2),
                engine::Json(engine::Json::Members{{"BlockGroupData", engine::Json(members).Dump()}}).Dump());
}

/// The objects that have been made, in a group or not.
std::ptrdiff_t MadeObjects() {
    return std::ranges::distance(GameApplication::Current().ObjectHolder()->GetAllObjects());
}

/// Starts the load, and waits until the local level's objects have all been made: the most made in a frame.
std::ptrdiff_t MostMadeInAFrame(LevelDriver& game, const std::function<void()>& start) {
    const auto loaded = std::make_shared<bool>();
    const Action<> listener = [loaded] { *loaded = true; };
    LevelDriver::Local().LevelObjectLoadedEvent += listener;
    start();
    std::ptrdiff_t before = MadeObjects(), most = 0;
    game.WaitUntil("the level has loaded", [&] {
        most = std::max(most, MadeObjects() - before);
        before = MadeObjects();
        return *loaded;
    });
    LevelDriver::Local().LevelObjectLoadedEvent -= listener;
    return most;
}

TEST_F(LevelPlay, AGroupsMembersCountAmongTheThreeHundredObjectsOfALoadingFrame) {
    // Four groups of a box of 20 x 20 stones each, and a few stones alone: each group is more than a frame's
    // share, and all of them together are many frames' worth.
    constexpr int kGroups = 4, kSide = 20, kAlone = 30;
    HandMadeLevel level{.length = 200};
    for (int group = 0; group < kGroups; ++group) PlaceBoxOfStones(level, 10 + group * (kSide + 5), kSide);
    for (int i = 0; i < kAlone; ++i) level.Put(kStone, 150 + i, 2);
    Install(level);

    // The editor opens a level through the same loading as a play.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"played", [] { Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>()); }},
        {"opened in the editor", [] { Levels().EditLevel("1"); }}};
    for (const auto& [way, start] : ways) {
        SCOPED_TRACE(way);
        EXPECT_LE(MostMadeInAFrame(*this, start), LevelHandlerBase::AsyncLoadCount);
        EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), kGroups + kAlone);
        EXPECT_EQ(ObjectManager::GetInstance()->GetCurrentObjectCountById(kStone),
                  kGroups * kSide * kSide + kAlone);
        if (Levels().CurrentTrick) {
            WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
            Levels().QuitLevel();
        }
    }
}

TEST_F(LevelPlay, ALoadingFrameReadsNoMoreRecordsThanItsShareOfObjectsWhateverTheirTexts) {
    // Composite blocks that each hold a long text of pieces, all of which would fit in one frame's count of
    // objects. Their piece is none that the game reads, so it builds none.
    constexpr int kComposite = 720, kTexts = 30;
    const std::string words(64 << 10, 'w');
    const std::string pieces = engine::Json(engine::Json::Array{engine::Json(words)}).Dump();
    HandMadeLevel level{.length = kTexts + 20};
    for (int i = 0; i < kTexts; ++i)
        level.Place(kComposite, Vec2(5 + i, 4.5f),
                    engine::Json(engine::Json::Members{{"json", pieces}}).Dump());
    Install(level);
    const std::ptrdiff_t most = MostMadeInAFrame(
        *this, [] { Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>()); });
    EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), kTexts);
    // A frame's records together, beside the one that goes past its share.
    const std::size_t recordBytes = words.size() + 100;
    EXPECT_LE(static_cast<std::size_t>(most - 1) * recordBytes,
              LevelHandlerBase::AsyncLoadCount * LevelHandlerBase::RecordBytesOfAnObject);
    WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
    Levels().QuitLevel();
}

TEST_F(LevelPlay, ALoadGivenUpWhileAGroupIsMadeLeavesNoneOfItsMembers) {
    HandMadeLevel level{.length = 60};
    PlaceBoxOfStones(level, 10, 20);
    Install(level);
    const std::ptrdiff_t before = MadeObjects();
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    WaitUntil("the group's members are being made", [&] { return MadeObjects() > before; });
    ASSERT_FALSE(Levels().GetLevelHandler()->HasLoaded);
    Press(engine::Key::Escape);
    Frames(3);
    EXPECT_EQ(MadeObjects(), before);
}

TEST_F(LevelPlay, APlayLetsGoOfTheRecordsThatItsObjectsAreMadeOf) {
    HandMadeLevel level{.length = 60};
    PlaceBoxOfStones(level, 10, 20);
    for (int i = 0; i < 400; ++i) level.Put(kStone, 35 + i / 16, 2 + i % 16);
    Install(level);
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
    EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), 401);
    EXPECT_EQ(Local().GetLevelStageData()->ObjectDataList.Count(), 0);
    const auto groups = ObjectManager::GetInstance()->GetObjectList<GroupBlock>();
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_EQ(groups.Values().front()->Members().Count(), 400);
    EXPECT_THAT(groups.Values().front()->Record<GroupBlockData>().BlockGroupData, IsEmpty());
}

TEST_F(LevelPlay, TextsMadeForAPlayLeaveTheMarksOfTheirPlacesToTheEditor) {
    constexpr int kText = 90, kBackText = 91;
    HandMadeLevel level{.length = 30};
    for (int column = 5; column < 15; ++column) level.Put(column % 2 ? kText : kBackText, column, 4);
    Install(level);
    const auto marked = [] {
        int count = 0;
        const auto texts = ObjectManager::GetInstance()->GetObjectList<TextBlock>();
        for (const Ptr<TextBlock>& text : texts.Values())
            count += text->GetContent()->Find("handle_icon") ? 1 : 0;
        return count;
    };
    Levels().EditLevel("1");
    Await(Levels().LevelEditInitedEvent);
    EXPECT_EQ(marked(), 10);
    Levels().PlayEditLevel(true);
    Run(0.5);
    Levels().PlayEditLevel(false);
    Run(0.5);
    EXPECT_EQ(marked(), 10) << "the editor's own run keeps them";
    Levels().QuitEditLevel();

    Play(level);
    EXPECT_EQ(ObjectManager::GetInstance()->GetObjectList<TextBlock>().Count(), 10);
    EXPECT_EQ(marked(), 0);
}

TEST_F(LevelPlay, APlaysTextsHoldWhatTheyShowWhileTheEditorKeepsAndSavesThemWhole) {
    // Words as wide as the panel writes them on several lines, which a block keeps when it goes to one
    // line, and larger letters than the panel lets a player choose: each shows as much as the panel would
    // have kept, on one line or on several. Of letters of one byte and of three, so that characters and
    // bytes differ, a Chinese one as wide as two others.
    const auto repeated = [](int times) {
        std::string words;
        for (int i = 0; i < times; ++i) words += "月aa";
        return words;
    };
    const std::string whole = repeated(TextBlockData::kLinesWidth / 4);
    const std::string onOneLine = repeated(TextBlockData::kLineWidth / 4), onLines = whole;
    HandMadeLevel level{.length = 30};
    // A text, one behind everything and one that shows while the runner is in its area, on several lines.
    for (const int source : {90, 91, 92})
        level.Place(source, Vec2(source - 80, 4.5f),
                    fmt::format(R"({{"BlockText": "{}", "FontSize": 1000}})", whole));
    Install(level);
    const auto texts = [&](bool heldOnce = false) {
        List<std::string> found;
        const auto blocks = ObjectManager::GetInstance()->GetObjectList<TextBlock>();
        for (const Ptr<TextBlock>& text : blocks.Values()) {
            found.push_back(text->Record<TextBlockData>().BlockText);
            const bool lines = text->GetSrcId() == 92;
            const auto shown = text->GetContent()->GetComponentInChildren<engine::TextRenderer>();
            EXPECT_EQ(shown->GetText(), lines ? onLines : onOneLine);
            // A play's words are held by the record alone; the editor's renderer shows a part of them.
            EXPECT_EQ(shown->GetText().data() == text->Record<TextBlockData>().BlockText.data(), heldOnce);
            EXPECT_FLOAT_EQ(shown->Size() / text->Record<TextBlockData>().LargestFontSize(), 0.0125f);
        }
        return found;
    };
    const List<std::string> allWhole(3, whole);

    Levels().EditLevel("1");
    Await(Levels().LevelEditInitedEvent);
    EXPECT_EQ(texts(), allWhole);
    Levels().PlayEditLevel(true);
    Run(0.5);
    EXPECT_EQ(texts(), allWhole) << "the editor's own run goes back to the editor";
    Levels().PlayEditLevel(false);
    Run(0.5);
    ASSERT_TRUE(Levels().SaveLevel());
    Levels().QuitEditLevel();
    const Ptr<LevelStageData> saved = Local().GetLevelStageData("1");
    ASSERT_EQ(saved->ObjectDataList.Count(), 3);
    for (const ObjectSaveData& record : saved->ObjectDataList)
        EXPECT_EQ(engine::Json::Parse(record.ObjectData)["BlockText"].AsString(), whole);

    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
    const List<std::string> played = texts(true);
    EXPECT_EQ(std::ranges::count(played, onOneLine), 2);
    EXPECT_EQ(std::ranges::count(played, onLines), 1);
}

TEST_F(LevelPlay, ARunPastManyLongTextsHoldsTheLayoutsOfThoseNearTheViewOnly) {
    // Each different and nearly as long as a text shows, a column of them after another along the level.
    constexpr int kTexts = 2500, kHigh = 25, kApart = 1;
    HandMadeLevel level{.length = kTexts / kHigh * kApart + 20};
    for (int i = 0; i < kTexts; ++i)
        level.Place(90, Vec2(12 + i / kHigh * kApart, 2.5f + i % kHigh),
                    fmt::format(R"({{"BlockText": "{:04} reeds by the water 芦苇 rushes in the wind", )"
                                R"("FontSize": 8, "SingleLine": false}})",
                                i));
    Play(level);
    const auto blocks = ObjectManager::GetInstance()->GetObjectList<TextBlock>();
    ASSERT_EQ(blocks.Count(), kTexts);
    std::size_t glyphs = 0;
    const auto renderers = [&] {
        List<Ref<engine::TextRenderer>> found;
        for (const Ptr<TextBlock>& text : blocks.Values())
            found.push_back(text->GetContent()->GetComponentInChildren<engine::TextRenderer>());
        return found;
    }();
    for (const Ref<engine::TextRenderer>& text : renderers)
        glyphs += static_cast<std::size_t>(text->GetLayout()->glyphs.Count());
    ASSERT_GT(glyphs, 2 * engine::TextRenderer::kRecentGlyphs);

    int seen = 0;
    while (Runner().GetPosition().x < static_cast<float>(kTexts / kHigh * kApart)) {
        Run(0.5);
        GetEngine().Capture();
        std::size_t inView = 0;
        for (const Ref<engine::TextRenderer>& text : renderers)
            if (text->IsVisible()) {
                inView += static_cast<std::size_t>(text->GetLayout()->glyphs.Count());
                ++seen;
            }
        ASSERT_LE(engine::TextRenderer::GlyphsLaidOut(), engine::TextRenderer::kRecentGlyphs + inView)
            << Runner().GetPosition().x;
    }
    EXPECT_GT(seen, kTexts);
}

TEST_F(LevelPlay, TheGridTakesALargeLevelsObjectsAShareAFrame) {
    HandMadeLevel level{.length = 1000};
    for (int i = 0; i < 25'000; ++i) level.Put(kStone, 10 + i / 25, 2 + i % 25);
    Install(level);
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    // The objects that hold their cells on the grid.
    const auto located = [] { return GameApplication::Current().ObjectHolder()->GetGridObjectCount(); };
    int before = located(), most = 0;
    WaitUntil("the level has loaded", [&] {
        const int now = located();
        most = std::max(most, now - before);
        before = now;
        return Local().HasLoaded;
    });
    EXPECT_LE(most, static_cast<int>(ObjectHolder::LocatedPerFrame));
    EXPECT_GE(located(), 25'000);
}

/// The allocations from the end of the last loading frame, once every object is on the grid, to the frame in
/// which the run starts, for a level of that many stones in 25 rows from the tenth column.
std::ptrdiff_t AllocationsOfTheStart(LevelGame& game, int stones) {
    HandMadeLevel level{.length = 20 + stones / 25};
    for (int i = 0; i < stones; ++i) level.Put(LevelDriver::kStone, 10 + i / 25, 2 + i % 25);
    game.Install(level);
    std::size_t loaded = 0;
    const Action<> noteLoaded = [&] { loaded = engine::test::AllocationCount(); };
    LevelDriver::Local().LevelObjectLoadedEvent += noteLoaded;
    LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
    const std::size_t started = engine::test::AllocationCount();
    LevelDriver::Local().LevelObjectLoadedEvent -= noteLoaded;
    LevelDriver::Levels().QuitLevel();
    game.WaitUntil("the level has gone", [] { return !ObjectManager::GetInstance()->IsAsyncDeleting(); });
    return static_cast<std::ptrdiff_t>(started - loaded);
}

TEST_F(LevelPlay, TheStartAfterTheLastLoadingFrameDoesNothingForEachObject) {
    if (!engine::test::AllocationsAreCounted())
        GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    // What the start asks of the objects is kept as they come, and not found by looking at each of them.
    const std::ptrdiff_t few = AllocationsOfTheStart(*this, 1'000),
                         many = AllocationsOfTheStart(*this, 11'000);
    EXPECT_LT(many - few, 1'000) << few << " for 1,000 stones, " << many << " for 11,000";
}

TEST_F(LevelPlay, EveryKindsListFollowsAPlayFromItsLoadingToItsClearing) {
    constexpr int kTurret = 620, kBurr = 202;
    HandMadeLevel level{.length = 80};
    for (int i = 0; i < 40; ++i) level.Put(kStone, 50 + i / 4, 2 + i % 4);
    PlaceBoxOfStones(level, 20, 5);
    level.Place(kTurret, {24, 8}, R"({"cannonballId": 202})");
    Play(level);
    EXPECT_EQ(ListsAgainstAWalk(), "") << "started";
    WaitUntil("a burr is launched",
              [] { return ObjectManager::GetInstance()->GetCurrentObjectCountById(kBurr) > 0; });
    EXPECT_EQ(ListsAgainstAWalk(), "") << "a turret's launch";
    Levels().ReplayLevel();
    Frames(2);
    EXPECT_EQ(ListsAgainstAWalk(), "") << "replayed";
    Levels().QuitLevel();
    WaitUntil("the level has gone", [] { return !ObjectManager::GetInstance()->IsAsyncDeleting(); });
    EXPECT_EQ(ListsAgainstAWalk(), "") << "cleared a few objects a frame";
    EXPECT_TRUE(ObjectManager::GetInstance()->GetObjectListByType(ObjectType::Turret).empty());
}

TEST_F(LevelPlay, ALevelCannotNameASpeedThatDoesNotExist) {
    Play({});
    Levels().SetCurrentSpeedLevel(999);
    EXPECT_EQ(Levels().GetCurrentLevelPlayerSpeed(), 7);
}

TEST_F(LevelPlay, AReviveCostsAPointAndGoesOnFromTheCheckPoint) {
    ReviveModule& revives = RequireModule<ReviveModule>();
    revives.SetRevivePoint(1);
    Play(HandMadeLevel().Place(kCheckPoint, {15.5f, 3}).Put(kSpikes, 30, 2));
    EXPECT_FALSE(Levels().ReviveLevel(-1));
    Await(Levels().LevelFailEvent);
    revives.Revive();
    EXPECT_EQ(revives.GetRevivePoint(), 0);
    EXPECT_EQ(Runner().GetPosition().x, 15.5f);

    Run(2.5);
    EXPECT_NEAR(MusicLead(), 0, 0.1f);
    Await(Levels().LevelFailEvent);
    EXPECT_FALSE(Levels().ReviveLevel(-1));
}

TEST_F(LevelPlay, TheProofRunPassesFromTheStartAndFromEachCheckPoint) {
    const int points = RequireModule<ReviveModule>().GetRevivePoint();
    List<float> revivedAt;
    List<int> attempts;
    Levels().LevelAfterReviveEvent += [&] { revivedAt.push_back(Runner().GetPosition().x); };
    Levels().LevelPassEvent += [&](const LevelPassInfo& info) { attempts.push_back(info.AttemptCount); };
    Play(HandMadeLevel{.length = 30}
             .Place(kCheckPoint, {20.5f, 3})
             .Place(kCheckPoint, {10.5f, 3})
             .Put(kMoonstone, 5, 2),
         Make<LevelPlayUploadTrick>());
    Await(Levels().LevelCanBeUploadedEvent, 40);
    EXPECT_THAT(revivedAt, ElementsAre(10.5f, 20.5f));
    // The runs from the checkpoints finish the first attempt.
    EXPECT_THAT(attempts, ElementsAre(1, 1, 1));
    EXPECT_TRUE(Local().GetLevelEditData("1")->CanBeUpload);
    EXPECT_EQ(RequireModule<ReviveModule>().GetRevivePoint(), points);
}

/// Reads a template of a server's package whose nodes each name a new value of that field, as "tag".
void LoadHoard(const char* field, int nodes) {
    engine::Json::Array children;
    for (int i = 0; i < nodes; ++i)
        children.emplace_back(engine::Json::Members{{field, fmt::format("hoard {}", i)}});
    const std::string hoard = engine::Json(engine::Json::Members{{"children", std::move(children)}}).Dump();
    engine::Bundle::FromEntries(
        {{std::string(engine::Bundle::kTemplateKind), "hoard", engine::Bytes(hoard.begin(), hoard.end())}})
        ->LoadTemplate("hoard");
}

TEST_F(LevelPlay, APackageOfMoreTagsThanThereIsRoomForIsRefusedAndALevelStillHoldsItsCheckPointAndItsEnd) {
    // A template from a server's package, before the player has played a level, naming more tags than
    // there is room for: refused, and every place that was left is taken, for the rest of the process.
    EXPECT_THAT([] { LoadHoard("tag", 300); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("there is no room for the tag")));

    // The checkpoint keeps its tag, rather than being dropped as the level is built, and the runner takes it.
    int checkPoints = 0;
    bool passed = false;
    Levels().LevelPassEvent += [&](const LevelPassInfo&) { passed = true; };
    Play(HandMadeLevel{.length = 20}.Place(kCheckPoint, {10.5f, 3}));
    PlayerController::Instance()->onRevivePointTriggered += [&] { ++checkPoints; };
    WaitUntil("the level is passed", [&] { return passed; });
    EXPECT_EQ(checkPoints, 1);
}

TEST_F(LevelPlay, APackageOfMoreLayersThanThereIsRoomForIsRefusedAndALevelStillBuildsEachKindAndPlays) {
    // The same for layers, of which there are far fewer: some of the game's own are named only as a level
    // builds the first of a kind that uses them.
    EXPECT_THAT([] { LoadHoard("layer", 40); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("no room for the layer")));

    // A platform, a rope and a turret, high above the run, are built rather than dropped; the stone holds
    // the runner until it jumps, the ground bears it, and it takes the checkpoint and the end.
    constexpr int kPlatform = 41, kRope = 48, kTurret = 620;
    bool passed = false;
    int checkPoints = 0;
    Levels().LevelPassEvent += [&](const LevelPassInfo&) { passed = true; };
    Play(HandMadeLevel{.length = 20}
             .Put(kStone, 3, 2)
             .Place(kCheckPoint, {12.5f, 3})
             .Put(kPlatform, 6, 14)
             .Put(kRope, 10, 14)
             .Put(kTurret, 16, 16));
    for (const int kind : {kStone, kCheckPoint, kPlatform, kRope, kTurret})
        EXPECT_EQ(ObjectManager::GetInstance()->GetCurrentObjectCountById(kind), 1) << kind;
    PlayerController::Instance()->onRevivePointTriggered += [&] { ++checkPoints; };
    Run(0.3);
    EXPECT_LT(Runner().GetPosition().x, 3) << "the stone holds the runner";
    Press(engine::Key::Space);
    WaitUntil("the level is passed", [&] { return passed; });
    EXPECT_EQ(checkPoints, 1);
}

TEST_F(LevelPlay, ARunnerThatAWallHoldsStandsUntilItIsFreeToRunOn) {
    const auto pose = [] { return engine::Singleton<PlayerAnimation>().GetCurrentState(); };
    Play(HandMadeLevel{.length = 20}.Put(kStone, 3, 2));
    Run(0.3);
    EXPECT_EQ(pose(), AnimationStateDefine::Idle) << "a stride would reach into the wall";
    Press(engine::Key::Space);
    WaitUntil("the runner is past the wall",
              [] { return Runner().GetPosition().x > 4.5f && Runner().IsOnGround(); });
    EXPECT_NE(pose(), AnimationStateDefine::Idle);
}

TEST_F(LevelPlay, TheProofsBannerHidesThePlayBehindIt) {
    Install(HandMadeLevel{.length = 20});
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayUploadTrick>());
    Run(1);
    ASSERT_TRUE(IsShown("Banner"));
    EXPECT_EQ(Find("Banner")->GetComponent<engine::Image>()->GetColor().a, 1);
}

TEST_F(LevelPlay, TheProofsBannerGivesWayToTheCardOfThePassedLevel) {
    Install(HandMadeLevel{.length = 8});
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayUploadTrick>());
    WaitFor("Banner");
    // A start sooner than the banner's time, so that the level is passed while it still shows.
    Levels().SetLevelStartDelay(0.1f, true);
    WaitFor("CheckpointCompetePanel");
    EXPECT_FALSE(IsShown("Banner"));
}

/// Every frame drawn, as in a window, with a level of ground, coins and spikes.
class DrawnLevelPlay : public testing::Test, public LevelDriver {
public:
    using LevelDriver::Run;

    DrawnLevelPlay() : LevelDriver(app::Options{.drawsHeadless = true}) {
        HandMadeLevel level{.length = 40};
        for (int column = 0; column < 40; ++column) level.Put(kStone, column, 6);
        for (int column = 6; column < 30; column += 6)
            level.Put(kCoin, column, 3).Put(kSpikes, column + 2, 2);
        Install(level);
        Levels().LevelPlayInitedEvent += _noteLoaded;
    }
    ~DrawnLevelPlay() override { Levels().LevelPlayInitedEvent -= _noteLoaded; }

    void StartLevel() { Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>()); }
    /// Whether the level's objects and music are loaded.
    bool HasLoaded() const { return _loaded; }

private:
    bool _loaded = false;
    Action<> _noteLoaded = [this] { _loaded = true; };
};

TEST_F(DrawnLevelPlay, TheLevelsFirstFrameOnlyHandsOverPicturesDecodedBehindTheLoadingScreen) {
    StartLevel();
    int covered = 0, decoded = -1;
    bool countedBehind = false;
    WaitUntil("the level shows", [&] {
        if (!HasLoaded()) return false;
        countedBehind |= PromptRotation::IsShow() && IsShown("Ready");
        if (PromptRotation::IsShow()) return ++covered, false;
        decoded = engine::Graphics::PicturesDecoded();
        return true;
    });
    EXPECT_EQ(decoded, 0) << "decoded as the level's first frame drew them";
    EXPECT_GT(covered, 0) << "the loading screen waited for no picture";
    EXPECT_FALSE(countedBehind) << "the count began behind the loading screen";
    // The count runs in full from there, its words with it.
    const float shown = engine::Time::Now();
    float started = 0, countGone = 0;
    bool counting = false;
    WaitUntil("the level has started and its count has gone", [&] {
        if (IsShown("Go")) counting = true;
        if (counting && !countGone && !IsShown("Go")) countGone = engine::Time::Now();
        if (!started && Levels().IsLevelStarted) started = engine::Time::Now();
        return started && countGone;
    });
    EXPECT_NEAR(started - shown, Levels().GetLevelStartDelay(), 0.05f);
    EXPECT_NEAR(countGone, started, 0.05f);
}

TEST_F(DrawnLevelPlay, BackWhileTheLoadingScreenWaitsForPicturesLeavesTheLevel) {
    StartLevel();
    WaitUntil("the level has loaded", [this] { return HasLoaded(); });
    ASSERT_TRUE(PromptRotation::IsShow());
    Press(engine::Key::Escape);
    Run(3);
    EXPECT_FALSE(PromptRotation::IsShow());
    EXPECT_FALSE(Levels().IsLevelStarted) << "a level left while it loaded started after all";
    EXPECT_FALSE(engine::Graphics::AwaitsPictures());
}

TEST_F(DrawnLevelPlay, BackWhileTheLevelIsMadeBehindTheLoadingScreenDrawsTheSceneAgain) {
    HandMadeLevel level{.length = 60};
    for (int i = 0; i < 900; ++i) level.Put(kStone, 3 + i / 18, 2 + i % 18);
    Install(level);
    const std::ptrdiff_t before = MadeObjects();
    StartLevel();
    WaitUntil("the level's objects are being made", [&] { return MadeObjects() > before; });
    ASSERT_FALSE(HasLoaded());
    EXPECT_EQ(engine::Graphics::SceneDrawCalls(), 0) << "drawn behind the loading screen";
    Press(engine::Key::Escape);
    Frames(3);
    EXPECT_FALSE(PromptRotation::IsShow());
    EXPECT_GT(engine::Graphics::SceneDrawCalls(), 0) << "the scene of the screen left to";
}

TEST(DrawnFirstLesson, ShowsBehindTheLoadingScreenUntilItGoes) {
    GameDriver game(app::Options{.drawsHeadless = true});
    game.Click("GuestLoginBtn");
    game.WaitFor("StartGamePanel");
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Hide();
    LevelDriver::Install(HandMadeLevel{.length = 40}.Put(LevelDriver::kStone, 3, 6));
    LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    game.WaitFor("TutorialPanel");
    ASSERT_TRUE(PromptRotation::IsShow());
    EXPECT_FALSE(game.IsWithinReach("TutorialPanel/HotArea")) << "in front of the loading screen";
    // Nor does it show through: above the lantern and below the tip, the loading screen is all of one colour.
    const engine::Picture frame = game.GetEngine().Capture();
    int through = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if ((y < frame.Height() * 5 / 18 || y > frame.Height() * 13 / 18) &&
                frame.At(x, y) != frame.At(0, 0))
                ++through;
    EXPECT_EQ(through, 0) << "pixels of the level under the loading screen";
    game.WaitUntil("the loading screen goes", [] { return !PromptRotation::IsShow(); });
    EXPECT_TRUE(game.IsWithinReach("TutorialPanel/HotArea"));
}

} // namespace
} // namespace Script
