#include <gmock/gmock.h>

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

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
