#pragma once

#include <string>
#include <sys/types.h>

namespace bench {

/// The X display that windowed measures draw on: the one given in DISPLAY, or else one of its own that an
/// Xvfb server provides for as long as this lives.
class ScratchDisplay {
public:
    ScratchDisplay();
    ~ScratchDisplay();
    ScratchDisplay(const ScratchDisplay&) = delete;
    ScratchDisplay& operator=(const ScratchDisplay&) = delete;

    bool IsOpen() const { return !_name.empty(); }
    /// As DISPLAY takes it, such as ":1".
    const std::string& Name() const { return _name; }
    /// Why there is none.
    const std::string& Problem() const { return _problem; }

private:
    std::string _name;
    std::string _problem;
    pid_t _server = -1;
};

} // namespace bench
