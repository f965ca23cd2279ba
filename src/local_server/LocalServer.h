#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace local_server {

/// Stands in for the game's servers, on a free loopback port, for as long as it exists.
class LocalServer {
public:
    struct Settings {
        /// Where it keeps its database and its outbox.
        std::filesystem::path folder;
        /// The program's built-in files, from which it serves the resource package and the web pages.
        std::filesystem::path builtInRoot;
        /// What it names as the newest version of the program.
        std::string programVersion;
    };

    /// Throws if it cannot open its database or listen.
    explicit LocalServer(Settings settings);
    ~LocalServer();

    /// "http://127.0.0.1:port".
    std::string Address() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace local_server
