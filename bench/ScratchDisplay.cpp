/*
 * Settles on the name of an X display, starting an Xvfb server where the environment gives none.
 * The server picks its own number and writes it into a pipe that the constructor waits on, so the
 * name can be used as soon as construction ends. A failure throws nothing: it leaves the name
 * empty and the reason beside it. Destruction stops only a server that was started here.
 */
#include "ScratchDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

extern char** environ;

namespace bench {
namespace {

/// Xvfb is ready once it has written its display's number.
constexpr int kPatienceMs = 15000;

} // namespace

ScratchDisplay::ScratchDisplay() {
    if (const char* given = std::getenv("DISPLAY"); given && *given) {
        _name = given;
        return;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        _problem = "no pipe to hear from Xvfb on";
        return;
    }
    const std::string fd = std::to_string(ends[1]);
    // Without a listener on TCP, and a screen as large as the windows that are measured.
    std::array<const char*, 9> arguments{"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                                         "1280x720x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawnp(&_server, "Xvfb", &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end closed, a server that exits early ends the read at once
    // instead of costing the whole wait.
    close(ends[1]);
    if (failed) {
        _server = -1;
        close(ends[0]);
        _problem = "no display is given, and Xvfb cannot be started (scripts/build installs it)";
        return;
    }

    std::string number;
    pollfd wait{ends[0], POLLIN, 0};
    char digit = 0;
    while (poll(&wait, 1, kPatienceMs) > 0 && read(ends[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(ends[0]);
    // The server may still be running; `_server` keeps its pid for the destructor.
    if (number.empty()) {
        _problem = "Xvfb started but opened no display";
        return;
    }
    _name = ":" + number;
}

ScratchDisplay::~ScratchDisplay() {
    // Passing -1 to kill would signal every process that this one may signal.
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

} // namespace bench
