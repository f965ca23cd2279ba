/*
 * Checks the loaders for the desktop, the editor and a list of remote packages, and the request
 * for notices. Each test first lets the game finish its own start, then runs a loader against the
 * scripted servers and looks at the files it left, the panels it shows and how often it reports
 * completion. `Begin` only starts a loader, and `Finish` waits for it and sets the count back for
 * the next one.
 */
#include "core/application/GameApplication.h"
#include "net/notices/NetNotice.h"
#include "net/resources/EditorResourceLoader.h"
#include "net/resources/LoadingLoader.h"
#include "net/resources/PCResourceLoader.h"
#include "net/resources/UpdateServer.h"

namespace Script {
namespace {

class OtherLoaders : public UpdatingGame {
protected:
    // The game's own update writes to the same data folder, so it has to be over before a loader
    // under test begins.
    OtherLoaders() { Load(); }

    // Starts a loader of the given kind and returns at once. It counts completions rather than
    // setting a flag, so that a second one shows.
    template <class Manager>
    void Begin() {
        const auto manager = Make<Manager>();
        manager->LoadCompleteEvent += [this] { ++completions; };
        manager->Load();
    }
    void Finish() {
        WaitUntil("it is complete", [this] { return completions > 0; });
        // Leaves a second in which a doubled completion would still be counted.
        Run(1);
        EXPECT_EQ(std::exchange(completions, 0), 1);
    }

    int completions = 0;
};

// Version 1 is older than the stored one, so the package on offer is left alone. The newer one is
// unpacked and its version stored by the loader, as the package itself has no such file. The edit
// file in the user's folder goes, and so does the downloaded package.
TEST_F(OtherLoaders, TheDesktopLoaderReplacesAnOlderPackageOnly) {
    server.Reply("/win64/source.qvp", Zip({{"desktop", "new"}}));
    server.Reply("/win64/version", "1\n");
    Begin<PCResourceLoader>();
    Finish();
    EXPECT_EQ(Stored("desktop"), "missing");

    engine::Files::Replace(TempDir() / "user_data/someone/edit_source_file", "{}");
    server.Reply("/win64/version", kNewer);
    Begin<PCResourceLoader>();
    Finish();
    EXPECT_EQ(Stored("desktop"), "new");
    EXPECT_EQ(Stored("version"), kNewer);
    EXPECT_EQ(Stored("user_data/someone/edit_source_file"), "missing");
    EXPECT_FALSE(engine::Files::Exists(engine::Platform::CacheRoot() / "source.qvp"));
}

// A version that is not a number stops the loader with a choice, and OK asks the server anew. In
// the second half no package is scripted, so the download fails and completion must not be
// reported.
TEST_F(OtherLoaders, TheDesktopLoaderShowsWhyItStoppedAndTriesAgain) {
    ExpectError("not a whole number");
    server.Reply("/win64/version", "soon");
    Begin<PCResourceLoader>();
    WaitForText("not a whole number");
    EXPECT_TRUE(IsShown("AlertPanel/CancelBtn"));
    server.Reply("/win64/version", "1\n");
    Click("AlertPanel/OkBtn");
    Finish();

    ExpectError("can not find source.qvp from remote");
    server.Reply("/win64/version", kNewer);
    Begin<PCResourceLoader>();
    WaitForText("Could not download the resources");
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(IsShown("AlertPanel/OkBtn") && IsShown("AlertPanel/CancelBtn"));
}

// No server is scripted for it: it shows its prompt, is still waiting after 0.4 seconds and then
// completes.
TEST_F(OtherLoaders, TheEditorLoaderOnlyWaits) {
    Begin<EditorResourceLoader>();
    Run(0.4);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(IsShown("EditLoadingPanel/PromptText"));
    Finish();
}

// Both packages hold "b", and the later one wins. The joined text reads "1" from the first, "2"
// from the second and "missing" for the temporary download.
TEST_F(OtherLoaders, RemotePackagesAreUnpackedInOrder) {
    server.Reply("/one", Zip({{"a", "1"}, {"b", "1"}}));
    server.Reply("/two", Zip({{"b", "2"}}));
    const auto loader =
        Make<RemoteLoader>(server.Origin() + "/", GameApplication::Current().GetTaskExecutor());
    loader->LoadCompleteEvent += [this] { ++completions; };
    loader->Load({"one", "two"});
    Finish();
    EXPECT_EQ(Stored("a") + Stored("b") + Stored("temp/two"), "12missing");
}

TEST_F(OtherLoaders, ANoticeRequestCallsExactlyOneCallback) {
    // Both callbacks add to one string, so a call to each would show up as a longer text than
    // expected.
    const auto outcome = [this](const char* reply, int status = 200) {
        server.Reply("/hm/web/gameNotice", reply, status);
        std::string heard;
        Make<NetNotice>(
            NoticeInput{NoticeLanuage::English, NoticeType::ServerDownAnnouncement},
            *GameApplication::Current().GetTaskExecutor(),
            [&](Ptr<NoticeMessageCallBack> notices) { heard += "notice " + notices->datas.front()->title; },
            [&](const std::string& error) { heard += "error " + error; });
        WaitUntil("an answer", [&] { return !heard.empty(); });
        return heard;
    };
    EXPECT_EQ(outcome(R"({"datas": [{"title": "Hello", "extra": 1}]})"), "notice Hello");
    // The game asks for notices of its own too.
    EXPECT_TRUE(std::ranges::any_of(server.TakeRequests(), [](const auto& request) {
        // The body is JSON escaped as form text: {"language":1,"type":2}.
        return request.target == "/hm/web/gameNotice?type=2" &&
               request.contentType == "application/x-www-form-urlencoded" &&
               request.body == "%7B%22language%22%3A1%2C%22type%22%3A2%7D";
    }));

    // An answer of null parses but holds no notices, so it goes to the error callback.
    EXPECT_EQ(outcome("null"), "error callback is null");
    EXPECT_EQ(outcome("{}", 500), "error HTTP 500");
    EXPECT_THAT(outcome("{"), testing::StartsWith("error "));
}

} // namespace
} // namespace Script
