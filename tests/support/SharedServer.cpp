/*
 * Starts a local server on its own or a kept folder, and writes the file through which the devices
 * find it.
 */
#include "support/SharedServer.h"

#include "app/LevelUploads.h"

#include "engine/files/Files.h"
#include "engine/reflect/Type.h"
#include "shell/config/GameConfigInfo.h"
#include "shell/game/GameVersion.h"

// Members are built in the order folder, root, server, and each may use those before it.
SharedServer::SharedServer(const std::filesystem::path& kept)
    : root(kept.empty() ? folder.Path() : kept),
      server({root, app::FindShareRoot() / "builtin", Script::ClientVersion::Version,
              std::make_shared<local_server::ServerClock>(),
              app::LevelPackageCheck(app::FindShareRoot() / "builtin"), app::LevelPackageLimits(),
              app::GoodsPackageCheck(app::FindShareRoot() / "builtin"), app::GoodsPackageBytes(),
              app::GoodsPackageSentBytes(), app::PictureBound()}) {
    // Written last, as its content is made from the server's address.
    engine::Files::Replace(root / "servers.json",
                           engine::ToJsonText(Script::GameConfigInfo::ForOrigin(server.Address())));
}
