#include "support/TempFolder.h"

#include "engine/files/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace engine::test {
namespace {

/// What a child that failed with one folder of its own left behind, and what it said of it.
struct FailedChild {
    std::filesystem::path folder;
    std::string said;
};

/// The failure is the child's alone: the parent only reads what it left. A test that throws fails only once
/// its folders have gone with the unwinding.
FailedChild FailInAChild(bool throws) {
    int said[2], path[2];
    EXPECT_EQ(pipe(said), 0);
    EXPECT_EQ(pipe(path), 0);
    // Made here, so that the child's folder is inside this run's and goes with it.
    RunFolder();
    if (fork() == 0) {
        dup2(said[1], STDERR_FILENO);
        std::freopen("/dev/null", "w", stdout);
        try {
            const TempFolder folder;
            Files::Replace(folder.Path() / "hollowmere.log", AsBytes("the game's own account"));
            const std::string name = folder.Path().string();
            (void)!write(path[1], name.data(), name.size());
            if (throws) throw Error("waited in vain");
            ADD_FAILURE() << "on purpose";
        } catch (const Error&) {
        }
        _exit(0);
    }
    close(said[1]);
    close(path[1]);
    FailedChild child;
    std::string name;
    char buffer[512];
    for (ssize_t count; (count = read(path[0], buffer, sizeof buffer)) > 0;) name.append(buffer, count);
    for (ssize_t count; (count = read(said[0], buffer, sizeof buffer)) > 0;) child.said.append(buffer, count);
    close(said[0]);
    close(path[0]);
    int status = 0;
    wait(&status);
    child.folder = name;
    return child;
}

TEST(TestFiles, AFailedTestKeepsItsFoldersWholeAndSaysWhere) {
    for (const bool throws : {false, true}) {
        const FailedChild child = FailInAChild(throws);
        ASSERT_FALSE(child.folder.empty());
        EXPECT_TRUE(std::filesystem::exists(child.folder / "hollowmere.log")) << throws;
        EXPECT_THAT(child.said, testing::HasSubstr("The files of this test are in " + child.folder.string()));
        std::filesystem::remove_all(child.folder);
    }

    // A test that passes leaves nothing.
    std::filesystem::path passed;
    {
        const TempFolder folder;
        passed = folder.Path();
        Files::Replace(passed / "hollowmere.log", AsBytes("a quiet run"));
    }
    if (!std::getenv("HOLLOWMERE_KEEP_TEST_FILES")) EXPECT_FALSE(std::filesystem::exists(passed));
}

} // namespace
} // namespace engine::test
