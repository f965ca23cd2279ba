#include "core/application/GameApplication.h"
#include "editor/state/EditAction.h"
#include "engine/files/Archive.h"
#include "levels/LevelManager.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "online_levels/download/DownloadedLevels.h"
#include "support/GameDriver.h"
#include "support/OnlineSteps.h"
#include "support/TempFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

namespace Script {
namespace {

constexpr int kBlock = 1, kBlocksPerSave = 25;

/// Runs the work in a process of its own, which writes numbers to `report` as it goes, and says whether it
/// ended well. The test's own process starts no game, so that it never forks one that has threads.
pid_t InChild(int report, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child != 0) return child;
    bool whole = false;
    try {
        work();
        whole = !testing::Test::HasFailure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    close(report);
    _exit(whole ? 0 : 1);
}

void Tell(int report, int count) {
    if (write(report, &count, sizeof count) != sizeof count) std::abort();
}

/// Opens the level "Run" in the editor, creating it the first time.
void OpenTheLevel(GameDriver& game, bool create) {
    game.EnterAsGuest();
    create ? game.CreateLevel("Run") : game.EditLevel("Run");
}

/// Adds blocks and saves, again and again, telling how many objects each finished save holds.
void SaveUntilKilled(const std::filesystem::path& root, bool create, int report) {
    GameDriver game(app::Options{.dataRoot = root});
    OpenTheLevel(game, create);
    for (int column = 0;; ++column) {
        for (int row = 0; row < kBlocksPerSave; ++row) {
            const Vec3 centre(20.5f + column % 200, 2.5f + row % 10, 0);
            EditAction::MoveObject(EditAction::CreateObject(kBlock, centre), centre);
        }
        if (!LevelManager::GetInstance()->SaveLevel()) return;
        Tell(report, static_cast<int>(ObjectManager::GetInstance()->GetEditObjects().size()));
        game.Frames();
    }
}

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

bool EndedWell(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A few kills run with the tests; HOLLOWMERE_KILLS=200 makes the long run.
TEST(KilledWhileSaving, TheLevelReopensWholeWithTheOldOrTheNewObjects) {
    const engine::test::TempFolder folder;
    const std::filesystem::path root = folder.Path();
    std::mt19937 random(11);
    const int kills = FromEnvironment("HOLLOWMERE_KILLS", 6);

    for (int round = 0; round < kills; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = InChild(ends[1], [&] { SaveUntilKilled(root, round == 0, ends[1]); });
        close(ends[1]);
        int saved = 0;
        ASSERT_EQ(read(ends[0], &saved, sizeof saved), sizeof saved) << "the first save did not finish";
        // Somewhere within the next few saves, at any point of one.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(random)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        for (int count = 0; read(ends[0], &count, sizeof count) == sizeof count;) saved = count;
        close(ends[0]);

        // The save under way when the kill came either landed or left the last finished one.
        const pid_t reader = InChild(-1, [&] {
            GameDriver game(app::Options{.dataRoot = root});
            OpenTheLevel(game, false);
            const auto objects = static_cast<int>(ObjectManager::GetInstance()->GetEditObjects().size());
            EXPECT_THAT(objects, testing::AnyOf(saved, saved + kBlocksPerSave)) << "after kill " << round;
        });
        ASSERT_TRUE(EndedWell(reader)) << "the level did not reopen whole after kill " << round;
    }
}

/// Whether the game has the downloaded level that these tests write, whole.
bool HasLevelNine() {
    RemoteLevelInfo level;
    level.id = 9;
    return static_cast<bool>(ReadDownloadedLevel(level));
}

// A game ended while it writes another player's level leaves no level that it takes for downloaded.
TEST(KilledWhileSaving, ADownloadCutShortIsNoDownloadedLevel) {
    const engine::test::TempFolder folder;
    const std::filesystem::path root = folder.Path();
    // The game may write no file as large as the level's last one, and ends as it writes it, as a process
    // does that goes past its bound of a file's size.
    constexpr rlimit kLargestFile{4 << 20, 4 << 20}, kNoCore{0, 0};
    List<engine::Archive::Entry> entries = engine::Archive::Read(PlayableLevelPackage());
    entries.push_back({"image/wide.qvt", Bytes(2 * kLargestFile.rlim_cur)});
    const Bytes package = engine::Archive::Pack(entries);

    const pid_t downloader = InChild(-1, [&] {
        GameDriver game(app::Options{.dataRoot = root});
        game.EnterAsGuest();
        setrlimit(RLIMIT_CORE, &kNoCore);
        setrlimit(RLIMIT_FSIZE, &kLargestFile);
        bool isKept = false;
        GameApplication::Current().GetTaskExecutor()->StartTask(
            RemoteLevels().SaveDownloadedLevel("9", package, [&](bool) { isKept = true; }));
        game.WaitUntil("the download has been kept", [&] { return isKept; });
    });
    int status = 0;
    waitpid(downloader, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writing was not cut short";

    const pid_t reader = InChild(-1, [&] {
        GameDriver game(app::Options{.dataRoot = root});
        game.EnterAsGuest();
        EXPECT_FALSE(HasLevelNine());
        // Nor is what was written of it left on the disk.
        for (const std::filesystem::path& file : engine::Files::Below(root))
            EXPECT_NE(file.filename(), "wide.qvt") << file;
    });
    ASSERT_TRUE(EndedWell(reader));
}

// A game ended right after a download has taken the place of an older level leaves, at the next login, the
// new level whole and nothing of the old one.
TEST(KilledWhileSaving, ALevelThatADownloadReplacedIsGoneAtTheNextLogin) {
    const engine::test::TempFolder folder;
    const std::filesystem::path root = folder.Path();
    List<engine::Archive::Entry> entries = engine::Archive::Read(PlayableLevelPackage());
    const std::size_t newFiles = entries.size();
    entries.push_back({"image/only-in-the-old.qvt", Bytes(1000, 7)});
    const Bytes older = engine::Archive::Pack(entries);
    const auto isOldLeft = [&] {
        return std::ranges::any_of(engine::Files::Below(root), [](const std::filesystem::path& file) {
            return file.filename() == "only-in-the-old.qvt";
        });
    };

    const pid_t downloader = InChild(-1, [&] {
        GameDriver game(app::Options{.dataRoot = root});
        game.EnterAsGuest();
        ASSERT_TRUE(RemoteLevels().SaveRemoteLevel("9", older, true));
        bool isKept = false;
        GameApplication::Current().GetTaskExecutor()->StartTask(
            RemoteLevels().SaveDownloadedLevel("9", PlayableLevelPackage(), [&](bool taken) {
                // At once, in the frame that put it in place.
                if (taken) kill(getpid(), SIGKILL);
                isKept = true;
            }));
        game.WaitUntil("the download has been kept", [&] { return isKept; });
    });
    int status = 0;
    waitpid(downloader, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the download was not kept";
    ASSERT_TRUE(isOldLeft()) << "the old level was gone before the game ended";

    const pid_t reader = InChild(-1, [&] {
        GameDriver game(app::Options{.dataRoot = root});
        game.EnterAsGuest();
        EXPECT_TRUE(HasLevelNine());
        EXPECT_EQ(engine::Files::Below(RemoteLevels().GetLevelDirectoryPath("9")).size(), newFiles);
        EXPECT_FALSE(isOldLeft());
    });
    ASSERT_TRUE(EndedWell(reader));
}

} // namespace
} // namespace Script
