#include "Memory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

/// The process's high-water mark, which `OwnPeak` sets back, if the system keeps one.
std::optional<double> MarkMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return {};
}

} // namespace

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double HighWaterMegabytes() { return MarkMegabytes().value_or(PeakMegabytes()); }

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

OwnPeak::OwnPeak() {
    // The allocator keeps what earlier measures freed, resident, and would hand it out again unseen.
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    if (!clear || !MarkMegabytes())
        throw std::runtime_error("the process's peak of memory cannot be set back");
    _atTheStart = ResidentMegabytes();
}

double OwnPeak::Megabytes() const {
    const std::optional<double> mark = MarkMegabytes();
    if (!mark) throw std::runtime_error("the process's peak of memory cannot be read");
    return *mark;
}

double OwnPeak::BeyondTheStartMegabytes() const { return Megabytes() - _atTheStart; }

} // namespace bench
