/*
 * Checks blocks whose looks players make: skins from a picture, composites of pieces, and groups
 * of other blocks. Pictures are written under one fixed name into the player's folder or a level's
 * folder, and the tests follow them through editing, saving, quitting and playing. The group tests
 * run one scenario twice, with the blocks placed alone and then as members of a group, and require
 * equal outcomes. The composite tests work in the piece editor and read its effects from the
 * block's pieces, its stored record and screenshots.
 */
#include "editor/state/EditAction.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/RewardModule.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "net/resources/SentPictures.h"
#include "objects/BuildingGame.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/logic/looks/CustomSkinBoss.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/model/EditorRenderer.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/RunningGame.h"
#include "physics/bullets/BulletComponent.h"
#include "screens/revive/ReviveModule.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/UserCustomImageData.h"
#include "shell/storage/UserCustomImageManagerData.h"
#include "shell/ui/UIModule.h"

namespace Script {
namespace {

using testing::ElementsAre, testing::SizeIs;

// The skin tests walk each source number from the first skin to the boss, twelve kinds in all.
constexpr int kFirstSkin = 700, kSkinnedBoss = 711, kComposite = 720;
// The bare name as records hold it; the paths to the file add the extension.
const std::string kPicture(32, 'a');

void StorePicture(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The file holds PNG data whatever its extension. The unusual size of 20 by 10 is what
    // ShowsPicture() recognises it by.
    engine::Files::Replace(file, engine::Picture({20, 10}, {255, 0, 0, 255}).EncodePng());
}

void StoreOwnPicture() {
    StorePicture(LocalStorageManager::GetInstance()->GetUserCustomImagePath(kPicture + ".qvt"));
}

/// As the custom model panel leaves it: the picture, and the library's item for it.
Ptr<UserCustomImageDataItem> AddOwnPictureToLibrary() {
    // The file is in place before the library has an item that refers to it.
    StoreOwnPicture();
    const auto item = Make<UserCustomImageDataItem>();
    item->id = 1;
    item->path = kPicture;
    UserCustomImageData::Read()->Add(item);
    return item;
}

bool ShowsPicture(const Ptr<EditObject>& object) {
    const auto sprite =
        object.Cast<ICustomSkinBlock>()->GetRenderer().As<engine::SpriteRenderer>()->GetSprite();
    // A block without a sprite counts as not showing the picture.
    return sprite && sprite->PixelSize() == Vec2(20, 10);
}

void OpenPanelOf(BuildingGame& game, ObjectType type, const Ptr<IPanelEditableObject>& object) {
    // Opens the panel directly, without choosing the object on the stage first.
    RequireModule<UIModule>().ShowEditPanel(type, object.Get());
    game.Run(0.5);
}

TEST(Skins, EveryKindShowsItsPictureAndASaveCopiesIt) {
    BuildingGame game;
    StoreOwnPicture();
    for (int source = kFirstSkin; source <= kSkinnedBoss; ++source) {
        // Four cells apart, so that blocks up to three wide do not touch: source 700 stands at x =
        // 4 and 711 at x = 48.
        const Ptr<EditObject> object = game.Put(source, {4 * (source - kFirstSkin) + 4, 8});
        object.Cast<ICustomSkinBlock>()->SetCustomData(kPicture, {3, 1});
        EXPECT_TRUE(ShowsPicture(object)) << source;
        // Extents are half sizes, so a picture set to three cells wide reaches 1.5 from its
        // middle.
        EXPECT_NEAR(object.Cast<ICustomSkinBlock>()->GetRenderer()->WorldBounds().extents.x, 1.5f, 0.1f)
            << source;
    }
    ASSERT_TRUE(game.Levels().SaveLevel());
    EXPECT_TRUE(engine::Files::Exists(LevelSourceHandler().GetImagePath("custom/" + kPicture + ".qvt")));
    game.StartTest();
    // Nothing is checked in these five seconds; the run itself must get through with the skins in
    // place.
    game.Run(5);
    game.StopTest();
}

TEST(Skins, APictureThatOnlyAnUnsavedEditShowsGoesWithTheEdit) {
    for (const bool saved : {true, false}) {
        BuildingGame game;
        const auto item = AddOwnPictureToLibrary();
        // The path is noted while the item is still in the library, as the file is looked for
        // after the item is gone.
        const std::string file = item->Path();
        game.Put(kFirstSkin, {4, 8}).Cast<ICustomSkinBlock>()->SetCustomData(kPicture, {3, 1});
        if (saved) ASSERT_TRUE(game.Levels().SaveLevel());
        // Taken off the palette as its page does: the block in the editor keeps it.
        game.Levels().HoldCustomImages();
        // Deleting the item must not take the file while the open level still shows it. What
        // becomes of the file is decided when the level is left.
        UserCustomImageData::Read()->DeleteResource(item->id);
        EXPECT_TRUE(engine::Files::Exists(file)) << saved;
        game.Levels().QuitEditLevel();
        game.Run(0.5);
        // The saved level still needs the picture; in the other round nothing refers to it any
        // more, so the file goes with the edit.
        EXPECT_EQ(engine::Files::Exists(file), saved);
    }
}

TEST(Skins, LeavingALevelBeforeItHasLoadedKeepsThePicturesThatItShows) {
    BuildingGame game;
    const auto item = AddOwnPictureToLibrary();
    const std::string file = item->Path();
    game.Put(kFirstSkin, {4, 8}).Cast<ICustomSkinBlock>()->SetCustomData(kPicture, {3, 1});
    ASSERT_TRUE(game.Levels().SaveLevel());
    const std::string id = game.Levels().GetCurrentLevelId();
    // The library lets go of the picture here, so from now on the saved level is the one thing
    // that keeps the file.
    UserCustomImageData::Read()->DeleteResource(item->id);
    game.Levels().QuitEditLevel();
    game.Run(0.5);

    // Away again as soon as the level's records are read, before it has finished loading.
    bool reading = false, loaded = false;
    // Kept as named actions so that the same ones can be taken off the events below. They write to
    // locals of this test and must not outlive it.
    const Action<> noteReading = [&] { reading = true; }, noteLoaded = [&] { loaded = true; };
    game.Levels().LevelEditEvent += noteReading;
    game.Levels().LevelEditInitedEvent += noteLoaded;
    game.Levels().EditLevel(id);
    game.WaitUntil("the level is being read", [&] { return reading; });
    // Makes sure that the quit below really falls between the two events; after a finished load
    // the test would prove nothing.
    ASSERT_FALSE(loaded);
    game.Levels().QuitEditLevel();
    game.Run(0.5);
    game.Levels().LevelEditEvent -= noteReading;
    game.Levels().LevelEditInitedEvent -= noteLoaded;
    // A level left halfway through loading must not be taken for one whose blocks no longer use
    // the picture.
    EXPECT_TRUE(UserCustomImageManagerData::Read()->IsUsed(item->id));
    EXPECT_TRUE(engine::Files::Exists(file));
}

TEST(Skins, AnEmptyNameShowsThePictureAgainOnlyForTheKindsThatReloadIt) {
    BuildingGame game;
    StoreOwnPicture();
    // The kinds that set their sprite again when they are given no name. A kind that starts or
    // stops doing so has to be changed here too.
    const std::set<int> reloading{701, 703, 704, 705, 708, 710};
    for (int source = kFirstSkin; source <= kSkinnedBoss; ++source) {
        const Ptr<EditObject> object = game.Put(source, {4 * (source - kFirstSkin) + 4, 8});
        const auto skinned = object.Cast<ICustomSkinBlock>();
        skinned->SetCustomData(kPicture, {3, 1});
        // With the sprite taken away, the picture can come back only through the reload that
        // follows, not be left over from SetCustomData().
        skinned->GetRenderer().As<engine::SpriteRenderer>()->SetSprite(nullptr);
        skinned->ReloadCustomSkin("");
        EXPECT_EQ(ShowsPicture(object), reloading.contains(source)) << source;
        // Given the name, all twelve kinds load it, so the difference above lies in the missing
        // name alone.
        skinned->ReloadCustomSkin(kPicture);
        EXPECT_TRUE(ShowsPicture(object)) << source;
    }
}

TEST(Skins, ABossTakesThePresetOfItsPanel) {
    BuildingGame game;
    StoreOwnPicture();
    const auto boss = game.Put<CustomSkinBoss>(kSkinnedBoss, {8, 8});
    boss->SetCustomData(kPicture, {3, 3});
    OpenPanelOf(game, ObjectType::CustomSkinBoss, boss);
    // The list has to be opened by its current entry before an option can be clicked; the loop
    // does the rest for this list and the same for the bullets.
    game.Click("BossChoice/Current");
    for (const char* control : {"BossChoice/Option1", "BulletChoice/Current", "BulletChoice/Option1"})
        game.Click(control);
    game.TypeInto("BossPresetsPanel/hpInputField", "-7");
    game.Click("BossPresetsPanel/SaveBtn");
    // The minus sign is dropped here, so -7 gives 7.
    EXPECT_EQ(boss->GetBossHp(), 7);
    EXPECT_EQ(boss->GetAnimatorData()->srcId, 641);
    // Taking over a preset's motion must leave the player's own picture on the boss.
    EXPECT_TRUE(ShowsPicture(boss));

    game.StartTest();
    // Looked up anew at each call, since bullets come and go; it is null until the first one is
    // fired.
    const auto bullet = [] {
        return BulletComponent::BulletContainer()->GetComponentInChildren<engine::SpriteRenderer>();
    };
    game.WaitUntil("it fires", [&] { return static_cast<bool>(bullet()); }, 4);
    EXPECT_EQ(bullet()->GetSprite()->AssetName(), "things/thorn");
}

using OwnLooks = RunningGame;

TEST_F(OwnLooks, APlayedLevelUsesOnlyPicturesInItsOwnFolder) {
    HandMadeLevel level;
    const auto place = [&](int source, std::string_view name, std::string_view more = "") {
        // The source number also gives the column: 700 stands at 10, 701 at 11 and the boss at 21.
        // The extra text goes into the record as it is, so it must start with its own comma.
        level.Place(source, {source - 690, 9},
                    fmt::format(R"({{"ImagePath": "{}", "ImageSize": {{"x": 1, "y": 1}}{}}})", name, more));
    };
    place(700, kPicture);
    place(701, "../outside");
    // No such picture is stored, and both indices are far beyond what a panel offers, yet the
    // level has to load and run.
    place(kSkinnedBoss, "missing", R"(, "bossPresetIdx": 99, "bulletModelIdx": 99)");
    const std::filesystem::path folder = Install(level);
    StorePicture(folder / "image/custom" / (kPicture + ".qvt"));
    // This is where "../outside" would lead from the custom folder. With a real picture waiting
    // there, a block that followed the name would show it, so its absence proves that the name was
    // refused and not merely not found.
    StorePicture(folder / "image/outside.qvt");
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    Await(Levels().LevelStartEvent);
    // Past the boss at column 21, so all three blocks have been reached.
    RunTo(25);
    EXPECT_TRUE(ShowsPicture(Thing(700)));
    EXPECT_FALSE(ShowsPicture(Thing(701)));
    EXPECT_EQ(Thing(701).Cast<ICustomSkinBlock>()->GetSkinFullName(), "");
    // Without a picture the boss shows its ordinary art.
    EXPECT_TRUE(
        Thing(kSkinnedBoss)->GetContent()->Find("Art")->GetComponent<engine::Renderer>()->IsEnabled());
}

TEST_F(OwnLooks, ALevelsPictureIsReadOnceAsideAtTheSizeThatItsBlocksAreDrawn) {
    HandMadeLevel level;
    for (const int x : {9, 11})
        level.Place(kFirstSkin, {x, 9},
                    fmt::format(R"({{"ImagePath": "{}", "ImageSize": {{"x": 1, "y": 1}}}})", kPicture));
    const std::filesystem::path folder = Install(level);
    const std::filesystem::path file = folder / "image/custom" / (kPicture + ".qvt");
    std::filesystem::create_directories(file.parent_path());
    engine::Files::Replace(file, engine::Picture({2048, 1024}, {0, 0, 255, 255}).EncodePng());
    Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    Await(Levels().LevelStartEvent);
    RunTo(25);
    List<Ptr<EditObject>> blocks;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == kFirstSkin) blocks.push_back(object);
    // Two blocks are needed before the indices below may be used.
    ASSERT_THAT(blocks, SizeIs(2));
    const auto texture = [&](int at) {
        return blocks[at]
            .Cast<ICustomSkinBlock>()
            ->GetRenderer()
            .As<engine::SpriteRenderer>()
            ->GetSprite()
            ->texture;
    };
    // Both blocks show the one picture, held no larger than the square that each stretches it over.
    EXPECT_EQ(texture(0), texture(1));
    EXPECT_LT(texture(0)->Width(), 512);
    // The file is twice as wide as high, but the blocks stretch it over one square cell, and the
    // texture is kept in that shape.
    EXPECT_EQ(texture(0)->Width(), texture(0)->Height());
    // Two blocks, one read: the second block shares the result of the first.
    EXPECT_EQ(SentPictures::Reads(LevelSourceHandler().GetImagePath("custom/" + kPicture + ".qvt")), 1);
}

TEST_F(OwnLooks, PiecesOfOneRhythmBlinkInStepAndADamagedOneIsSkipped) {
    PieceData piece{"star", {.scale = {1, 1}}, {.colorMode = ColorMode::SingleColor}};
    // Written out before the duration is changed, so this text keeps the default rhythm and the
    // last piece alone gets the new one.
    const std::string same = engine::ToJsonText(piece);
    piece.blinkComponentData.blinkDuration = 3;
    // A text inside a text: each piece is JSON of its own, held as a string in the list. The lone
    // brace cannot be parsed and stands second, so a reader that gave up there would build one
    // piece instead of three.
    const auto pieces = engine::ToJsonText(List<std::string>{same, "{", same, engine::ToJsonText(piece)});
    Play(HandMadeLevel{.mode = kFree}.Place(kComposite, {5.5f, 6.5f},
                                            engine::Json(engine::Json::Members{{"json", pieces}}).Dump()));
    // Long enough for the two rhythms to have drifted apart.
    Run(0.3);
    const auto& built = Thing(kComposite).Cast<ZemBlock>()->GetAllBlocks();
    ASSERT_THAT(built, SizeIs(3));
    // The damaged text leaves no gap in the list: 0 and 1 are the equal pieces and 2 is the one
    // with the longer duration.
    EXPECT_EQ(built[0]->renderer->colorOverride, built[1]->renderer->colorOverride);
    EXPECT_NE(built[0]->renderer->colorOverride, built[2]->renderer->colorOverride);
}

TEST_F(OwnLooks, AGroupCoversItsMembersCellsAndSkipsAnUnknownOne) {
    const auto member = [](int source, float x) {
        return engine::Json::Members{
            {"Item1", source},
            {"Item2", fmt::format(R"({{"SrcId":{},"Position":{{"x":{},"y":2.5}}}})", source, x)}};
    };
    // The middle member has a source that no block has. It lies between the other two, so the box
    // of the group is the same with or without it.
    const std::string members =
        engine::Json(engine::Json::Array{member(kStone, 10.5f), member(123456, 11.5f), member(kStone, 13.5f)})
            .Dump();
    Play(HandMadeLevel().Place(9999, {6, 7.5f},
                               engine::Json(engine::Json::Members{{"BlockGroupData", members}}).Dump()));
    const auto group = Thing(9999).Cast<GroupBlock>();
    // Members keep their offsets from the middle of their box, not their stored places. The box is
    // centred on x = (10.5 + 13.5) / 2 = 12, so they lie 1.5 to either side, and in a group at x =
    // 6 they come to 4.5 and 7.5, in cells 4 and 7.
    EXPECT_THAT(group->GetLocation(), ElementsAre(Vec2(4, 7), Vec2(7, 7)));
    ASSERT_THAT(group->Members(), SizeIs(2));
    EXPECT_EQ(Vec2(group->Members()[1]->GetContainer()->Position()), Vec2(7.5f, 7.5f));
}

TEST(Groups, ABlockASpringAndSpikesInAGroupActInATestRunAsTheyWouldAlone) {
    constexpr int kBlock = 1, kSpring = 230, kSpikes = 200;
    // Source and centre of each thing. The middle of them, x = 14.5, is where the group is placed
    // below.
    const std::pair<int, float> things[] = {{kBlock, 8.5f}, {kSpring, 14.5f}, {kSpikes, 20.5f}};
    const auto actsOf = [&](bool grouped) {
        BuildingGame game(LevelMode::Free);
        engine::Json::Array members;
        for (const auto& [source, x] : things) {
            // Put() takes the lower left cell while the members store centres, hence the half
            // cell: a centre of (8.5, 2.5) is the cell (8, 2).
            if (!grouped) game.Put(source, {x - 0.5f, 2});
            members.push_back(engine::Json::Members{
                {"Item1", source},
                {"Item2", fmt::format(R"({{"SrcId":{},"Position":{{"x":{},"y":2.5}}}})", source, x)}});
        }
        if (grouped) {
            const auto record = Make<GroupBlockData>();
            record->BlockGroupData = engine::Json(members).Dump();
            record->Position = {14.5f, 2.5f, 0};
            // The object is made straight from a record, so its location is brought up to date
            // here as a separate step.
            EditAction::UpdateLocation(ObjectManager::GetInstance()->CreateObject(9999, record));
        }
        game.StartTest();
        std::vector<float> acts;
        game.Runner().SetPosition(8.5f, 5);
        game.Run(1);
        // Rounded to a tenth, so that small differences in how the runner comes to rest do not
        // count. The block fills the height from 2 to 3, so standing on it puts the feet at 3.
        acts.push_back(std::round(game.Feet().y * 10) / 10);
        game.Runner().SetPosition(14.5f, 4);
        float peak = 0;
        for (int frame = 0; frame < 90; ++frame, game.Frames()) peak = std::max(peak, game.Feet().y);
        // The runner is let go at 4, so a peak above 5 cannot come from the fall; the spring must
        // have thrown it.
        acts.push_back(peak > 5);
        game.Runner().SetPosition(20.5f, 4);
        game.Run(1);
        acts.push_back(game.Runner().IsDead());
        game.StopTest();
        return acts;
    };
    const std::vector<float> alone = actsOf(false);
    EXPECT_THAT(alone, ElementsAre(3, 1, 1)) << "stands on the block, is thrown and is hurt";
    // The run with single blocks is checked against fixed numbers first, so two runs that fail
    // alike cannot pass as equal.
    EXPECT_EQ(actsOf(true), alone);
}

TEST(Groups, ACoinACheckPointAndAPictureInAGroupPlayReviveAndSaveAsTheyWouldAlone) {
    constexpr int kDecoration = 702;
    struct Member {
        int source;
        Vec2 center;
        std::string fields;
    };
    const std::string picture = fmt::format(R"({{"ImagePath":"{}","ImageSize":{{"x":1,"y":1}}}})", kPicture);
    // The box around them is centred on (15.5, 3), where the group stands.
    const Member members[] = {{LevelGame::kCoin, {10.5f, 2.5f}, "{}"},
                              {LevelGame::kCheckPoint, {15.5f, 3}, "{}"},
                              {kDecoration, {20.5f, 3.5f}, picture}};
    struct Outcome {
        int coins, checkPoints, rewardsGot;
        float revivedAt;
        bool pictureUsed, pictureCopied;
        // Compares all fields at once, so a field added here is checked in both runs without more
        // code.
        bool operator==(const Outcome&) const = default;
    };
    const auto outcomeOf = [&](bool grouped) {
        LevelDriver game;
        // Comes after the game is built, so the picture and its item go into the storage that this
        // game uses.
        const auto item = AddOwnPictureToLibrary();

        HandMadeLevel level{.length = 40};
        engine::Json::Array stored;
        for (const Member& member : members) {
            engine::Json record = engine::Json::Parse(member.fields);
            record.Set("SrcId", member.source);
            record.Set("Position", engine::ToJson(Vec3(member.center, 0)));
            if (!grouped) level.Place(member.source, member.center, member.fields);
            // Members are collected in both runs but used in one. Item2 holds the record as text,
            // not as a nested object.
            stored.push_back(engine::Json::Members{{"Item1", member.source}, {"Item2", record.Dump()}});
        }
        if (grouped)
            level.Place(
                GroupBlockData::kSrcId, {15.5f, 3},
                engine::Json(engine::Json::Members{{"BlockGroupData", engine::Json(stored).Dump()}}).Dump());
        // Outside the group in both runs, and past its last member at 20.5, so the runner meets
        // the coin and the checkpoint before it fails here.
        level.Put(LevelGame::kSpikes, 30, 2);

        ReviveModule& revives = RequireModule<ReviveModule>();
        revives.SetRevivePoint(1);
        game.Play(level);
        game.Await(game.Levels().LevelFailEvent);
        Outcome outcome{};
        // Read at the failure, before the revival can change the count.
        outcome.rewardsGot = RequireModule<RewardModule>().GetRewardCountWithoutSpecial();
        revives.Revive();
        // The checkpoint's column, not the middle of the group by accident alone: the single
        // checkpoint stands at 15.5 as well, and both runs must agree on it.
        outcome.revivedAt = game.Runner().GetPosition().x;
        game.Levels().QuitLevel();

        game.Levels().EditLevel("1");
        game.Await(game.Levels().LevelEditInitedEvent);
        // The level was written by hand, so its counts and its copy of the picture come from this
        // save in the editor.
        EXPECT_TRUE(game.Levels().SaveLevel());
        const Ptr<LevelInfo> info = game.Local().GetLevelInfo("1");
        outcome.coins = info->RewardCount;
        outcome.checkPoints = info->ReviveCheckPointCount;
        outcome.pictureUsed = UserCustomImageManagerData::Read()->IsUsed(item->id);
        outcome.pictureCopied =
            engine::Files::Exists(LevelSourceHandler().GetImagePath("custom/" + kPicture + ".qvt"));
        return outcome;
    };
    const Outcome alone = outcomeOf(false);
    // One coin and one checkpoint counted in the level, one reward collected, a revival at 15.5,
    // and the picture both marked as used and copied into the level.
    EXPECT_EQ(alone, (Outcome{1, 1, 1, 15.5f, true, true}));
    EXPECT_EQ(outcomeOf(true), alone);
}

/// Members as a group stores them, each at its centre in the level: the group stands at the centre of their
/// box.
struct PlacedMember {
    int source;
    Vec2 center;
    engine::Json::Members fields;
};

// The caller has to place the group at the centre of the box around the members' full sizes, or
// they end up shifted from the centres given here.
engine::Json GroupOf(std::span<const PlacedMember> members) {
    engine::Json::Array stored;
    for (const PlacedMember& member : members) {
        engine::Json record(member.fields);
        // Set after the fields are copied in, so source and position always come from the member's
        // own values.
        record.Set("SrcId", member.source);
        record.Set("Position", engine::ToJson(Vec3(member.center, 0)));
        stored.push_back(engine::Json::Members{{"Item1", member.source}, {"Item2", record.Dump()}});
    }
    // The whole list is text once more, so a member's record is JSON within JSON within JSON.
    return engine::Json::Members{{"BlockGroupData", engine::Json(stored).Dump()}};
}

constexpr int kColour = 80, kRacingPace = 86;
// Pure red and pure green, told apart from the level's own colours by exact comparison.
constexpr Color kNear{1, 0, 0, 1}, kFar{0, 1, 0, 1};

engine::Json::Members ColourOf(Color colour) {
    // With no length to fade over, the colour changes at the block itself, so the column noted for
    // it is the block's own.
    return {{"currentColor", engine::ToJson(colour)}, {"fadeOutLength", 0}};
}

TEST(Groups, AColourAndASpeedBlockInAGroupActWhereTheyStandInATestRun) {
    // Well ahead of the start, in a box centred on (24.5, 9.5): as the group's members they stand left of
    // the start and of the lone colour block.
    const PlacedMember members[] = {{kColour, {18.5f, 8.5f}, ColourOf(kFar)}, {kRacingPace, {30.5f, 10}, {}}};
    // The pace block is two cells high, so its centre is at y = 10 and the box runs from 8 to 11,
    // centred on 9.5. Relative to the group, the members are at x = -6 and x = 6, both below the
    // lone block's 12; code that sorted by those values would put them first.
    struct Outcome {
        std::vector<std::pair<Color, int>> coloursAndWhere;
        // Zero means that no change has been seen yet.
        int speedChangedAt;
        bool colourBeforeTheLoneBlockIsTheLevels;
        float speedAt20, musicTimeAt20;
        bool operator==(const Outcome&) const = default;
    };
    const auto outcomeOf = [&](bool grouped) {
        BuildingGame game;
        const auto paint = [](const Ptr<EditObject>& block, Color colour) {
            block->Record<ColorBlockData>().currentColor = colour;
            block->Record<ColorBlockData>().fadeOutLength = 0;
        };
        const auto lone = game.Put(kColour, {12, 8});
        paint(lone, kNear);
        if (grouped) {
            const auto record = Make<GroupBlockData>();
            record->BlockGroupData = GroupOf(members)["BlockGroupData"].AsString();
            record->Position = {24.5f, 9.5f, 0};
            EditAction::UpdateLocation(
                ObjectManager::GetInstance()->CreateObject(GroupBlockData::kSrcId, record));
        } else {
            paint(game.Put(kColour, {18, 8}), kFar);
            game.Put(kRacingPace, {30, 9});
        }
        Outcome outcome{};
        OpenPanelOf(game, ObjectType::ColorBlock, lone.Cast<IPanelEditableObject>());
        // Nothing changes the colour ahead of the lone block, so its panel must show the level's
        // background as the current colour. A member taken at its place within the group would
        // show kFar here.
        outcome.colourBeforeTheLoneBlockIsTheLevels =
            game.Find("currentColorShowImage")->GetComponent<engine::Image>()->GetColor() ==
            game.Levels().BackgroundColor;
        game.Press(engine::Key::Escape);
        // Column 20 lies after the colour block at 18 and before the pace block at 30, so the
        // speed must still be the starting one. A pace block taken to be at 6 would change both
        // the speed and the music time.
        game.Levels().GetLevelStartInfo(20, outcome.speedAt20, outcome.musicTimeAt20);

        const Action<Color> note = [&](Color colour) {
            // The event can carry other colours too; just the two that the blocks were given are
            // noted, with the column of the runner's feet.
            if (colour == kNear || colour == kFar)
                outcome.coloursAndWhere.emplace_back(colour, engine::FloorToInt(game.Feet().x));
        };
        game.Levels().BackgroundColorToEvent += note;
        game.StartTest();
        // Taken before the runner has moved on, as the value that a later speed is compared with.
        const float speed = game.Runner().GetHorizontalSpeed();
        game.WaitUntil("the runner is past the group", [&] {
            // Notes the first change alone; the feet's column is rounded down, so a change within
            // cell 30 gives 30.
            if (!outcome.speedChangedAt && game.Runner().GetHorizontalSpeed() != speed)
                outcome.speedChangedAt = engine::FloorToInt(game.Feet().x);
            return game.Feet().x > 34;
        });
        // The action writes to a local of this call, so it comes off the event before the call
        // returns.
        game.Levels().BackgroundColorToEvent -= note;
        game.StopTest();
        return outcome;
    };
    const Outcome alone = outcomeOf(false);
    EXPECT_EQ(alone.coloursAndWhere, (std::vector<std::pair<Color, int>>{{kNear, 12}, {kFar, 18}}));
    EXPECT_EQ(alone.speedChangedAt, 30);
    EXPECT_TRUE(alone.colourBeforeTheLoneBlockIsTheLevels);
    EXPECT_EQ(outcomeOf(true), alone);
}

TEST(Groups, AGroupedCheckPointIsProvenInItsTurnAndRevivesInTheColourOfItsPlace) {
    // A colour block stands ahead of both checkpoints; as members of the group centred on (27, 3), the
    // checkpoint and the block stand left of the lone checkpoint.
    const PlacedMember members[] = {{LevelGame::kCheckPoint, {25.5f, 3}, {}},
                                    {kColour, {28.5f, 3}, ColourOf(kFar)}};
    // The colours are a list in the order of the checkpoints' places, so the comparison covers
    // their number as well.
    struct Outcome {
        float firstProvenFrom = 0;
        std::vector<bool> revivesInTheFarColour;
        bool operator==(const Outcome&) const = default;
    };
    const auto outcomeOf = [&](bool grouped) {
        LevelDriver game;
        HandMadeLevel level{.length = 40};
        level.Place(LevelGame::kCheckPoint, {12.5f, 3});
        if (grouped) {
            // Within the group the checkpoint is at 25.5 - 27 = -1.5 and the colour block at 1.5,
            // which by those numbers would come before the lone checkpoint at 12.5.
            level.Place(GroupBlockData::kSrcId, {27, 3}, GroupOf(members).Dump());
        } else {
            for (const PlacedMember& member : members)
                level.Place(member.source, member.center, engine::Json(member.fields).Dump());
        }
        game.Play(level, Make<LevelPlayUploadTrick>());
        Outcome outcome;
        // The runner's place at the first revival tells which checkpoint was taken first.
        const Action<int> note = [&](int) { outcome.firstProvenFrom = game.Runner().GetPosition().x; };
        game.Levels().LevelReviveEvent += note;
        game.Await(game.Levels().LevelReviveEvent, 30);
        game.Levels().LevelReviveEvent -= note;

        List<Ptr<EditObject>> points;
        points.Append(
            ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ReviveCheckPoint).Values());
        // The list may give the checkpoints in another order when one is in a group, so they are
        // put in order of their places in the level.
        std::ranges::sort(points, {},
                          [](const Ptr<EditObject>& point) { return point->GetWorldPosition().x; });
        for (const auto& point : points)
            outcome.revivesInTheFarColour.push_back(
                point.Cast<ReviveCheckPoint>()->TriggeredBackgroundColor == kFar);
        return outcome;
    };
    const Outcome alone = outcomeOf(false);
    // The lone checkpoint at 12.5 is the first to be proven. Neither checkpoint takes the far
    // colour, since the block that brings it stands at 28.5, beyond both.
    EXPECT_EQ(alone, (Outcome{12.5f, {false, false}}));
    EXPECT_EQ(outcomeOf(true), alone);
}

