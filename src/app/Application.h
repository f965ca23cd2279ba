#pragma once

#include "engine/Engine.h"
#include "local_server/LocalServer.h"

#include <optional>

namespace app {

struct Options {
    std::filesystem::path dataRoot;
    /// Names a deployment. Without it the program runs its own server.
    std::filesystem::path serversFile;
    engine::Form form = engine::Form::Desktop;
    engine::Vec2i windowSize{1280, 720};
    bool headless = false;
    /// Headless, every frame is still drawn.
    bool drawsHeadless = false;
    /// The time of the program's own server; its own clock if null.
    std::shared_ptr<local_server::ServerClock> serverClock;
};

/// "$XDG_DATA_HOME/hollowmere".
std::filesystem::path DefaultDataRoot();
/// Where the packed content lies: beside the program in a build tree, or under the prefix of an installed
/// one.
std::filesystem::path FindShareRoot();
/// Makes the game's classes known to content.
void RegisterTypes();

/// The whole program, wired together and ready for its first frame.
class Application {
public:
    /// Throws, with a message for the player, if the game cannot start.
    explicit Application(const Options& options);
    ~Application();

    engine::Engine& GetEngine() { return *_engine; }

private:
    void ChooseServers(const Options& options);

    /// Outlasts the engine, whose last act is to log out.
    std::optional<local_server::LocalServer> _localServer;
    std::optional<engine::Engine> _engine;
};

} // namespace app
