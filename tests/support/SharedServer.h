#pragma once

#include "app/Application.h"
#include "local_server/LocalServer.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

/// One local server for several players, each of whom plays on a device with a data root of its own.
class SharedServer {
public:
    SharedServer() : SharedServer(std::filesystem::path()) {}
    /// On the database that a server before it kept in that folder, in this process or another.
    explicit SharedServer(const std::filesystem::path& kept);

    /// A device that reaches this server, in that form.
    app::Options Device(engine::Form form = engine::Form::Desktop) const {
        return {.serversFile = root / "servers.json", .form = form};
    }

    engine::test::TempFolder folder;
    /// Where the server keeps its database: the folder above, unless it was given one.
    std::filesystem::path root;
    local_server::LocalServer server;
};

/// Tests that run once in each form, with a device for each player on one server.
class SharedServerTest : public testing::TestWithParam<engine::Form>, public SharedServer {
protected:
    app::Options Device() const { return SharedServer::Device(GetParam()); }
    /// A picture of the screen in the temporary folder, named after the suite, to be looked at.
    static void Snap(GameDriver& game, std::string_view suite, std::string_view name) {
        game.Run(0.5);
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_{}_{}_{}.png", suite, name, engine::test::PictureNameOf(GetParam()))));
    }
};
