#include "engine/base/Run.h"
#include "engine/base/SanitizerOptions.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

/// What a test changes of a run's state once its game has gone, as one does that sets the language back,
/// would otherwise be taken up by the next test's game, made before that game's folder is known: its
/// preferences would then be neither read nor written. Each test starts as it would in a process of its own.
class EndWhatATestLeaves : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { engine::EndRun(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndWhatATestLeaves);
    const int result = RUN_ALL_TESTS();
    // What a failing test wrote, its pictures among them, stays to be looked at.
    if (result != 0) engine::test::KeepRunFolder();
    return result;
}
