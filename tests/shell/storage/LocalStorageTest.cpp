/*
 * Checks the records, images and sounds that an account keeps on disk. Many tests plant a record
 * as text in the user's folder and read it through LocalStorageManager, so damaged content takes
 * the same way in as good content. The image tests circle around one rule: a file stays while a
 * library item, a level, a favourite or a group uses it, and goes with the last of them. To show
 * this they release the uses one at a time and look at the file after each step.
 */
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "levels/files/LevelSourceHandler.h"
#include "shell/StartedGame.h"
#include "shell/config/DataConfigManager.h"
#include "shell/storage/AdventureLevelListUserData.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageInitializer.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PaletteUserData.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/storage/UserCustomImageData.h"
#include "shell/storage/UserCustomImageManagerData.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

using engine::Files;
using Name = LocalStorageFileName;
using testing::ElementsAre;

class LocalStorage : public StartedGame {
protected:
    static LocalStorageManager& Storage() { return *LocalStorageManager::GetInstance(); }
    // Writes past the manager, so the text can be something that the game itself would not save.
    static void Plant(const std::string& key, std::string_view text) {
        Files::Replace(Storage().GetUserDirectory() + "/" + key, text);
    }

    // Fetched for each use and not held by the tests, because a library planted after AddImage has
    // to be the one that is read.
    static Ptr<UserCustomImageData> Library() {
        return Storage().GetUserData<UserCustomImageData>(Name::CustomImageFile);
    }
    /// Every image added here has the same content.
    static Ptr<UserCustomImageDataItem> AddImage() {
        const engine::Picture picture({8, 8}, {255, 0, 0, 255});
        const auto library = Library();
        const auto item = Make<UserCustomImageDataItem>();
        item->id = library->GetNewId();
        // The 2 halves the stored picture: 8 pixels across become 4, as the sharing test checks.
        item->path = library->SaveImage(picture, ".png", 2);
        item->iconPath = library->SaveIcon(picture);
        // Comes last, when the id and both paths are set, so that the library takes in a finished
        // item.
        library->Add(item);
        return item;
    }
};

TEST_F(LocalStorage, ADamagedRecordReadsAsAFreshOne) {
    // From nothing at all to a list that is cut off, each text gives an empty record. In the
    // fifth, a single null also costs the good entry beside it: the record is taken whole or not
    // at all.
    for (const char* text :
         {"", "null", "garbage", "[1]", R"({"datas":[{"SrcId":5},null]})", R"({"datas":[{"SrcId":5},)"}) {
        Plant(Name::FavoritesDataFile, text);
        EXPECT_TRUE(Storage().GetUserData<FavoritesUserData>(Name::FavoritesDataFile)->datas.empty()) << text;
    }
    // This one is not damaged. The key matches in spite of its case, the unknown key is passed
    // over, and of the two entries with the id 5 GetData returns the first, whose Info is "a".
    Plant(Name::FavoritesDataFile, R"({"DATAS":[{"SrcId":5,"Info":"a"},{"SrcId":5}],"unknown":1})");
    EXPECT_EQ(Storage().GetUserData<FavoritesUserData>(Name::FavoritesDataFile)->GetData(5)->Info, "a");
}

TEST_F(LocalStorage, NamesCannotLeaveTheirFolder) {
    const Bytes bytes{1, 2};
    // A subfolder inside the name is allowed. The save returns the name under which the image can
    // be read again.
    EXPECT_EQ(Storage().GetUserImage(Storage().SaveUserImage(bytes, "background/sky")), bytes);
    EXPECT_THAT(Storage().SaveUserImage(bytes), testing::MatchesRegex("[0-9]+\\.qvt"));

    Plant("victim", "kept");
    // One name climbs out of its folder and the other is a full path; both aim at the record
    // planted above.
    for (const std::string& name : {std::string("../victim"), Storage().GetUserDirectory() + "/victim"}) {
        // Saving and asking for a path throw, reading and checking report that there is nothing,
        // and deleting passes without effect. The planted text at the end proves that none of them
        // touched the file.
        EXPECT_THROW(Storage().SaveUserImage(bytes, name), engine::Error);
        EXPECT_THROW(Storage().GetUserAudioPath(name), engine::Error);
        EXPECT_FALSE(Storage().GetUserImage(name));
        EXPECT_FALSE(Storage().IsAudioExist(name));
        Storage().DeleteUserImage(name);
        Storage().DeleteUserAudio(name);
    }
    EXPECT_EQ(Storage().GetUserDataString("victim"), "kept");
}

