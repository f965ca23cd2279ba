/*
 * Describes the system through uname, and the processor through the first model name in
 * /proc/cpuinfo.
 */
#include "engine/base/Machine.h"

#include <sys/utsname.h>

#include <fstream>

namespace engine {
namespace {

utsname Names() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string Machine::System() { return std::string(Names().sysname) + " " + Names().release; }

std::string Machine::Processor() {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);)
        if (const std::size_t colon = line.find(": "); line.starts_with("model name") && colon != line.npos)
            return line.substr(colon + 2);
    // Also reached when the file cannot be opened, since getline then fails at once.
    return Names().machine;
}

} // namespace engine