TEST(CompositeEditor, ANewBlockWearsItsPalettePictureInTheEditorAndInATestRun) {
    BuildingGame game;
    const auto block = game.Put<ZemBlock>(kComposite, {10, 8});
    // A new block starts with a single piece, so the colours looked for below must come from that
    // one.
    ASSERT_EQ(block->GetInnerCount(), 1);
    const auto coloursShown = [&](std::string_view when) {
        const std::filesystem::path png =
            engine::test::PicturePath(fmt::format("hollowmere_new_composite_{}.png", when));
        game.SavePng(png);
        const engine::Picture shot = engine::Picture::Decode(engine::Files::Read(png).value());
        // The screen rectangle of the one cell that the block fills, so colours elsewhere on the
        // stage are not counted.
        const Vec2 from = BuildingGame::OnScreen({10, 8}), to = BuildingGame::OnScreen({11, 9});
        // The kit's mist, water and lantern, as the palette's picture of the block holds them.
        const engine::Rgba kinds[] = {
            {0xA5, 0x83, 0xFF, 255}, {0x3F, 0xD9, 0xC4, 255}, {0xFF, 0xC2, 0x47, 255}};
        int shown = 0;
        for (const engine::Rgba kind : kinds) {
            int pixels = 0;
            for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
                for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                    const engine::Rgba pixel = shot.At(x, y);
                    // Allows the three channels to differ by less than 40 together, which leaves
                    // room for blending at edges.
                    pixels +=
                        std::abs(pixel.r - kind.r) + std::abs(pixel.g - kind.g) + std::abs(pixel.b - kind.b) <
                        40;
                }
            // A kind counts from 21 pixels on, so a few stray ones do not pass for it. The result
            // is the number of kinds found, three at most.
            shown += pixels > 20;
        }
        return shown;
    };
    EXPECT_EQ(coloursShown("editor"), 3);
    game.StartTest();
    EXPECT_EQ(coloursShown("test_run"), 3);
}

