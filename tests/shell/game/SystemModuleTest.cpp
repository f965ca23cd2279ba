/*
 * Checks what the game does around a login: writing the first records, renewing a session,
 * offering to quit and pointing out a large cache. Each test enters as a guest, then acts through
 * the screens, the files or SystemModule itself.
 */
#include "shell/game/SystemModule.h"
#include "account/AccountModule.h"
#include "engine/files/Files.h"
#include "shell/StartedGame.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {
namespace {

using engine::Files;
using System = StartedGame;

std::filesystem::path AccountFolder() { return LocalStorageManager::GetInstance()->GetUserDirectory(); }

TEST_F(System, TheFirstLoginWritesTheStarterRecordsAndNoLaterOneDoes) {
    EnterAsGuest();
    const std::filesystem::path folder = AccountFolder(), favourites = folder / "favorites_data";
    EXPECT_TRUE(std::filesystem::is_directory(folder / "image"));
    EXPECT_EQ(Files::ReadText(favourites), R"({"datas":[]})");

    // Holds the same data as the starter record but with spaces, so a rewrite would show in the
    // text.
    const std::string changed = R"({ "datas": [] })";
    Files::Replace(favourites, changed);
    Restart();
    // After a restart either screen may come up, and only the first needs another login.
    WaitUntil("a way in shows", [this] { return IsShown("GuestLoginBtn") || IsShown("StartGamePanel"); });
    if (IsShown("GuestLoginBtn")) EnterAsGuest();
    EXPECT_EQ(AccountFolder(), folder);
    EXPECT_EQ(Files::ReadText(favourites), changed);
}

TEST_F(System, ASessionReportedAsOverIsRenewed) {
    EnterAsGuest();
    Run(1);
    bool renewed = false;
    // Subscribed before the message is processed, so that a quick renewal is not missed.
    RequireModule<AccountModule>().ReloginSuccessEvent += [&] { renewed = true; };
    const engine::Json offline = engine::Json::Parse(R"({"online": 0})");
    RequireModule<SystemModule>().ProcessMessage(&offline);
    WaitUntil("the account is in again", [&] { return renewed; });
}

TEST_F(System, EscapeOffersToQuitOnlyWhenItHasNoOtherUse) {
    EnterAsGuest();
    Click("MyLevelBtn");
    Run(1);
    // This press is used up by the screen that was just opened; the next one finds nothing to
    // close and brings the question.
    Press(engine::Key::Escape);
    Run(1);
    EXPECT_FALSE(ShowsText("Quit the game?"));
    Press(engine::Key::Escape);
    WaitForText("Quit the game?");
}

TEST_F(System, ALargeCacheIsPointedOutAfterTheLogin) {
    const std::filesystem::path track =
        std::filesystem::path(GameConfigData::GetTempFolderPath("audio")) / "track";
    std::filesystem::create_directories(track.parent_path());
    Files::Replace(track, "");
    // One byte over 1 GiB (1 << 30 is 1,073,741,824). Stretching an empty file saves writing that
    // much data.
    std::filesystem::resize_file(track, (1 << 30) + 1);
    EnterAsGuest();
    WaitForText("more than 1 GB");
    RequireModule<SystemModule>().CleanCachedAudio();
    EXPECT_EQ(RequireModule<SystemModule>().GetCachedAudioSize(), 0);
}

} // namespace
} // namespace Script
