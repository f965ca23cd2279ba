#pragma once

// What the sanitizers are told, for every program that runs the game under them. Include it once per program,
// in the file that holds its entry point.

/// The game's run-long services hold one another and are never torn down. That cycles among shorter-lived
/// counted objects end is checked with `Counted::Living`. Mesa and Fontconfig keep caches until the process
/// ends.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:engine::detail::Construct\nleak:engine::detail::ReadRecord\nleak:_dri.so\nleak:libEGL\n"
           "leak:libfontconfig\n";
}

#if __has_feature(address_sanitizer)
/// Keeps Mesa's driver loaded. Once it is unloaded its caches look like leaks of no known library.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