TEST(CompositeEditor, ItsCanvasShowsTheBlockAloneAndItsHelpNamesOnlyWhatTheFormHas) {
    constexpr int kSpikes = 200;
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        BuildingGame game(LevelMode::Parkour, look.form);
        // Spikes on both sides of the block, well inside what its canvas takes in.
        for (const float x : {5.0f, 8.0f, 12.0f, 15.0f}) game.Put(kSpikes, {x, 8});
        OpenPanelOf(game, ObjectType::ZemBlock, game.Put<ZemBlock>(kComposite, {10, 8}));
        ASSERT_TRUE(game.IsShown("ZemBlockPanel"));
        const std::filesystem::path png =
            engine::test::PicturePath(fmt::format("hollowmere_composite_{}.png", look.Name()));
        game.SavePng(png);
        const engine::Picture shot = engine::Picture::Decode(engine::Files::Read(png).value());
        // The canvas's place is measured on the screen, because the level around it may still show
        // the same spikes.
        const Rect canvas =
            engine::RectTransform::Of(*game.Find("ZemBlockPanel/previewRawImage"))->ScreenRect();
        int red = 0, lantern = 0;
        // One pixel is left out along each side, so what shows at the canvas's border does not
        // count.
        for (int y = static_cast<int>(canvas.y) + 1; y < static_cast<int>(canvas.Max().y) - 1; ++y)
            for (int x = static_cast<int>(canvas.x) + 1; x < static_cast<int>(canvas.Max().x) - 1; ++x) {
                const engine::Rgba pixel = shot.At(x, y);
                red += pixel.r > 180 && pixel.g < 110;
                lantern += pixel.r > 230 && pixel.g > 170 && pixel.g < 215 && pixel.b < 110;
            }
        EXPECT_EQ(red, 0) << "the level's spikes stand among the pieces";
        // Without this, an empty canvas would pass the check for red.
        EXPECT_GT(lantern, 30) << "the block's own first piece";
        const auto help = game.Find("ZemBlockPanel/helpPanel")->GetComponentsInChildren<engine::Text>();
        // Checked before back() is used; an extra line of help would fail here.
        ASSERT_EQ(help.size(), 4u);
        EXPECT_EQ(help.back()->GetText(),
                  engine::Localization::Translate(look.form == engine::Form::Phone ? "piece_help_keys_touch"
                                                                                   : "piece_help_keys"));
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("ZemBlockPanel")) << "nothing changed, so Back leaves at once";
    });
    // The looks may have changed the language, which later tests share.
    engine::Localization::SetLanguage("en");
}