TEST_F(LocalStorage, SamplesAreRawFloatsAndNeverOverwritten) {
    const std::vector samples{1.0f, -0.5f};
    const std::string name = Storage().SaveAudio(samples);
    // The samples are stored without a header, four bytes each with the lowest first: 1.0f is
    // 0x3F800000 and -0.5f is 0xBF000000.
    EXPECT_EQ(Files::Read(Storage().GetUserAudioPath(name)), (Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0xBF}));
    // The name is taken, so even a save without samples throws, and the old samples remain.
    EXPECT_THROW(Storage().SaveAudio({}, name), engine::Error);
    EXPECT_EQ(Storage().GetAudio(name), samples);

    Storage().DeleteAllUserAudio();
    EXPECT_FALSE(Storage().GetAudio(name));
}

TEST_F(LocalStorage, ThePasswordIsRememberedButInNoPlainFile) {
    Storage().SetLastLoginPassword(" marsh-lantern ");
    // An empty password does not clear the stored one, which is kept without its outer spaces.
    Storage().SetLastLoginPassword("");
    Restart();
    EXPECT_EQ(Storage().GetLastLoginPassword(), "marsh-lantern");
    // Below gives paths relative to the folder, hence the join. A file that cannot be read as text
    // counts as empty.
    for (const engine::Path& file : Files::Below(TempDir()))
        EXPECT_EQ(Files::ReadText(TempDir() / file).value_or("").find("marsh-lantern"), std::string::npos)
            << file;
}

TEST_F(LocalStorage, AdventureProgressSurvivesWhereTheTableKeepsTheLevel) {
    DataConfigManager::GetInstance()->GetAdventureLevelConfigData()->Datas =
        engine::FromJsonText<List<Ptr<AdventureLevelData>>>(
            R"([{"Id":1,"LevelId":"10"},{"Id":2,"LevelId":"99"},{"Id":3,"LevelId":"30"}])");
    Plant(Name::AdventureLevelFile,
          R"({"Datas":[{"Id":1,"LevelId":"10","Process":0.5},{"Id":2,"LevelId":"20","Process":1}]})");
    // Progress is carried over only where Id and LevelId both agree with the table. Id 1 keeps its
    // 0.5, Id 2 now stands for level 99 instead of 20 and falls from 1 to 0, and Id 3 is new and
    // starts at 0.
    Make<LocalStorageInitializer>()->InitLocalFile();

    std::vector<float> progress;
    const auto record = Storage().GetUserData<AdventureLevelListUserData>(Name::AdventureLevelFile);
    for (const auto& level : record->Datas) progress.push_back(level->Process);
    EXPECT_THAT(progress, ElementsAre(0.5f, 0, 0));
}

TEST_F(LocalStorage, ABoughtItemGoesWithItsLastGroup) {
    Plant(Name::PlayerShopFile, R"({"_dataItems":{"12":{"Id":12,"Groups":[{"Thumb":"a"},{"Thumb":"b"}]}}})");
    Storage().SaveUserImage(Bytes{1}, "b");
    const auto bought = Storage().GetUserData<PlayerShopUserData>(Name::PlayerShopFile);
    // The number joins item and group as item * 100 + group: 1201 is group 1 of item 12, the one
    // with the thumb "b", and 1200 is group 0.
    bought->Delete(1201);
    EXPECT_FALSE(Storage().GetUserImage("b"));
    EXPECT_TRUE(bought->HasItem(12));
    bought->Delete(1200);
    EXPECT_FALSE(bought->HasItem(12));
}

