/*
 * Steps that tests of the online screens share. Some go through the screens as a player does, and
 * wait until no message is queued before they click; the others reach past the screens, to the
 * network manager or straight into the local server's database.
 */
#include "support/OnlineSteps.h"

#include "app/Application.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/base/Base64.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"
#include "levels/LevelManager.h"
#include "local_server/Database.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/Uploader.h"
#include "screens/results/CheckpointCompetePanel.h"

namespace Script {

void ClickWhenAnswered(engine::test::Driver& game, std::string_view path) {
    game.WaitFor(path);
    // The control can be there before the replies that fill its screen, so its presence alone is
    // not enough to click on.
    game.WaitUntil("the server has answered", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.Run(0.6);
    game.Click(path);
}

void OpenFirstHouseLevel(engine::test::Driver& game) {
    ClickWhenAnswered(game, "LevelLibBtn");
    ClickWhenAnswered(game, "SearchTab");
    game.TypeInto("SearchInput", "lantern");
    game.Click("SearchBtn");
    ClickWhenAnswered(game, "ItemBtn");
    game.WaitForText("Hollowmere");
}

void LeaveResult(engine::test::Driver& game) {
    const auto result = UIEventDispatcher::GetInstance()->GetPanel<CheckpointCompetePanel>();
    game.WaitUntil("the result is shown", [&] { return result->IsActiveAndEnabled(); });
    result->Hide();
    LevelManager::GetInstance()->QuitLevel();
}

Bytes PlayableLevelPackage() {
    return engine::Files::Read(app::FindShareRoot() / "builtin/house_levels/1.zip").value();
}

void PostLevel(engine::test::Driver& game, const std::string& name, const Bytes& package) {
    // The reply comes while the game runs, so the handler only sets this flag and the wait below
    // looks at it.
    bool isAnswered = false;
    NetManager::GetInstance()
        ->SendUploadRequest("game/addEditGame", {{"file_game_asset", {name, package}}}, {{"gameName", name}})
        ->UploadCompleteEvent += [&](const Bytes&) { isAnswered = true; };
    game.WaitUntil("the server has answered", [&] { return isAnswered; });
}

void SpoilPackage(const engine::test::Driver& game, const std::string& name, const Bytes& package) {
    local_server::Database db(game.TempDir() / "local_server" / "server.sqlite");
    // The name comes from the content, so spoiling with the same package again replaces its row
    // instead of adding another.
    const std::string path = "uploads/" + engine::Digest::Md5(package);
    db.Run("INSERT OR REPLACE INTO upload VALUES (?, ?)", {path, engine::Base64::Encode(package)});
    // Runs after the insert, so that the level never names an upload that is not stored yet.
    db.Run("UPDATE level SET package = ? WHERE name = ?", {path, name});
}

} // namespace Script