TEST(CompositeEditor, PiecesArePlacedPickedByShapeChangedAndSaved) {
    BuildingGame game;
    const auto block = game.Put<ZemBlock>(kComposite, {10, 8});
    OpenPanelOf(game, ObjectType::ZemBlock, block);
    const auto at = [&](Vec2 place) {
        const Rect area = engine::RectTransform::Of(*game.Find("ZemBlockPanel/editArea"))->ScreenRect();
        // The edit area is sixteen cells across with (0, 0) in the middle: (4, 8) lies a quarter
        // of the width to the right, on the upper edge.
        return area.Center() + place / 16.0f * area.Size();
    };
    const auto enter = [&](const char* row, const char* text) {
        game.TypeInto(fmt::format("inspector/{}/Field", row), text);
        game.Press(engine::Key::Return);
    };
    const auto placeOf = [&](int piece) {
        // Reads the piece by its present index, so the same number can mean another piece after
        // one has been removed.
        return block->GetAllBlocks()[piece]->blockData.transformComponentData;
    };
    game.Click("ZemBlockPanel/ring");
    game.ClickAt(at({0, 0}));
    // The ring just placed is the chosen piece, so the inspector's fields act on it without
    // another click.
    enter("Width", "4");
    enter("Height", "4");
    game.TypeInto("inspector/X/Field", "0");
    // In a text field Delete edits the text. Were it taken as the command for pieces, the ring
    // would be gone and the count below would be one.
    game.Press(engine::Key::Delete);
    game.Press(engine::Key::Return);
    game.Click("RaiseBtn");
    ASSERT_EQ(block->GetInnerCount(), 2);

    // Through the hole of the ring, which lies in front.
    game.Click("ZemBlockPanel/alignBtn");
    EXPECT_TRUE(game.ShowsText("Snap to the grid (O)"));
    // With snapping on, a drop at (3.2, 7.6) puts the piece at (3, 7).
    game.Drag(at({0, 0}), at({3.2f, 7.6f}));
    EXPECT_EQ(placeOf(0).localPosition, Vec2(3, 7));
    game.Press(engine::Key::Q);
    // Q has added a copy as piece 2, one cell to the right of the piece it was made from.
    EXPECT_EQ(placeOf(2).localPosition, Vec2(4, 7));
    // Starts on an empty place, so it draws a frame and moves nothing. The ring reaches two cells
    // each way and lies within the frame; the two pieces at height 7 do not.
    game.Drag(at({-3, -3}), at({2.4f, 3}));
    // Grips the ring at 1.7, on its rim, since a press in the middle goes through the hole; the
    // ring moves two cells down.
    game.Drag(at({1.7f, 0}), at({1.7f, -2}));
    game.ClickAt(at({4, 7}));
    game.Click("ZemBlockPanel/SaveBtn");

    // Nothing has changed since the save: Back leaves at once.
    OpenPanelOf(game, ObjectType::ZemBlock, block);
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("ZemBlockPanel"));
    EXPECT_FALSE(game.IsShown("Alert"));

    OpenPanelOf(game, ObjectType::ZemBlock, block);
    game.ClickAt(at({3, 7}));
    // The colour sheet is a layer of its own, which Back closes alone.
    game.Find("colorModeDropdown")->GetComponent<engine::Dropdown>()->SetValue(1);
    // The button for this colour is used after the mode has been set by the dropdown.
    game.Click("colorA");
    ASSERT_TRUE(game.IsShown("pickerPanel"));
    // The canvas has a backdrop of its own: nothing of the level shows through it.
    game.SavePng(engine::test::PicturePath("hollowmere_composite_sheet_desktop.png"));
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("pickerPanel"));
    ASSERT_TRUE(game.IsShown("ZemBlockPanel"));
    // With the sheet closed, Delete reaches the editor again and removes the piece chosen before
    // it was opened.
    game.Press(engine::Key::Delete);
    EXPECT_EQ(block->GetInnerCount(), 2);
    // Changed pieces are not left behind without a word, as the level editor asks too.
    game.Press(engine::Key::Escape);
    game.Frames(3);
    ASSERT_TRUE(game.IsShown("Alert/DangerBtn"));
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("setting_quit_info")));
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("Alert"));
    EXPECT_TRUE(game.IsShown("ZemBlockPanel")) << "Back on the question stays";
    // Still the changed pieces: dismissing the question has neither dropped nor saved the edit.
    EXPECT_EQ(block->GetInnerCount(), 2);
    game.Click("ZemBlockPanel/CloseBtn");
    game.Click("Alert/DangerBtn");
    EXPECT_FALSE(game.IsShown("ZemBlockPanel"));
    // Leaving through the question restores the three pieces of the last save, the deleted one
    // among them.
    ASSERT_EQ(block->GetInnerCount(), 3);
    // One step of RaiseBtn has been kept, along with the ring's size and its move down to -2.
    EXPECT_EQ(placeOf(1).zOrder, 1);
    EXPECT_EQ(placeOf(1).scale, Vec2(4, 4));
    EXPECT_NEAR(placeOf(1).localPosition.y, -2, 0.1f);
}

