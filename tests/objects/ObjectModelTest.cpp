/*
 * Checks how the object manager builds, records, counts, lists and removes edit objects. Most
 * tests take a count or list first, make a change through the manager or the editor's actions, and
 * compare with an independent walk over the objects. The manager is reached through its singleton,
 * so the tests compare with a count taken beforehand or clear the level first. The last test goes
 * through the editor's tools and a test run, to reach the ways of adding and removing that the
 * manager's own calls do not show.
 */
#include "core/objects/ObjectHolder.h"
#include "editor/EditingGame.h"
#include "editor/handles/SingleDraw.h"
#include "editor/palette/CustomLibraryHandle.h"
#include "objects/BuildingGame.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/portals/Portal.h"
#include "objects/model/records/RoleRecords.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "support/ListedObjects.h"

namespace Script {
namespace {

using engine::Json;
using testing::HasSubstr;

// Works on the manager directly. The tests that draw with tools or play the level use the
// ListedObjects fixture further down.
class ObjectModel : public testing::Test, public EditingGame {
protected:
    static ObjectManager& Objects() { return *ObjectManager::GetInstance(); }
    // Counts by walking the holder's objects, so it also shows one that the edit-object count
    // would miss, such as a half-built object left behind by a failed creation.
    static auto Registered() {
        return std::ranges::distance(GameApplication::Current().GetObjectHolder()->GetAllObjects());
    }
};

Json Stored(EditObjectData& record) {
    // Has to come first, as it prepares the fields that are written. The writer is then chosen by
    // the record's real type, not by the base class of the parameter, so the fields of the derived
    // kind are included. Going through text and back gives the values as a file would hold them.
    record.OnBeforeSerialize();
    return Json::Parse(engine::TypeRegistry::Get().Of(typeid(record)).Write(&record).Dump());
}

/// Every flag and fraction gets another value, so that a field that is written but not read shows.
Json Altered(Json record) {
    // Goes through the top level only. true becomes false and 1.5 becomes 1.75, while a number
    // written without a point, a text or a nested object stays as it is. A quarter is exact in
    // binary, so adding it brings in no rounding of its own.
    for (auto& [key, value] : record.AsObject())
        if (value.IsBool())
            value = !value.AsBool();
        else if (value.IsNumber() && value.Dump().find('.') != std::string::npos)
            value = value.AsDouble() + 0.25;
    return record;
}

TEST_F(ObjectModel, EveryThingIsBuiltAndItsRecordSurvivesWritingAndReading) {
    const auto sources = DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>(
        ConfigDataName::EditSourceListData);
    const auto before = Registered();
    int checked = 0;
    for (const auto& source : sources->SourceList) {
        const engine::TypeInfo* kind = Objects().Factory().GetObjectDataType(source->Type);
        // A source whose type has no record kind cannot be checked here.
        if (!kind) continue;
        SCOPED_TRACE(fmt::format("source {}, a {}", source->SrcId, kind->name));
        const Ptr<EditObject> object = Objects().CreateObject(source->SrcId, Vec3(20.5f, 8.5f, 0));
        ASSERT_TRUE(object);
        Frames(2);

        const Json fresh = Stored(object->Record<EditObjectData>());
        // The id belongs to the live object and is not written, and the configuration is written
        // as null.
        EXPECT_FALSE(fresh.Find("Id"));
        EXPECT_THAT(fresh.Dump(), HasSubstr(R"("ConfigData":null)"));
        // Reading a record and writing it again must give the same text, character for character.
        EXPECT_EQ(Stored(*ReadObjectRecord(*kind, fresh)).Dump(), fresh.Dump());

        const Json altered = Altered(fresh);
        // The fresh record alone could not show a field that is never read, because its default
        // would come out again. The altered one does.
        const Json reread = Stored(*ReadObjectRecord(*kind, altered));
        for (const auto& [key, value] : altered.AsObject())
            if (value.IsNumber())
                EXPECT_NEAR(reread[key].AsDouble(), value.AsDouble(), 1e-4) << key;
            else
                EXPECT_EQ(reread[key].Dump(), value.Dump()) << key;

        Objects().RemoveObject(object);
        // Checked within the loop, so that an object left behind is reported for its own source.
        EXPECT_EQ(Registered(), before);
        ++checked;
    }
    // Without this the test would pass on an empty source table.
    EXPECT_GT(checked, 0);
}

TEST_F(ObjectModel, ABrokenRecordDropsThatObjectAndLeavesNoTrace) {
    const std::string there = R"("Position": {"x": 20.5, "y": 8.5, "z": 0})";
    // In order: a record with no closing brace, a list in place of an object, a position that is
    // text, a position far out of range, a source id that differs from the one asked for, and a
    // source that does not exist.
    const std::pair<int, std::string> cases[] = {
        {kBlock, "{" + there},
        {kBlock, "[]"},
        {kBlock, R"({"SrcId": 1, "Position": "here"})"},
        {kBlock, R"({"SrcId": 1, "Position": {"x": 1e30, "y": 0, "z": 0}})"},
        {kBlock, R"({"SrcId": 987654, )" + there + "}"},
        {987654, R"({"SrcId": 987654, )" + there + "}"},
    };
    const auto before = Registered();
    for (const auto& [source, record] : cases) {
        SCOPED_TRACE(record);
        const std::size_t logged = LogText().size();
        EXPECT_FALSE(Objects().CreateObject(source, record));
        // The refusal must also leave something in the log.
        EXPECT_GT(LogText().size(), logged);
        EXPECT_EQ(Registered(), before);
        // The count by source must not have been raised for an object that was then dropped.
        EXPECT_EQ(Objects().GetCurrentObjectCountById(source), 0);
    }
}

TEST_F(ObjectModel, ALevelIsTakenDownAFewObjectsAFrame) {
    Objects().DestroyEditObject();
    const auto before = Registered();
    for (int column = 20; column < 30; ++column) Objects().CreateObject(kBlock, Vec3(column + 0.5f, 8.5f, 0));
    // Shared with the handler, which stays subscribed to the manager's event after this test and
    // so must not refer to a local variable.
    const auto completions = std::make_shared<int>();
    Objects().AsyncDestroyObjectComplete += [completions] { ++*completions; };

    Objects().DestroyEditObjectAsync(3);
    Frames();
    EXPECT_TRUE(Objects().IsAsyncDeleting());
    // Ten blocks less two batches of three: six are gone after the call and one frame.
    EXPECT_EQ(Registered(), before + 4);

    Frames(10);
    EXPECT_FALSE(Objects().IsAsyncDeleting());
    // The completion is announced once, not once for each batch.
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(Objects().GetEditObjectCount(), 0);
    EXPECT_EQ(Objects().GetCurrentObjectCountById(kBlock), 0);
    EXPECT_EQ(Registered(), before);
}

TEST_F(ObjectModel, AKindsListAskedForLateHoldsWhatCameBeforeAndFollowsEveryChange) {
    const auto sources = DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>(
        ConfigDataName::EditSourceListData);
    const ObjectType kind = sources->GetEditSourceItemData(kBlock)->Type;
    // The keys of the kind's list are object ids, in the order of the list.
    const auto listed = [&] {
        const auto ids = Objects().GetObjectListByType(kind).Keys();
        return std::vector<int>(ids.begin(), ids.end());
    };
    // The expected ids, found without the list: walks the edit objects and looks up each one's
    // type. It goes by type, not by source, as several sources may share one.
    const auto ofTheKind = [&] {
        std::vector<int> ids;
        for (const auto& object : Objects().GetEditObjects())
            if (sources->GetEditSourceItemData(object->GetSrcId())->Type == kind)
                ids.push_back(object->GetId());
        return ids;
    };
    // Both are created before the list is first asked for, so it has to take them in afterwards.
    const auto first = Objects().CreateObject(kBlock, Vec3(20.5f, 8.5f, 0));
    Objects().CreateObject(kBlock, Vec3(21.5f, 8.5f, 0));
    const int count = Objects().GetCurrentObjectCountById(kBlock);
    EXPECT_EQ(listed(), ofTheKind());
    const auto third = Objects().CreateObject(kBlock, Vec3(22.5f, 8.5f, 0));
    EXPECT_EQ(listed().back(), third->GetId());

    Objects().RemoveObject(first);
    // The second removal of the same object must change nothing. Otherwise the count would end one
    // below: it was taken with two blocks added, a third was added since and one removed.
    Objects().RemoveObject(first);
    EXPECT_EQ(listed(), ofTheKind());
    EXPECT_EQ(Objects().GetCurrentObjectCountById(kBlock), count);

    Objects().DestroyEditObject();
    EXPECT_TRUE(listed().empty());
    // The list has to go on following changes after everything was cleared.
    const auto after = Objects().CreateObject(kBlock, Vec3(20.5f, 8.5f, 0));
    EXPECT_EQ(listed(), std::vector{after->GetId()});
    EXPECT_EQ(Objects().GetCurrentObjectCountById(kBlock), 1);
}

// Takes Run from the driver, since testing::Test has a member of that name too.
class ListedObjects : public testing::Test, public BuildingGame {
public:
    using Driver::Run;

