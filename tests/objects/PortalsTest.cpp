/*
 * Drives portals through the editor and through play: pairs are placed or loaded from JSON, the
 * player is walked into one end, and the checks read where the feet come out and what is on
 * screen. The fixture is itself the game, so tests call its driving methods directly. Portals live
 * in the ObjectManager singleton, which the helpers query afresh on each call. A level is built
 * first and StartTest begins the run; where objects are created straight through the manager,
 * LevelEditInitedEvent comes in between.
 */
#include "editor/handles/SingleDraw.h"
#include "levels/files/LevelPackage.h"
#include "levels/items/GameItemModule.h"
#include "objects/BuildingGame.h"
#include "objects/logic/portals/Portal.h"
#include "objects/model/records/BlockRecords.h"

namespace Script {
namespace {

using testing::ElementsAre;

constexpr int kPortal = 70, kAmberPortal = 71, kAmberKey = 75;

class PortalsTest : public testing::Test, public BuildingGame {
public:
    using Driver::Run;

    PortalsTest() : BuildingGame(LevelMode::Free) {}

    static List<Ptr<Portal>> Portals() {
        const auto all = ObjectManager::GetInstance()->GetObjectList<Portal>();
        return {all.Values().begin(), all.Values().end()};
    }
    // One flag per end in list order, so a pair shows up as the same letter twice.
    static std::string Letters() {
        std::string letters;
        for (const Ptr<Portal>& portal : Portals()) letters += portal->GetEditFlag();
        return letters;
    }
    /// On the ground, in the columns 8 and 30.
    void PutPair(int source) {
        Put(source, {8, 2});
        // Placing leaves the new partner last in the list, so back() is the end that moves, from
        // 9.5 to 30.5, while the other stays at 8.5.
        EditAction::MoveObject(Portals().back(), {30.5f, 3, 0});
    }
};

TEST_F(PortalsTest, PlacingMakesALetteredPairAndErasingOneEndErasesBoth) {
    Put(kPortal, {8, 2});
    EXPECT_THAT(CentresOf(kPortal), ElementsAre(Vec2(8.5f, 3), Vec2(9.5f, 3)));
    Put(kPortal, {12, 2});
    EditAction::RemoveObject(Portals()[1]);
    EXPECT_EQ(Letters(), "BB");
    for (int pair = 0; pair < 7; ++pair) Put(kPortal, {2 * pair, 6});
    // The freed A is taken first, then C to G. With B that makes seven letters, so the eighth pair
    // gets asterisks.
    EXPECT_EQ(Letters(), "BBAACCDDEEFFGG**");
}

TEST_F(PortalsTest, APartnerTakesItsCellsAsAnyPlacingDoesSoTheLevelIsOneThatTheReaderTakes) {
    constexpr int kStone = 1;
    Put(kPortal, {8, 2});
    // Stones where a portal is drawn and beside it, where its partner goes.
    for (int column = 20; column < 24; ++column)
        for (int row = 2; row < 4; ++row) Put(kStone, {column, row});
    SingleDraw pencil(kPortal);
    const Vec2 point = OnScreen({20.5f, 3});
    ASSERT_TRUE(pencil.Create(point));
    pencil.Locate(point);
    ASSERT_EQ(Portals().Count(), 4);
    LevelStageData stage;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        stage.ObjectDataList.push_back({object->GetSrcId(), object->GetDataString()});
    const std::optional<LevelRefusal> refusal =
        CheckLevel(stage, LevelPlayerData(), LevelLimits::OfTheGame());
    // The detail is read only when the expectation fails, which is when the optional holds a
    // refusal.
    EXPECT_FALSE(refusal) << refusal->detail;
    // Eight stones were put down, four columns by two rows.
    EXPECT_LT(CentresOf(kStone).Count(), 8) << "the stones under the pair gave way";
}

TEST_F(PortalsTest, StandingInOneCarriesThePlayerToTheOtherWithoutABounce) {
    PutPair(kPortal);
    StartTest();
    WalkTo(8.3f);
    Run(1);
    WalkTo(5);
    Run(3);
    EXPECT_LT(Feet().x, 6) << "stepping out stops the countdown";

    WalkTo(8.3f);
    WaitFor("PortalMask");
    // Runs on well after the arrival, so an end that sent the player straight back would be
    // noticed.
    Run(6);
    EXPECT_NEAR(Feet().x, 30.5, 0.01);
    EXPECT_TRUE(engine::Time::Scale() == 1 && !IsShown("PortalMask"));

    // Standing in the arrival end does nothing, so the player leaves it and comes in again to
    // travel back.
    WalkTo(33);
    WalkTo(30.7f);
    Run(3.5);
    EXPECT_NEAR(Feet().x, 8.5, 0.01);
}

TEST_F(PortalsTest, AKeyedPairTakesOneKeyOnceEvenIfThePlayerStepsOutAgain) {
    PutPair(kAmberPortal);
    Put(kAmberKey, {12, 2});
    StartTest();
    StopTest();
    StartTest();
    WalkTo(8.3f);
    Run(3);
    EXPECT_TRUE(IsShown("NoKey") && Feet().x < 10);

    WalkTo(12.5f);
    EXPECT_EQ(RequireModule<GameItemModule>().GetItemCount(kAmberKey), 1);
    // Entering uses up the key and hides the lock. The player leaves before being carried, and the
    // next entry works with no key in hand.
    WalkTo(8.7f);
    WalkTo(5);
    EXPECT_FALSE(RequireModule<GameItemModule>().HasItem(kAmberKey) || IsShown("portal_lock"));
    WalkTo(8.3f);
    Run(3.5);
    EXPECT_NEAR(Feet().x, 30.5, 0.01);

    StopTest();
    EXPECT_TRUE(IsShown("portal_lock"));
}

TEST_F(PortalsTest, AnEndWithoutAPartnerStillResumesTheLevel) {
    // Placing in the editor would add a partner, so this lone end is created from its data.
    ObjectManager::GetInstance()->CreateObject(
        kPortal, R"({"SrcId":70,"GroupFlag":2147483647,"PairFlag":2,"Position":{"x":8.5,"y":3}})");
    Levels().LevelEditInitedEvent();
    StartTest();
    WalkTo(8.3f);
    WaitFor("PortalMask");
    Run(2);
    EXPECT_TRUE(engine::Time::Scale() == 1 && Feet().x < 10);
}

TEST_F(PortalsTest, AnEndInAGroupCarriesThePlayerToWhereItStandsInTheLevel) {
    ObjectManager::GetInstance()->CreateObject(
        kPortal, R"({"SrcId":70,"GroupFlag":5,"PairFlag":1,"Position":{"x":8.5,"y":3}})");
    // The group stands at the middle of its members, four cells left of the portal.
    const auto group = Make<GroupBlockData>();
    group->BlockGroupData =
        engine::Json(
            engine::Json::Array{
                engine::Json::Members{
                    {"Item1", kPortal},
                    {"Item2", R"({"SrcId":70,"GroupFlag":5,"PairFlag":2,"Position":{"x":30.5,"y":3}})"}},
                engine::Json::Members{{"Item1", 1},
                                      {"Item2", R"({"SrcId":1,"Position":{"x":22.5,"y":2.5}})"}}})
            .Dump();
    // Halfway between the members at 30.5 and 22.5, which puts the portal at an offset of 4.
    // Arriving at 30.5 shows that the offset alone is not taken as the destination.
    group->Position = {26.5f, 3, 0};
    EditAction::UpdateLocation(ObjectManager::GetInstance()->CreateObject(GroupBlockData::kSrcId, group));
    Levels().LevelEditInitedEvent();
    StartTest();
    WalkTo(8.3f);
    WaitFor("PortalMask");
    Run(3.5);
    EXPECT_NEAR(Feet().x, 30.5, 0.01);
}

} // namespace
} // namespace Script
