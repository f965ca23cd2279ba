#pragma once

// What the sanitizers are told, for every program that runs the game or its packer under them. Include it
// once per program, in the file that holds its entry point; without sanitizers it changes nothing that is
// called.

/// The game's run-long services hold one another and are never torn down. That cycles among shorter-lived
/// counted objects end is checked with `Counted::Living`. Mesa and Fontconfig keep caches until the process
/// ends.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:engine::detail::Construct\nleak:engine::detail::ReadRecord\nleak:_dri.so\nleak:libEGL\n"
           "leak:libfontconfig\n";
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
/// Keeps Mesa's driver loaded. Once it is unloaded its caches look like leaks of no known library, and the
/// thread sanitizer cannot tell its threads apart.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

/// The same services hold transfers and the package's extraction, whose finished threads are then never
/// joined. Mesa's software rasteriser and the HTTP server's library have threads of their own, SDL guards
/// its shared pixel formats with spin locks of its own, and the C library its time zone, which the archive
/// library reads for every entry, with a lock of its own; none of them is instrumented. Every other race is
/// reported.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "thread:engine::detail::Construct\nthread:Script::PackageExtraction::PackageExtraction\n"
           "called_from_lib:swrast_dri.so\nrace:swrast_dri.so\nrace:libcpp-httplib.so\nrace:libSDL2\n"
           "race:tzset_internal\n";
}
