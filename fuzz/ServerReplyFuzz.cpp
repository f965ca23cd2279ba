// Replies of a game server, which need not be ours. The reply names the command it answers, so one input can
// reach the handler of any command; whatever it holds, the game takes it in or refuses it, and goes on.

#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "engine/http/Http.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/config/GameConfigData.h"
#include "support/LevelGame.h"
#include "support/ScriptedServer.h"

namespace {

using namespace Script;

/// A guest at the start menu, whose servers have been replaced by one that says what the input says.
struct RepliedGame {
    RepliedGame() { GameConfigData::SetGameConfigInfo(GameConfigInfo::ForOrigin(server.Origin())); }

    void Settle() {
        for (int quiet = 0; quiet < 3; quiet = engine::Http::InFlight() == 0 ? quiet + 1 : 0) {
            game.WaitUntil("the replies have come", [] { return engine::Http::InFlight() == 0; });
            game.Frames();
        }
    }

    LevelDriver game;
    ScriptedServer server;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RepliedGame* const replied = new RepliedGame;
    replied->server.Reply("", std::string(reinterpret_cast<const char*>(data), size));
    NetManager::GetInstance()->SendCmdRequest(Make<LikePlayerMessage>(7));
    replied->Settle();
    replied->game.Frames(2);
    return 0;
}
