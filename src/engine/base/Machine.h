#pragma once

#include <string>

namespace engine {

/// What the program runs on, in words for a bug report.
class Machine {
public:
    /// The operating system's name and version.
    static std::string System();
    static std::string Processor();
};

} // namespace engine