TEST(CompositeEditor, TheColourSheetKeepsItsColourOnOkAloneAndBackCancelsIt) {
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        BuildingGame game(LevelMode::Parkour, look.form);
        const auto block = game.Put<ZemBlock>(kComposite, {10, 8});
        OpenPanelOf(game, ObjectType::ZemBlock, block);
        const Rect area = engine::RectTransform::Of(*game.Find("ZemBlockPanel/editArea"))->ScreenRect();
        game.Click("ZemBlockPanel/ring");
        game.ClickAt(area.Center());
        ASSERT_EQ(block->GetInnerCount(), 2);
        game.Find("colorModeDropdown")->GetComponent<engine::Dropdown>()->SetValue(1);
        const auto colour = [&] {
            return block->GetAllBlocks()[1]->blockData.colorComponentData.colorA.ToHex();
        };
        // The colour before any case. The comparison below leaves out the digits after the first
        // six, so it is the red, green and blue that must match.
        const std::string white = colour();
        struct Case {
            const char* how;
            std::vector<engine::Key> keys;
            const char* button;
            bool keeps;
        };
        // OK has to be the last case: it changes the piece's colour, and the cases before it are
        // compared with the first one.
        for (const Case& way :
             {Case{"Back after the Hex field", {engine::Key::Return, engine::Key::Escape}, nullptr, false},
              Case{"Escape in the Hex field", {engine::Key::Escape}, nullptr, false},
              Case{"Cancel", {engine::Key::Return}, "PickerCancelBtn", false},
              Case{"The editor's own way back", {engine::Key::Return}, "ZemBlockPanel/CloseBtn", false},
              Case{"OK", {engine::Key::Return}, "PickerOkBtn", true}}) {
            game.Click("colorA");
            ASSERT_TRUE(game.IsShown("pickerPanel")) << way.how;
            // The same new colour is typed in each case, and what differs is the way out of the
            // sheet.
            game.TypeInto("pickerPanel/Hex", "3366CC");
            if (!way.button)
                game.SavePng(engine::test::PicturePath(
                    fmt::format("hollowmere_composite_colour_sheet_{}.png", look.Name())));
            for (const engine::Key key : way.keys) {
                // Three frames pass after each key, so the next one meets the screen as the last
                // one left it.
                game.Press(key);
                game.Frames(3);
            }
            if (way.button) game.Click(way.button);
            EXPECT_FALSE(game.IsShown("pickerPanel")) << way.how;
            EXPECT_TRUE(game.IsShown("ZemBlockPanel")) << way.how;
            // Closing the sheet must not bring up the question about unsaved pieces, though the
            // added ring has not been saved.
            EXPECT_FALSE(game.IsShown("Alert")) << way.how;
            EXPECT_EQ(colour().substr(0, 6), way.keeps ? "3366CC" : white.substr(0, 6))
                << way.how << ", " << look.Name();
        }
        // The inspector is the screen's own: Escape leaves its field with the number typed, and the next
        // asks about the unsaved pieces.
        game.TypeInto("inspector/Width/Field", "3");
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_EQ(block->GetAllBlocks()[1]->blockData.transformComponentData.scale.x, 3) << look.Name();
        EXPECT_TRUE(game.IsShown("ZemBlockPanel")) << look.Name();
        EXPECT_FALSE(game.IsShown("Alert")) << look.Name();
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_TRUE(game.IsShown("Alert/DangerBtn")) << look.Name();
    });
    engine::Localization::SetLanguage("en");
}

