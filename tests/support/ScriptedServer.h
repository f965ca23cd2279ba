#pragma once

#include "engine/base/List.h"
#include "support/TempFolder.h"

#include <map>
#include <memory>
#include <string>

/// An HTTP server on loopback that gives the replies a test has set, and 404 for anything else.
class ScriptedServer {
public:
    struct Part {
        std::string name, filename, content;
    };
    struct Request {
        /// With the query.
        std::string target;
        std::string contentType;
        /// Empty for a multipart form, whose parts come in their order instead.
        std::string body;
        std::map<std::string, std::string> headers;
        engine::List<Part> parts{};
    };

    ScriptedServer();
    ~ScriptedServer();

    /// For a GET or a POST to any path with that ending. The longest ending wins.
    void Reply(const std::string& pathEnding, std::string body, int status = 200, std::string encoding = {});
    /// Those since the last call, oldest first.
    engine::List<Request> TakeRequests();

    /// "http://127.0.0.1:PORT".
    std::string Origin() const;
    /// A file for `app::Options::serversFile` that puts every server here.
    std::filesystem::path DeploymentFile() const;

private:
    struct State;
    std::unique_ptr<State> _state;
    engine::test::TempFolder _folder;
};
