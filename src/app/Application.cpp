/*
 * Brings the program up in a fixed order and takes it down again. The constructor prepares the
 * data folder and the log, registers the types, reserves tags and layers, starts the engine,
 * settles which servers to use and only then loads the main scene. ChooseServers either starts a
 * server within the program or reads a deployment file. The free functions find the folders that
 * the engine is given.
 */
#include "app/Application.h"

#include "app/LevelUploads.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/SceneObject.h"
#include "physics/PhysicsNames.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameVersion.h"

// Written by the build from the Register.cpp files.
void RegisterDesktopTypes(engine::TypeRegistry& types);
void RegisterGameTypes(engine::TypeRegistry& types);

namespace app {

namespace fs = std::filesystem;

fs::path DefaultDataRoot() {
    // A relative XDG_DATA_HOME is passed over as if unset, so the result does not depend on the
    // working directory; HOME is needed only then.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "hollowmere";
    const char* home = std::getenv("HOME");
    if (!home) engine::Fail("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / ".local/share/hollowmere";
}

fs::path FindShareRoot() {
    // The link leads to the program itself, wherever it was started from. A program in
    // /opt/game/bin looks for its share folder in /opt/game/bin first and then in /opt/game.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "share/hollowmere";
    return fs::exists(beside) ? beside : programFolder.parent_path() / "share/hollowmere";
}

void RegisterTypes() {
    RegisterDesktopTypes(engine::TypeRegistry::Get());
    RegisterGameTypes(engine::TypeRegistry::Get());
}

Application::Application(const Options& options) {
    const fs::path dataRoot = fs::absolute(options.dataRoot);
    // create_directories also returns false when the folder already exists, so only false together
    // with an error code is a failure.
    if (std::error_code error; !fs::create_directories(dataRoot, error) && error)
        engine::Fail("cannot use {}: {}", dataRoot.string(), error.message());
    engine::Log::SetFile(dataRoot / "hollowmere.log");

    RegisterTypes();
    // Before any template is read, so that the tags and layers of a package from a server cannot take the
    // game's own places among the few that there are.
    engine::SceneObject::KeepTags(Script::PhysicsTag::kAll);
    engine::Layers::Keep(Script::PhysicsLayer::kAll);
    _engine.emplace(engine::EngineOptions{.title = "Hollowmere",
                                          .windowSize = options.windowSize,
                                          .headless = options.headless,
                                          .drawsHeadless = options.drawsHeadless,
                                          .form = options.form,
                                          .dataRoot = dataRoot,
                                          .shareRoot = FindShareRoot()});
    // Comes after the engine, whose folders the local server is given, and before the main scene,
    // so that its objects find the deployment already set.
    ChooseServers(options);
    engine::Instantiate(engine::Resources().LoadTemplate("Scenes/Main"));
}

void Application::ChooseServers(const Options& options) {
    using Script::GameConfigData, Script::GameConfigInfo;
    // No servers file means playing against the local server, and the deployment is then built
    // from the address it reports. A clock given in the options is shared with it; otherwise it
    // gets its own.
    if (options.serversFile.empty()) {
        _localServer.emplace(local_server::LocalServer::Settings{
            engine::Platform::DataRoot() / "local_server", engine::Platform::BuiltInRoot(),
            Script::ClientVersion::Version,
            options.serverClock ? options.serverClock : std::make_shared<local_server::ServerClock>(),
            LevelPackageCheck(engine::Platform::BuiltInRoot()), LevelPackageLimits(),
            GoodsPackageCheck(engine::Platform::BuiltInRoot()), GoodsPackageBytes(), GoodsPackageSentBytes(),
            PictureBound(), MusicCheck(), TooLargeUpload()});
        return GameConfigData::SetDeployment(GameConfigInfo::ForOrigin(_localServer->Address()));
    }
    try {
        const std::optional<std::string> text = engine::Files::ReadText(options.serversFile);
        // Only half a sentence, because the handler below puts the file's name in front: "cannot
        // use servers.txt: it cannot be read".
        if (!text) engine::Fail("it cannot be read");
        GameConfigData::SetDeployment(GameConfigInfo::FromDeployment(*text));
    } catch (const engine::Error& error) {
        engine::Fail("cannot use {}: {}", options.serversFile.string(), error.what());
    }
}

Application::~Application() {
    // The engine goes first, while the log file is still set and the local server still exists; as
    // a member, the server is destroyed after this body has run.
    _engine.reset();
    engine::Log::SetFile({});
}

} // namespace app
