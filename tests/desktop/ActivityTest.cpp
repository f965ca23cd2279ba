/*
 * Runs the device services of MobileUtils on the desktop: the device id, the country code, the
 * music search and the gallery. The fixture points the music and the picture folder of the current
 * Activity at one temporary folder with a nested song, an unreadable mp3 and an empty picture. The
 * search and the gallery answer through callbacks, so the tests wait or run frames before they
 * look at what was collected.
 */
#include "desktop/Activity.h"

#include "audio/AudioInfoBase.h"
#include "core/android/MobileUtils.h"
#include "core/utils/SystemUtil.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "support/Framework.h"
#include "support/SilentWav.h"

#include <thread>

namespace Script {
namespace {

using engine::Files;
using testing::ElementsAre;

class ActivityTest : public ZemCore::test::FrameworkTest {
public:
    // One folder serves both uses, so the search meets the picture and the gallery meets the
    // music. The song lasts two seconds, which the search must report as a Length of 2000.
    ActivityTest() {
        desktop::Activity::Current().musicFolder = desktop::Activity::Current().pictureFolder = folder;
        Files::Replace(folder / "album/song.WAV", engine::test::SilentWav(2));
        Files::Replace(folder / "broken.mp3", "rubbish");
        Files::Replace(folder / "cover.png", "");
    }

    const engine::Path folder = TempDir() / "media";
};

TEST_F(ActivityTest, TheDeviceIdLastsForAnInstallation) {
    const std::string id = MobileUtils::GetAndroidID();
    Restart();
    EXPECT_EQ(MobileUtils::GetAndroidID(), id);
    // The id outlives a restart but not the temporary folder: with that gone, the next start
    // counts as a new installation and draws another id.
    std::filesystem::remove_all(TempDir());
    Restart();
    EXPECT_NE(MobileUtils::GetAndroidID(), id);
}

TEST_F(ActivityTest, TheCountryIsTheLocalesRegionOrElseTheLanguages) {
    const char* const before = std::getenv("LANG");
    // Copied at once, because a later setenv may invalidate what getenv returned.
    const std::string saved = before ? before : "";
    // Both of these rank above LANG in a POSIX locale and would hide the values set below.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    for (const auto& [locale, language, country] :
         {std::tuple("en_GB.UTF-8", "zh", "GB"), std::tuple("C", "zh", "CN"), std::tuple("C", "en", "")}) {
        // A region in the locale wins over the language: en_GB with zh gives GB. The C locale has
        // no region, so zh falls back to CN, and en to an empty code.
        setenv("LANG", locale, 1);
        engine::Localization::SetLanguage(language);
        EXPECT_EQ(MobileUtils::GetCountryCode(), country) << locale << " " << language;
    }
    setenv("LANG", saved.c_str(), 1);
    engine::Localization::SetLanguage("en");
}

TEST_F(ActivityTest, ASearchDescribesThePlayableMusicUnlessItIsStopped) {
    // This search is stopped at once, so neither of its callbacks may run, not even while the
    // second search is awaited.
    MobileUtils::SearchMusic([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    MobileUtils::StopSearchMusic();

    bool complete = false;
    int files = 0;
    List<Ptr<AudioDetailInfo>> found;
    MobileUtils::SearchFile([&] { complete = true; },
                            [&](Ptr<AudioDetailInfo> info) { found.push_back(info); }, [&] { ++files; });
    WaitUntil("the search ends",
              [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(5)), complete; });
    // The last callback counts each file met, playable or not: song, broken mp3 and picture. The
    // one before it gets the playable song alone.
    EXPECT_EQ(files, 3);
    ASSERT_EQ(found.Count(), 1);
    EXPECT_EQ(std::pair(found[0]->Name, found[0]->Length), std::pair(std::string("song.WAV"), 2000));
    EXPECT_EQ(found[0]->Md5, SystemUtil::GetMD5HashFromFile(found[0]->Path));
}

TEST_F(ActivityTest, TheGalleryAnswersWithAPictureOrACancel) {
    List<std::string> answers;
    const auto open = [&] {
        MobileUtils::OpenGallery([&](const std::string& path) { answers.push_back(path); },
                                 [&] { answers.push_back("cancel"); });
        Frames(2);
    };
    open();
    EXPECT_TRUE(ShowsText("cover.png") && !ShowsText("broken.mp3"));
    Press(engine::Key::Escape);
    open();
    // Dropping a file on the open gallery chooses it. The gallery is opened a second time for
    // this, since Escape ended the first with a cancel.
    Post(engine::FileDropEvent{folder / "cover.png"});
    EXPECT_THAT(answers, ElementsAre("cancel", (folder / "cover.png").string()));
}

} // namespace
} // namespace Script
