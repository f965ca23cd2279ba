/*
 * Places, queries, moves and destroys objects on the stage grid and checks that the holder's
 * record of cells stays in step with them. An object derives its cells from its centre and size,
 * and the holder finds objects through those cells. Other tests cover the content an object loads
 * from its template and the data record behind it, including how that record is written to text,
 * read back and given an id. Tests that destroy things run frames before they count what is left.
 */
#include "core/objects/ObjectHolder.h"
#include "core/resources/GameResourceConfig.h"
#include "support/Framework.h"

#include <set>
#include <thread>

namespace ZemCore::test {
namespace {

using testing::ElementsAre, testing::IsEmpty;
class ObjectsTest : public FrameworkTest {
protected:
    List<Ptr<CoreObject>> Held() const {
        const auto all = objects->GetAllObjects();
        return {all.begin(), all.end()};
    }
};

TEST_F(ObjectsTest, AnObjectWorksOutItsCellsAndHangsInItsLayer) {
    // The centre (5, 3) is a grid corner, so the two by two object covers columns 4 and 5 and rows
    // 2 and 3. Cells are named by their lower corner and listed row by row. A relative entry is
    // the cell minus the centre: (4, 2) - (5, 3) = (-1, -1).
    const auto large = Place(kLarge, {5, 3});
    EXPECT_THAT(large->GetLocation(), ElementsAre(Vec2(4, 2), Vec2(5, 2), Vec2(4, 3), Vec2(5, 3)));
    EXPECT_THAT(large->GetLocationRelativeCenter(),
                ElementsAre(Vec2(-1, -1), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 0)));
    EXPECT_EQ(large->GetContent()->Path(), "Stage/ObjectContainer/Objects/0/Body");
    EXPECT_EQ(Find("Decoration")->Position().z, 5.5f);