    ListedObjects() : BuildingGame(LevelMode::Free) {}
    static ObjectManager& Objects() { return *ObjectManager::GetInstance(); }
};

TEST_F(ListedObjects, EveryKindsListFollowsEachWayOfAddingAndRemovingInTheEditorAndItsRun) {
    constexpr int kPortal = 70, kAmberPortal = 71, kAmberKey = 75, kTurret = 620, kBurr = 202, kCoin = 250;
    // An empty text means that the lists and a walk over the objects agree; anything else is shown
    // as the difference.
    const auto agree = [](std::string_view after) { EXPECT_EQ(ListsAgainstAWalk(), "") << after; };
    for (int column = 20; column < 24; ++column) Put(kBlock, {column, 2});
    Put(kPortal, {70, 2});
    Put(kAmberPortal, {74, 2});
    Put(kAmberKey, {78, 2});
    // Gives the turret a shot with a source id of its own, so the launch can be awaited by that
    // count.
    Put(kTurret, {14, 9})->Record<TurretData>().cannonballId = kBurr;
    agree("drawing, with the portals' partners");

    // Framed into the library, and placed twice with the group tool.
    List<Ptr<EditObject>> framed{Put(kCoin, {40, 2}), Put(kAmberKey, {41, 2}), Put(kPortal, {42, 4})};
    EditAction::SelectObject(framed);
    CustomLibraryHandle::Create();
    EditAction::ClearSelect();
    // A copy of the newest library item, the one that Create has just added.
    const BlockRecords box = LocalStorageManager::GetInstance()
                                 ->GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile)
                                 ->GroupItemList.back()
                                 ->BlockList;
    for (const float column : {50.0f, 60.0f}) {
        GroupDraw tool(box);
        ASSERT_TRUE(tool.Create(OnScreen({column, 4})));
        tool.Locate(OnScreen({column, 4}));
    }
    agree("placing groups");
    EXPECT_EQ(Objects().GetObjectList<GroupBlock>().Count(), 2);

