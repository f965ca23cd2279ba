#include "engine/base/SanitizerOptions.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What a failing test wrote, its pictures among them, stays to be looked at.
    if (result != 0) engine::test::KeepRunFolder();
    return result;
}