TEST_F(LocalStorage, EqualImagesShareAFileUntilTheLastIsReleased) {
    const auto first = AddImage(), second = AddImage();
    const std::string file = first->Path();
    EXPECT_EQ(second->Path(), file);
    EXPECT_EQ(engine::Picture::Decode(Files::Read(file).value()).Width(), 4);

    Library()->DeleteResource(first->id);
    // Runs between the two releases. The second item still needs the file, so the clean-up may not
    // lower the count for an item that has already been released.
    Make<UserCustomImageManagerData>()->SaveAndDeleteselessResources();
    EXPECT_TRUE(Files::Exists(file)) << "the clean-up must not release the first item again";

    Library()->DeleteResource(second->id);
    EXPECT_FALSE(Files::Exists(file) || Files::Exists(second->IconPath()));
    // A released item points to the default picture and no longer to the deleted file.
    EXPECT_THAT(second->Path(), testing::EndsWith("default_photo_block"));
}

TEST_F(LocalStorage, ImageUsesAreCountedFromBothSides) {
    const auto uses = Make<UserCustomImageManagerData>();
    uses->AddLevelResource("L1", 7, 2);
    uses->AddLevelResource("L1", 8, 1);
    // The copy takes over L1's counts, two of image 7 and one of image 8. Then L2 loses its one
    // use of 8 and L1 goes altogether, which leaves image 7 with two uses in L2.
    uses->CopyLevel("L1", "L2");
    uses->DeleteLevelResource("L2", 8, 1);
    uses->DeleteLevel("L1");
    // The counts are kept twice, by image and by level, and both sides must agree. Entries without
    // uses left are gone from both. The key is spelled "soucreId" in the file, so it has to stay
    // that way for stored records to be read.
    EXPECT_EQ(Storage().GetUserDataString(Name::CustomImageLevelManagerFile),
              R"({"resourceDic":{"7":{"soucreId":7,"levelCountDic":{"L2":2}}},)"
              R"("levelDic":{"L2":{"levelID":"L2","resourceCountDic":{"7":2}}}})");
}

TEST_F(LocalStorage, DamagedImageUsesSkipTheirBadEntriesAndAnImageThatIsGoneIsNotCopied) {
    // An own level has a folder only for an account.
    EnterAsGuest();
    const auto kept = AddImage();
    // In a format string {{ and }} stand for single braces, and {0} is the id of the image that
    // exists. The record says that level 1 uses image 8 and that image, and has null for image 7
    // and for level 2.
    Plant(
        Name::CustomImageLevelManagerFile,
        fmt::format(R"({{"resourceDic":{{"7":null,"8":{{"soucreId":8,"levelCountDic":{{"1":1}}}},)"
                    R"("{0}":{{"soucreId":{0},"levelCountDic":{{"1":1}}}}}},)"
                    R"("levelDic":{{"1":{{"levelID":"1","resourceCountDic":{{"8":1,"{0}":1}}}},"2":null}}}})",
                    kept->id));
    const auto uses = UserCustomImageManagerData::Read();
    // Only the two null entries are lost; the uses next to them still count.
    EXPECT_FALSE(uses->IsUsed(7) || uses->GetLevelData("2"));
    EXPECT_TRUE(uses->IsUsed(8) && uses->IsUsed(kept->id));

    // The library has no image 8, which comes before the one that it has.
    EXPECT_NO_THROW(uses->CopyImagesToLevel("1"));
    const std::string folder = LevelSourceHandler(LevelType::Local, "1").GetImageDirectoryPath();
    EXPECT_TRUE(Files::Exists(engine::Path(folder) / std::string(kept->path)));
    EXPECT_EQ(Files::Below(folder).Count(), 1);
}

