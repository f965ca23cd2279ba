#pragma once

#include "../shell/StartedGame.h"
#include "account/AccountModule.h"
#include "net/protocol/NetManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/ui/UIModule.h"
#include "support/ScriptedServer.h"

namespace Script {

/// The game at its login screen, with every server replaced by one that says what the test tells it to.
class ScriptedGame : public StartedGame {
protected:
    ScriptedGame() {
        WaitFor("GuestLoginBtn");
        Settle();
        GameConfigData::SetGameConfigInfo(GameConfigInfo::ForOrigin(server.Origin()));
    }

    static NetManager& Network() { return *NetManager::GetInstance(); }
    static AccountModule& Account() { return RequireModule<AccountModule>(); }

    static std::string Envelope(CmdId cmd, std::string_view message, int errCode = 0) {
        return fmt::format(R"({{"cmd":{},"errCode":{},"err":null,"message":{}}})", static_cast<int>(cmd),
                           errCode, message);
    }
    void Answer(CmdId cmd, std::string_view message, int errCode = 0) {
        server.Reply("", Envelope(cmd, message, errCode));
    }

    /// Until no request is under way any more.
    void Settle() {
        for (int quiet = 0; quiet < 3; quiet = engine::Http::InFlight() == 0 ? quiet + 1 : 0) {
            WaitUntil("the replies have come", [] { return engine::Http::InFlight() == 0; });
            Frames();
        }
    }

    /// Has the name added to `heard` whenever the event is raised.
    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event += [name, notes = _notes] { notes->push_back(name); };
    }
    List<std::string> Heard() { return std::exchange(*_notes, {}); }

    ScriptedServer server;

private:
    std::shared_ptr<List<std::string>> _notes = std::make_shared<List<std::string>>();
};

} // namespace Script
