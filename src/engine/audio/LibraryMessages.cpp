#include "engine/audio/LibraryMessages.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

/// The sound library's hook for its messages: where it was, the error, and a printf format with its values.
using MessageHook = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
using SetMessageHook = int (*)(MessageHook hook);

/// Set from the game's thread, read on the library's.
constinit std::atomic<bool> isQuiet = false;

void Note(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
    if (isQuiet) return;
    char text[512];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    Log::Info("Sound library, {}: {}", function ? function : "", text);
}

} // namespace

void RouteSoundLibraryMessages() {
    // Found at run time: the sound library is the one that the window library loads for itself, if any.
    static const bool routed = [] {
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return false;
        const auto set = reinterpret_cast<SetMessageHook>(dlsym(library, "snd_lib_error_set_handler"));
        return set && set(&Note) == 0;
    }();
    (void)routed;
}

void QuietSoundLibrary(bool quiet) { isQuiet = quiet; }

} // namespace engine
