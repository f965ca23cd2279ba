/*
 * Runs the game's update at start-up against scripted servers, from the version check through the
 * file list or whole package to the stored result. A test puts an offer on the server, restarts
 * the game, answers the panels that appear and then compares the data folder and the requests
 * made. The stored version tells whether an update took effect: it must change only when
 * everything has arrived, so that a broken update is taken up again at the next start.
 */
#include "net/resources/UpdateRecords.h"
#include "net/resources/UpdateServer.h"

namespace Script {
namespace {

using engine::Files, testing::ElementsAre, testing::HasSubstr, testing::Not;

class ResourceUpdate : public UpdatingGame {
protected:
    // The first start unpacks the built-in package, which gives `Offer` a file list to build on.
    ResourceUpdate() { Load(); }

    /// Offers a newer version: what the device holds, and these files besides.
    void Offer(const List<std::string>& added, std::int64_t sizeOfEach = 1) {
        // Starting from the list the device already holds, only the added files count as new. The
        // size is merely what the list claims, so a large update can be offered with a few bytes
        // of text.
        const auto list = engine::FromJsonText<Ptr<LoadingSourceInfo>>(Stored("res_info"));
        for (const std::string& name : added) {
            list->FileList.Set(name, {name, name, sizeOfEach, "sum of " + name});
            server.Reply(name, "text of " + name);
        }
        server.Reply("/resource/android/version", kNewer);
        server.Reply(fmt::format("/base/resource/android/{}/res_info", kNewer), engine::ToJsonText(list));
        Start();
    }
    void OfferPackage(std::string zip, std::int64_t size) {
        // With no list on the device and none on the server, the update has to fall back on the
        // whole package.
        std::filesystem::remove(TempDir() / "res_info");
        server.Reply("/resource/android/version", kNewer);
        server.Reply("/res_packge_info", fmt::format(R"({{"Name": "all.qvp", "Size": {}}})", size));
        server.Reply("/all.qvp", std::move(zip));
        Start();
    }
    // Restarts the game on the same data folder. The requests so far are thrown away, so `Asked`
    // then tells of the new run alone. Answers must be scripted before this is called.
    void Start() {
        Quit();
        Asked();
        Restart();
    }
};

TEST_F(ResourceUpdate, AColdStartUnpacksTheBuiltInPackageAndTheNextDoesNot) {
    // The two entries are the checks of the program's and the resources' version, which look alike
    // once the folders are cut off.
    EXPECT_THAT(Asked(), ElementsAre("version?r=0", "version"));
    EXPECT_EQ(Stored("version"), Files::ReadText(engine::Platform::BuiltInRoot() / "version"));
    WaitUntil("the loading screen has gone", [this] { return !IsShown("MobileLoadingPanel"); });

    // Unpacking the built-in package a second time would overwrite this text.
    Files::Replace(TempDir() / "res_info", "untouched");
    Start();
    Load();
    EXPECT_EQ(Stored("res_info"), "untouched");
}

// Thirteen files are offered, new/10 to new/22, and the last one fails. The next start does not
// ask for the first ten again but fetches new/20 to new/22, so progress is kept for the ten and
// the old version stays until all are there.
TEST_F(ResourceUpdate, AnInterruptedUpdateIsCompletedByTheNextStart) {
    List<std::string> names;
    for (int number = 10; number < 23; ++number) names.push_back(fmt::format("new/{}", number));
    const std::string before = Stored("version");
    Offer(names);
    server.Reply("new/22", "", 500);
    WaitForText("Could not update the resources");
    EXPECT_EQ(Stored("version"), before);

    server.Reply("new/22", "last");
    Start();
    Load();
    const auto file = [](const char* name) { return fmt::format("{}/{}", kNewer, name); };
    EXPECT_THAT(Asked(), ElementsAre("version?r=0", "version", file("res_info"), file("new/20"),
                                     file("new/21"), file("new/22")));
    EXPECT_EQ(Stored("new/10"), "text of new/10");
    EXPECT_EQ(Stored("version"), kNewer);
}

// 22,020,096 bytes are exactly 21 times 1,048,576, and from there on the player is asked. One byte
// less is fetched without a question. Declining still starts the game, on the old version.
TEST_F(ResourceUpdate, ALargeUpdateIsAskedAboutAndCanBeDeclined) {
    Offer({"large"}, 22'020'096);
    WaitForText("21 MB");
    Click("AlertPanel/CancelBtn");
    Load();
    EXPECT_EQ(Stored("large"), "missing");
    EXPECT_NE(Stored("version"), kNewer);

    Offer({"large"}, 22'020'095);
    Load();
    EXPECT_EQ(Stored("large"), "text of large");
}

TEST_F(ResourceUpdate, AFileThatCannotBeWrittenOrLeavesTheDataRootEndsTheUpdate) {
    const std::string outside = TempDir().string() + ".escaped";
    // The first name is a path beside the data folder. The second needs a folder where the file
    // "version" already stands, so it cannot be written.
    for (const std::string& name : {outside, std::string("version/below_a_file")}) {
        Offer({name});
        WaitForText("Could not update the resources");
        EXPECT_FALSE(HasLoaded());
    }
    EXPECT_FALSE(Files::Exists(outside));
}

TEST_F(ResourceUpdate, WithoutAFileListTheWholePackageIsFetched) {
    // One byte short of 32 MB is shown as 31 MB, as the size is rounded down.
    OfferPackage(Zip({{"res_info", "{}"}, {"deep/file", "packed"}}), 33'554'431);
    WaitForText("31 MB");
    Click("AlertPanel/OkBtn");
    Load();
    EXPECT_EQ(Stored("deep/file"), "packed");
    EXPECT_EQ(Stored("version"), kNewer);
}

TEST_F(ResourceUpdate, APackageThatCannotBeSavedEndsTheUpdate) {
    // Where the package would be saved, a folder is in the way.
    const engine::Path saved = engine::Platform::CacheRoot() / "source.qvp.tmp";
    std::filesystem::remove(saved);
    // Writing a file below the path turns it into a folder that is not empty, so the package
    // cannot be saved there. The claimed 100 bytes are too few for a question to the player.
    Files::Replace(saved / "in the way", "");
    OfferPackage(Zip({{"deep/file", "packed"}}), 100);
    WaitForText("Could not update the resources");
    EXPECT_THAT(LogText(), HasSubstr("cannot write " + saved.string()));
    EXPECT_EQ(Stored("deep/file"), "missing");
    EXPECT_NE(Stored("version"), kNewer);
}

TEST_F(ResourceUpdate, ADamagedOrEscapingPackageChangesNothing) {
    // In the second package a good entry comes before the one that leaves the folder. That "first"
    // is missing afterwards shows that a package is not left half unpacked.
    for (const std::string& zip : {std::string("no zip"), Zip({{"first", "x"}, {"../escaped", "x"}})}) {
        ExpectError("cannot be unpacked");
        OfferPackage(zip, 1);
        WaitForText("Could not update the resources");
        EXPECT_EQ(Stored("first"), "missing");
        EXPECT_NE(Stored("version"), kNewer);
    }
}

// A page of HTML sent with status 200 is no version and counts as a server out of reach, just like
// a 503.
TEST_F(ResourceUpdate, AFailingServerLeavesAMessageNoSpinnerAndAWayOn) {
    for (const auto& [path, status] :
         {std::pair("/resource/android/version", 200), std::pair("/package/android/version", 503)}) {
        server.Reply(path, "<html>", status);
        Start();
        WaitForText("Could not reach the server");
        EXPECT_FALSE(IsShown("activity"));
        EXPECT_TRUE(ShowsText("Try again"));
        EXPECT_TRUE(ShowsText("Quit"));
    }
    SavePng(engine::test::PicturePath("hollowmere_update_failed.png"));
    // Trying again while the server is still down fails as before; once it is back, the game starts.
    Click("AlertPanel/OkBtn");
    WaitForText("Could not reach the server");
    // Both answers are still scripted from the loop, so both have to be put right before the retry
    // can succeed.
    server.Reply("/package/android/version", "1.2.39");
    server.Reply("/resource/android/version", "");
    Click("AlertPanel/OkBtn");
    Load();
    WaitFor("GuestLoginBtn");
}

// OK repeats the update within the same run, with no restart. Cancel on the failed version check
// quits, unlike the question about a large update, where it goes on to the game.
TEST_F(ResourceUpdate, AFailedUpdateCanBeRetriedOrLeftByQuitting) {
    Offer({"new/1"});
    server.Reply("new/1", "", 500);
    WaitForText("Could not update the resources");
    server.Reply("new/1", "mended");
    Click("AlertPanel/OkBtn");
    Load();
    EXPECT_EQ(Stored("new/1"), "mended");
    EXPECT_EQ(Stored("version"), kNewer);

    server.Reply("/package/android/version", "", 503);
    Start();
    WaitForText("Could not reach the server");
    Click("AlertPanel/CancelBtn");
    EXPECT_TRUE(engine::Engine::IsQuitting());
}

TEST_F(ResourceUpdate, OnlyALaterProgramIsOfferedAndALaterGameVersionIsRequired) {
    // 1.1.50 is not later than 1.2.39 although 50 is more than 39, so the parts are compared from
    // the left. A version with a part missing or with no numbers is passed over, and the game
    // starts.
    for (const char* version : {"1.1.50", "1.2", "abc"}) {
        server.Reply("/package/android/version", version);
        Start();
        Load();
    }
    server.Reply("/package/android/version", "2.0.0");
    Start();
    WaitForText("too old");
    Click("AlertPanel/ReturnBtn");
    EXPECT_TRUE(engine::Engine::IsQuitting());
}

// The server names five bytes. The first package has thirteen and the second exactly five, so the
// right length alone is not enough to be accepted. The name's "../" must not lead out of the cache
// folder either, and after both failures the player can still cancel and play.
TEST_F(ResourceUpdate, AnUnverifiedProgramIsNeitherKeptNorFatal) {
    server.Reply("/package/android/version", "1.2.40");
    server.Reply("/android/info", R"({"size": "5", "name": "../game.apk", "title": "Spring"})");
    for (const char* package : {"short of five", "fives"}) {
        server.Reply("/game.apk", package);
        Start();
        WaitForText("Update (0.0 MB)");
        Click("downBtn");
        WaitForText("could not be downloaded and verified");
        EXPECT_FALSE(Files::Exists(engine::Platform::CacheRoot() / "game.apk"));
        EXPECT_FALSE(Files::Exists(engine::Platform::CacheRoot() / "../game.apk"));
        EXPECT_FALSE(engine::Engine::IsQuitting());
    }
    Click("cancelBtn");
    Load();
}

} // namespace
} // namespace Script