    EditAction::SelectObject(Objects().GetObjectList<GroupBlock>().Values().front());
    Raise(CopyPasteEvent(CopyPasteEvent::CopyPaste));
    EditAction::ClearAll();
    agree("pasting a group");
    EXPECT_EQ(Objects().GetObjectList<GroupBlock>().Count(), 3);

    EditAction::RemoveObject(Objects().GetObjectList<Portal>().Values().front());
    EditAction::RemoveObject(Objects().GetObjectList<GroupBlock>().Values().back());
    // Copied into a list of the base type, which is what RemoveObjects is given.
    List<Ptr<CoreObject>> erased(framed.begin(), framed.end());
    EditAction::RemoveObjects(erased);
    agree("erasing a portal with its partner, a group and the framed objects");

    StartTest();
    WalkTo(8);
    // The launched burr is created by the run and not by the editor, which is one more way into
    // the lists.
    WaitUntil("a burr is launched", [&] { return Objects().GetCurrentObjectCountById(kBurr) > 0; });
    agree("a turret's launch in the editor's run");
    StopTest();
    agree("the end of the editor's run");

    Objects().DestroyEditObject();
    agree("clearing");
    // The list can still be asked for by kind after the clearing, and is empty.
    EXPECT_TRUE(Objects().GetObjectListByType(ObjectType::Portal).empty());
}

} // namespace
} // namespace Script
