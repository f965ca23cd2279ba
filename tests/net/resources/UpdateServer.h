#pragma once

#include "engine/files/Archive.h"
#include "shell/game/GameManager.h"
#include "support/GameDriver.h"
#include "support/ScriptedServer.h"

namespace Script {

/// Update servers that have nothing new, until a test says otherwise.
struct UpdateServer {
    /// Later than any built-in package's.
    static constexpr const char* kNewer = "2100000000";

    UpdateServer() {
        server.Reply("/package/android/version", "1.2.39");
        server.Reply("/resource/android/version", "");
    }

    static std::string Zip(const Map<std::string, std::string>& files) {
        List<engine::Archive::Entry> entries;
        for (const auto& [name, text] : files) entries.push_back({name, {text.begin(), text.end()}});
        return std::string(engine::AsText(engine::Archive::Pack(entries)));
    }

    ScriptedServer server;
};

/// The real program, started against an `UpdateServer`.
class UpdatingGame : public testing::Test, public UpdateServer, public GameDriver {
public:
    using GameDriver::Run;

    UpdatingGame() : GameDriver({.serversFile = server.DeploymentFile()}) {}

    static bool HasLoaded() { return GameManager::GetInstance()->HasLoaded(); }
    void Load() { WaitUntil("the game has loaded", HasLoaded); }
    std::string Stored(const std::string& name) const {
        return engine::Files::ReadText(TempDir() / name).value_or("missing");
    }
    /// What has been asked of the update servers since the last call, without the folders.
    List<std::string> Asked() {
        List<std::string> names;
        for (const auto& request : server.TakeRequests())
            if (const std::size_t at = request.target.find("android/"); at != std::string::npos)
                names.push_back(request.target.substr(at + 8));
        return names;
    }
};

} // namespace Script