TEST_F(LocalStorage, ACopiedLevelKeepsTheImagesOfTheOriginalAndTheLastDeletedLevelGivesThemUp) {
    EnterAsGuest();
    LevelDriver::Install(HandMadeLevel{}, "1");
    const auto image = AddImage();
    const std::string file = image->Path();
    // Gives level 1 two uses of the image, so that its file outlives the library item released
    // next.
    UserCustomImageManagerData::Read()->SetLevelResources("1", {{image->id, 2}});
    Library()->DeleteResource(image->id);
    ASSERT_TRUE(Files::Exists(file)) << "the level uses it";

    LevelManager& levels = *LevelManager::GetInstance();
    std::string copy;
    // The id of the copy is known only from this event, and the test needs it to delete the copy
    // at the end.
    levels.LevelCopyComplete += [&](const std::string&, const std::string& newId) { copy = newId; };
    levels.CopyLocalLevel("1", "Copy");
    WaitUntil("the level is copied", [&] { return !copy.empty(); });
    // The original goes first, which shows that the copy has uses of its own.
    levels.DeleteLocalLevel("1");
    EXPECT_TRUE(Files::Exists(file)) << "the copy uses it";
    levels.DeleteLocalLevel(copy);
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(LocalStorage, AFavouriteKeepsItsImageOffTheResourceBarUntilItLeavesTheFavourites) {
    const auto image = AddImage();
    const std::string file = image->Path();
    Library()->AddFavorite(image->id);
    // Takes the item off the resource bar. The favourite is now the only thing that holds both
    // files, and the clean-up has to respect it too.
    Library()->DeleteResource(image->id);
    Make<UserCustomImageManagerData>()->SaveAndDeleteselessResources();
    EXPECT_TRUE(Files::Exists(file) && Files::Exists(image->IconPath()));
    Library()->DeleteFavorite(image->id);
    EXPECT_FALSE(Files::Exists(file) || Files::Exists(image->IconPath()));
}

TEST_F(LocalStorage, AGroupInTheLibraryKeepsThePictureThatAMemberShows) {
    const auto image = AddImage();
    const std::string file = image->Path();
    // Builds a record with one group of two blocks. The second value of a block is itself JSON
    // kept as a string, so the object is dumped once to text and that text once more to a quoted
    // string. The first block holds a broken "{", which must not hide the picture named by the
    // second.
    const auto groupNaming = [](const std::string& name) {
        const std::string shows =
            engine::Json(engine::Json::Members{{"SrcId", 700}, {"ImagePath", name}}).Dump();
        return fmt::format(
            R"({{"GroupItemList":[{{"BlockList":[{{"Item1":1,"Item2":"{{"}},{{"Item1":700,"Item2":{}}}]}}]}})",
            engine::Json(shows).Dump());
    };
    // Planted before the release, because DeleteResource already has to see that the group shows
    // the picture.
    Plant(Name::GroupBlockDataFile, groupNaming(image->path));
    Library()->DeleteResource(image->id);
    EXPECT_TRUE(Files::Exists(file)) << "the group shows it";

    Plant(Name::GroupBlockDataFile, "garbage");
    Make<UserCustomImageManagerData>()->SaveAndDeleteselessResources();
    EXPECT_TRUE(Files::Exists(file)) << "a library that cannot be read may show it";

    // The record can be read again and names another picture, so now nothing holds the file.
    Plant(Name::GroupBlockDataFile, groupNaming("another"));
    Make<UserCustomImageManagerData>()->SaveAndDeleteselessResources();
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(LocalStorage, ADamagedLibraryListsOnlyTheImagesThatItHas) {
    const auto image = AddImage();
    // The bar lists 5, the real image and 9. There is no entry for 5 and the one for 9 is null, so
    // only the real image is left, and the favourites lose their single id.
    Plant(Name::CustomImageFile,
          fmt::format(R"({{"dataDic":{{"{0}":{1},"9":null}},"currentId":{0},"resourceBarList":[5,{0},9],)"
                      R"("favoriteBarList":[5]}})",
                      image->id, engine::ToJsonText(image)));
    EXPECT_THAT(Library()->GetDataIDs(), ElementsAre(image->id));
    EXPECT_TRUE(Library()->GetFavoriteDatas().empty());
    EXPECT_EQ(Library()->GetDatas().Count(), 1);
}

} // namespace
} // namespace Script