TEST(CompositeEditor, OnlyTheChosenPieceIsOutlined) {
    BuildingGame game;
    const auto block = game.Put<ZemBlock>(kComposite, {10, 8});
    // Of a white square, out of which the outline's colours stand.
    block->GetEditData().Cast<ZemBlockData>()->json =
        engine::ToJsonText(List<std::string>{engine::ToJsonText(PieceData{"square", {.scale = {1, 1}}})});
    // Builds the block again from its record, into which the square has just been written.
    block->Discard();
    // Opened as a player opens it, with the block chosen in the level editor and framed there.
    game.ClickCell({10, 8});
    // One chosen object exactly, so that the key below opens the panel of this block.
    ASSERT_EQ(EditAction::GetSelectObjects().Count(), 1);
    game.Press(engine::Key::R);
    game.Run(0.5);
    ASSERT_TRUE(game.IsShown("ZemBlockPanel"));
    const Rect area = engine::RectTransform::Of(*game.Find("ZemBlockPanel/editArea"))->ScreenRect();
    game.Click("ZemBlockPanel/ring");
    // Well away from the first piece at the centre, so the two areas examined below do not
    // overlap.
    game.ClickAt(area.Center() + Vec2(-4, 3) / 16.0f * area.Size());
    ASSERT_EQ(block->GetInnerCount(), 2);
    // Until the ring that answers the press has faded.
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_composite_outline.png"));

    // The stage's own picture shows sixteen cells across; a piece fills one, with a margin for its outline.
    const engine::Picture stage = game.Find("ZemBlockPanel/previewRawImage")
                                      ->GetComponent<engine::RawImage>()
                                      ->GetTexture()
                                      ->ReadBack();
    // Taken from the texture's own width, so the search does not depend on the size at which the
    // screen shows it.
    const float perCell = static_cast<float>(stage.Width()) / 16;
    const auto markedAround = [&](Vec2 place) {
        const Vec2 centre = Vec2(stage.Size()) / 2.0f + place * perCell;
        int marked = 0;
        // The searched square reaches 0.7 of a cell each way, enough for a one-cell piece and a
        // margin of 0.2 around it.
        for (int y = static_cast<int>(centre.y - 0.7f * perCell); y < centre.y + 0.7f * perCell; ++y)
            for (int x = static_cast<int>(centre.x - 0.7f * perCell); x < centre.x + 0.7f * perCell; ++x) {
                // The lantern of the outline and the water of the level editor's frame, not white or night.
                const engine::Rgba pixel = stage.At(x, y);
                const int high = std::max({pixel.r, pixel.g, pixel.b}),
                          low = std::min({pixel.r, pixel.g, pixel.b});
                // Counts bright pixels of strong colour. White has a spread of 0 and dark ones
                // stay under 150, so neither counts, while (255, 194, 71) has a spread of 184 and
                // does.
                marked += high > 150 && high - low > 80;
            }
        return marked;
    };
    EXPECT_GT(markedAround({-4, 3}), 0) << "the piece just placed";
    EXPECT_EQ(markedAround({0, 0}), 0) << "the piece that the block began with";

    game.Click("ZemBlockPanel/CloseBtn");
    game.Click("Alert/DangerBtn");
    ASSERT_FALSE(game.IsShown("ZemBlockPanel"));
    // Checked after the panel has closed, since the frame had to be absent from the canvas while
    // it was open.
    EXPECT_TRUE(block->GetContainer()->GetComponent<EditorRenderer>()->IsEnabled())
        << "the block, still chosen, is framed again in the level editor";
}

