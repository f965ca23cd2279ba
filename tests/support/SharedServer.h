#pragma once

#include "app/Application.h"
#include "local_server/LocalServer.h"
#include "support/TempFolder.h"

/// One local server for several players, each of whom plays on a device with a data root of its own.
class SharedServer {
public:
    SharedServer();

    /// A device that reaches this server, in that form.
    app::Options Device(engine::Form form = engine::Form::Desktop) const {
        return {.serversFile = folder.Path() / "servers.json", .form = form};
    }

    /// Where the server keeps its database.
    engine::test::TempFolder folder;
    local_server::LocalServer server;
};
