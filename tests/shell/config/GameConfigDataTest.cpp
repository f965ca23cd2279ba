/*
 * Checks values that the rest of the game builds on: cache paths, server addresses, the canvas
 * size and the comparison of versions. The functions are static and share state, so the address
 * and version tests first set or parse what they need and then ask for the result. Addresses and
 * Versions are two names for one engine fixture and serve only to group the tests.
 */
#include "shell/config/GameConfigData.h"

#include "account/GamePlatform.h"
#include "engine/files/Files.h"
#include "shell/config/DataConfigManager.h"
#include "shell/game/GameVersion.h"
#include "support/EngineTest.h"

namespace Script {
namespace {

using Addresses = engine::test::EngineTest;
using Versions = engine::test::EngineTest;

TEST_F(Addresses, CacheNamesCannotLeaveTheCache) {
    const std::string inside = TempDir() / "temp/image/a/b.qvt";
    EXPECT_EQ(GameConfigData::GetImageCacheFolerPath("a/b.qvt"), inside);
    // One leading slash is dropped and the rest is taken as a name inside the cache.
    EXPECT_EQ(GameConfigData::GetImageCacheFolerPath("/a/b.qvt"), inside);
    // Refused names give an empty result instead of a corrected path. The third goes down one
    // folder and up two, so it ends above the cache; the last still begins with a slash after one
    // has been dropped.
    for (const char* name : {"..", "../x", "a/../../x", "//etc/passwd"}) {
        EXPECT_FALSE(GameConfigData::GetImageCacheFolerPath(name)) << name;
        EXPECT_FALSE(GameConfigData::GetAudioCacheFolderPath(name)) << name;
    }
    EXPECT_EQ(GameConfigData::GetImageRootPath("/x"), "/x");
}

TEST_F(Addresses, FollowTheDeployment) {
    GamePlatform::ParseChannel();
    GameConfigData::SetDeployment(
        GameConfigInfo::FromDeployment(R"({"ResourceUrl": "http://res/", "ProgramUrl": "http://app/",
        "WebUrl": "http://web/", "ThirdPartLoginUrl": {"qq": "http://qq"}})"));
    EXPECT_EQ(GameConfigData::GetResourceVersionServer("android"),
              "http://res/Orbly/resource/android/version");
    EXPECT_EQ(GameConfigData::GetResourceServer("android", ""), "http://res/base\\resource\\android");
    EXPECT_EQ(GameConfigData::GetPackageUrl("android", "a.apk"), "http://app/Orbly/package/android/a.apk");
    EXPECT_THAT(GameConfigData::GetHelpUrl(), testing::StartsWith("http://web/hm/web/pages/?language="));
    // There is no entry for wx, so its address is built from WebUrl, while qq has an entry of its
    // own that is used as it stands.
    EXPECT_EQ(GameConfigData::GetThirdPartLoginUrl("wx"), "http://web/hm/web/login_tmp?type=wx");
    EXPECT_EQ(GameConfigData::GetThirdPartLoginUrl("qq"), "http://qq");

    GameConfigData::SetDownloadFileServer("http://changed/");
    // New data replaces the whole configuration and is not merged into it: DownloadUrl, which this
    // text leaves out, is back at its default afterwards.
    GameConfigData::SetConfigData(R"({"GameUrl": "http://other/"})");
    EXPECT_EQ(GameConfigData::GetGameServer("x"), "http://other/x");
    EXPECT_EQ(GameConfigData::Info().DownloadUrl, GameConfigData::DefaultInfo().DownloadUrl);
}

TEST(CanvasSize, HoldsTheWholeLayoutOnAnyScreen) {
    // The canvas keeps the screen's shape and is at least 1920 by 1080. A wider screen keeps the
    // height of 1080 and gains width; a taller one keeps the width of 1920 and gains height, as in
    // 768 * 1920 / 1024 = 1440. The last case gives 3413.3, of which the fraction is dropped.
    EXPECT_EQ(DataConfigManager::GetCanvasSize(2000, 1125), Vec2(1920, 1080));
    EXPECT_EQ(DataConfigManager::GetCanvasSize(2340, 1080), Vec2(2340, 1080));
    EXPECT_EQ(DataConfigManager::GetCanvasSize(1024, 768), Vec2(1920, 1440));
    EXPECT_EQ(DataConfigManager::GetCanvasSize(1080, 1920), Vec2(1920, 3413));
}

TEST_F(Versions, OnlyALaterOneIsAnUpdate) {
    GameVersion::ParseVersion();
    // The parts are compared from the left, so 1.1.50 is older than 1.2.39 in spite of its 50. A
    // text with too few parts or with a part that is no number is never an update, while a leading
    // space and a fourth part do no harm.
    const Map<std::string, bool> isUpdate{{"1.2.39", false}, {"1.2.40", true},  {"1.3.0", true},
                                          {"2.0.0", true},   {"1.1.50", false}, {"0.9.99", false},
                                          {"9.9", false},    {"9.x.9", false},  {" 1.2.40.7", true}};
    for (const auto& [server, expected] : isUpdate) {
        GameVersion::SetRemoteVersion(server);
        EXPECT_EQ(GameVersion::CompareVersion(), expected) << server;
    }
}

TEST_F(Versions, ADamagedResourceVersionIsDropped) {
    GameVersion::SaveToLocalVersion(" 7 ");
    GameVersion::ParseVersion();
    EXPECT_EQ(GameVersion::ResVersion(), 7);

    // Text that is no number sets the version to 0 and also removes the file, so the damaged value
    // is not met again at the next start.
    GameVersion::SaveToLocalVersion("abc");
    GameVersion::ParseVersion();
    EXPECT_EQ(GameVersion::ResVersion(), 0);
    EXPECT_FALSE(GameVersion::HasVersionFile());
}

} // namespace
} // namespace Script