TEST(CompositeEditor, APieceIsMadeNoLargerThanTheLevelHasRoomFor) {
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        BuildingGame game(LevelMode::Parkour, look.form);
        const std::string full = engine::Localization::Translate("edit_level_full");
        // Another block's piece covers all but a hundred of the cells that a level's pieces may.
        const auto other = game.Put<ZemBlock>(kComposite, {4, 8});
        // One cell high, so its width is its number of cells. Together with the single cell of the
        // block placed next, it leaves 100 of the bound.
        const PieceData wide{ZemBlock::SymbolName(*other->GetSpriteList().front()),
                             {.scale = {static_cast<float>(LevelLimits::kPieceCells - 101), 1}}};
        other->Record<ZemBlockData>().json = engine::ToJsonText(List<std::string>{engine::ToJsonText(wide)});
        other->Discard();
        // The record was written behind the block's back: Discard() rebuilds the pieces, and this
        // call makes the change known to the level's count.
        other->NotePlacesChanged();
        const auto block = game.Put<ZemBlock>(kComposite, {10, 8});
        OpenPanelOf(game, ObjectType::ZemBlock, block);
        const Rect area = engine::RectTransform::Of(*game.Find("ZemBlockPanel/editArea"))->ScreenRect();
        const auto enter = [&](const char* row, const char* text) {
            game.TypeInto(fmt::format("inspector/{}/Field", row), text);
            game.Press(engine::Key::Return);
        };
        game.Click("ZemBlockPanel/ring");
        game.ClickAt(area.Center());
        ASSERT_EQ(block->GetInnerCount(), 2);
        enter("Width", "15");
        // The ring is one cell high, so this takes 15 cells, which fits within the 100.
        EXPECT_FALSE(game.ShowsText(full));
        // Fifteen cells high, it would cover 210 more.
        enter("Height", "15");
        EXPECT_TRUE(game.ShowsText(full));
        // Beside the title, clear of the back button, the stage, the tools and the inspector.
        const auto onScreen = [&](std::string_view path) {
            return engine::RectTransform::Of(*game.Find(path))->ScreenRect();
        };
        const Rect message = onScreen("PromptText/Pill");
        // The message must not cover the controls that the player needs to put things right.
        EXPECT_FALSE(message.Overlaps(onScreen("ZemBlockPanel/Frame")));
        EXPECT_FALSE(message.Overlaps(onScreen("ZemBlockPanel/CloseBtn")));
        game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_composite_full_{}.png", look.Name())));
        // The refused height goes back to 1 in the piece and in its field alike, and the width
        // entered before it stays.
        EXPECT_EQ(block->GetAllBlocks().back()->blockData.transformComponentData.scale, Vec2(15, 1));
        EXPECT_EQ(game.Find("inspector/Height/Field")->GetComponent<engine::InputField>()->GetText(), "1.00");
        // The piece that was added is not left behind without a word.
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_TRUE(game.IsShown("Alert/DangerBtn"));
    });
    engine::Localization::SetLanguage("en");
}