    // A single cell centred on a grid corner takes the cell above and to the right of it. Below
    // zero, -0.5 belongs to column -1.
    EXPECT_THAT(Place(kSmall, {3, 2})->GetLocation(), ElementsAre(Vec2(3, 2)));
    EXPECT_THAT(Place(kSmall, {-0.5f, 2.5f})->GetLocation(), ElementsAre(Vec2(-1, 2)));
}

TEST_F(ObjectsTest, QueriesListEachObjectOnceInTheOrderMet) {
    const auto large = Place(kLarge, {5, 3}), left = Place(kSmall, {3.5f, 3.5f});
    // The queried area reaches left of and below (4, 3). It meets the large object at (4, 2)
    // before the small one at (3, 3), and meeting the large one again at (4, 3) adds no second
    // entry.
    EXPECT_THAT(objects->GetCoverObjects({4, 3}, {2, 2}, 0), ElementsAre(large, left));
    EXPECT_THAT(objects->GetCoverObjects({4, 3}, {2, 2}, 1), IsEmpty());
    EXPECT_THAT(objects->GetObjectsInRange<CommonObject>({5, 3}, {3, 2}), ElementsAre(left, large));
    // The large object does hold (4, 2); the list in the last argument names objects to overlook.
    EXPECT_FALSE(objects->HasObjectAtRefGrid({4, 2}, 0, {large}));
    EXPECT_FALSE(objects->HasObjectAtPoint({5, 3.5f}, 0.5f));
    // One entry for each held cell, four plus one, whereas the next count is of objects.
    EXPECT_EQ(objects->GetAllGridObjects().Count(), 5);
    EXPECT_EQ(objects->GetGridObjectCount(), 2);
}

TEST_F(ObjectsTest, RemovingAnObjectLeavesTheCellsThatAnotherHolds) {
    // Both objects cover cell (4, 2), so destroying the second must not take the first one's entry
    // with it.
    const auto first = Place(kSmall, {4.5f, 2.5f}), second = Place(kLarge, {5, 3});
    const List<Vec2> cells = second->GetLocation();
    EXPECT_FALSE(second->DestroyedEvent) << "the holder hears of a destruction without a listener";
    second->Destroy();
    EXPECT_EQ(objects->GetObjectAtRefGrid({4, 2}, 0), first);
    EXPECT_THAT(Held(), ElementsAre(first));
    EXPECT_THAT(objects->GetObjectAtRefGrid(5, 3), IsEmpty());

    // This call goes by cell and not by owner. The list contains (4, 2), so the first object loses
    // its entry too and the count falls to 0.
    objects->RemoveGridLocation(cells, 0);
    EXPECT_EQ(objects->GetGridObjectCount(), 0);
}

TEST_F(ObjectsTest, AMovedObjectLeavesItsOldCell) {
    const auto object = Place(kSmall, {0.5f, 0.5f});
    object->SetPosition(7.5f, 2.5f);
    objects->UpdateLocation(object);
    EXPECT_FALSE(objects->HasObjectAtRefGrid({0, 0}, 0));
    EXPECT_EQ(objects->GetObjectAtRefGrid({7, 2}, 0), object);
}

TEST_F(ObjectsTest, ASecondObjectOfAnIdStaysOutAndCannotRemoveTheFirst) {
    const auto first = Place(kSmall, {0.5f, 0.5f});
    // Sharing the data record means sharing the id. CreateObject still returns an object, and
    // IsCreated is what tells that the holder did not take it in.
    const auto twin = objects->CreateObject<CommonObject>(first->GetData());
    EXPECT_FALSE(twin->IsCreated());
    EXPECT_FALSE(objects->RemoveObject(twin));
    twin->Destroy();
    EXPECT_EQ(objects->GetGridObjectCount(), 1);
    EXPECT_THAT(Held(), ElementsAre(first));
}

TEST_F(ObjectsTest, DestroyingEverythingFreesEverything) {
    // A first round before the baseline, so that whatever is created once and kept is already part
    // of the count. Both counts follow DestroyAll and Frames, which makes them comparable.
    Place(kSmall, {}), Place(kLarge, {});
    objects->DestroyAll();
    Frames();
    const int living = Counted::Living();
    for (int i = 0; i < 10; ++i) Place(kLarge, {i, 5});
    objects->DestroyAll();
    Frames();
    EXPECT_EQ(Counted::Living(), living);
    EXPECT_EQ(Find("Objects")->ChildCount(), 0);
}

TEST_F(ObjectsTest, AMissingTemplateKeepsThePresentContentAndRaisesNothing) {
    const auto object = Place(kSmall, {});
    const Ref<SceneObject> content = object->GetContent();
    object->ContentCreatedEvent += [] { ADD_FAILURE(); };
    object->GetData()->SrcId = kMissing;
    object->LoadContent();
    // The check on content itself matters, since two empty references would also compare equal.
    EXPECT_TRUE(content && object->GetContent() == content);
}

TEST_F(ObjectsTest, ContentThatArrivesAfterDestructionIsDropped) {
    const auto source = config->GameResourceConfigData->ObjectResourceData.At(kSmall);
    // The template is redirected before the object is placed, and no frame runs between placing
    // and destroying. The three frames afterwards give the load time to finish.
    source->Location = ResourceLocation::BuiltIn;
    source->Path = "shell/Prompt";
    const auto object = Place(kSmall, {});
    object->Destroy();
    Frames(3);
    EXPECT_FALSE(object->GetContent());
}

TEST_F(ObjectsTest, ARecordIsStoredWithoutItsIdOrSettings) {
    const auto object = Place(kSmall, {7.5f, 2.5f});
    // Set on purpose, so that the null in the text shows the settings being left out and not
    // merely absent.
    object->GetData()->ConfigData = config;
    EXPECT_EQ(
        object->GetDataString(),
        R"({"OriId":0,"SrcId":1,"LocationPoints":[{"x":7.0,"y":2.0}],"LocationRelativeCenter":[{"x":-0.5,"y":-0.5}],)"
        R"("Position":{"x":7.5,"y":2.5,"z":0.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0},"ConfigData":null})");

    // The 40 in the text is ignored and the record takes the next free id, 1, since the placed
    // object's record came first. OriId is taken as written.
    const auto read =
        engine::FromJsonText<Ptr<CommonObjectData>>(R"({"Id":40,"OriId":41,"ConfigData":{"any":1}})");
    EXPECT_EQ(std::pair(read->Id, read->OriId), std::pair(1, 41));
    EXPECT_FALSE(read->ConfigData);
}

TEST_F(ObjectsTest, RecordsReadOnAnotherThreadMeanwhileTakeIdsOfTheirOwn) {
    // As the server's check of an upload, or the editor's of an older level, reads records while the game
    // makes its own.
    constexpr int kEach = 200'000;
    // Both vectors have their full size before the thread starts, and each thread writes to its
    // own, so the source of ids is all they share. The join must come before the results are read.
    std::vector<int> beside(kEach), here(kEach);
    std::thread check([&] {
        for (int& id : beside) id = Make<CommonObjectData>()->Id;
    });
    for (int& id : here) id = Make<CommonObjectData>()->Id;
    check.join();
    std::set<int> ids(beside.begin(), beside.end());
    ids.insert(here.begin(), here.end());
    // A set drops duplicates, so it reaches 400,000 entries only if no id was handed out twice.
    EXPECT_EQ(ids.size(), std::size_t{2 * kEach});
}

} // namespace
} // namespace ZemCore::test