TEST(CompositeEditor, PiecesMovedLongerThanTheBlockHoldsAreNotSaved) {
    BuildingGame game;
    const std::string full = engine::Localization::Translate("edit_level_full");
    // As many pieces as a block holds, each as the editor writes the one that a new block starts with.
    const auto block = game.Put<ZemBlock>(kComposite, {10, 8});
    const PieceData first = block->GetAllBlocks().front()->blockData;
    // The text bound divided by the allowance for one piece gives the number of copies.
    const List<std::string> pieces(
        static_cast<std::size_t>(LevelLimits::kTextBytesOfAnObject / LevelLimits::kTextBytesOfAPiece),
        engine::ToJsonText(first));
    block->Record<ZemBlockData>().json = engine::ToJsonText(pieces);
    block->Discard();
    block->NotePlacesChanged();
    // The record as it was before the panel opened, compared at the end to show that the refused
    // save wrote nothing.
    const std::string held = block->Record<ZemBlockData>().json;
    OpenPanelOf(game, ObjectType::ZemBlock, block);
    const auto at = [&](Vec2 place) {
        const Rect area = engine::RectTransform::Of(*game.Find("ZemBlockPanel/editArea"))->ScreenRect();
        return area.Center() + place / 16.0f * area.Size();
    };
    // All copies must have been built, or the text could stay under the bound after the move.
    ASSERT_EQ(block->GetInnerCount(), std::ssize(pieces));

    // All of them, moved by less than a cell: each place is then written with many more digits.
    game.Drag(at({-6, -6}), at({6, 6}));
    // Values such as 0.37 and 0.23 have no exact binary form, so each of the many places takes
    // more digits than a zero did, and the sum goes over the bound.
    game.Drag(at({0, 0}), at({0.37f, 0.23f}));
    ASSERT_NE(block->GetAllBlocks().front()->blockData.transformComponentData.localPosition, Vec2(0));
    // Establishes that the text really is too long, so that the refusal below has this cause.
    ASSERT_GT(block->PiecesText().size(), static_cast<std::size_t>(LevelLimits::kTextBytesOfAnObject));
    game.Click("ZemBlockPanel/SaveBtn");
    EXPECT_TRUE(game.ShowsText(full));
    EXPECT_TRUE(game.IsShown("ZemBlockPanel")) << "the pieces stay to be changed";
    EXPECT_TRUE(block->Record<ZemBlockData>().json == held) << "the block's record was written";
}

} // namespace
} // namespace Script
