#include "BoughtGroupsPage.h"
#include "Budgets.h"
#include "EditorFill.h"
#include "FullestStage.h"
#include "Memory.h"
#include "PlayedInAWindow.h"
#include "Processes.h"
#include "ScratchDisplay.h"
#include "WindowPixels.h"
#include "core/application/GameApplication.h"
#include "core/events/UIEventDispatcher.h"
#include "core/stage/Stage.h"
#include "levels/stage/Background.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/Uploader.h"
#include "online_levels/download/DownloadedLevels.h"
#include "screens/StartGamePanel.h"
#include "shell/ui/PromptRotation.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"
#include "support/SharedServer.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ranges>
#include <thread>

namespace bench {

Taken InChild(const std::function<std::vector<double>()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) return {.error = "no pipe to a process of its own"};
    // What is printed and not yet written would be written again by a child that flushes it.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {.error = "no process of its own"};
    // The child writes its figures, or its error's text and ends with kFailed.
    constexpr int kFailed = 2;
    if (child == 0) {
        close(ends[0]);
        std::string bytes;
        int status = 0;
        try {
            const std::vector<double> values = measure();
            bytes.assign(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double));
        } catch (const std::exception& error) {
            bytes = error.what();
            status = kFailed;
        }
        const bool written = write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        _exit(written ? status : 1);
    }
    close(ends[1]);
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFailed) return {.error = bytes};
    if (WIFSIGNALED(status))
        return {.error = fmt::format("its process ended on signal {}", WTERMSIG(status))};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.empty() || bytes.size() % sizeof(double))
        return {.error = "its process gave no figures"};
    Taken taken;
    taken.values.resize(bytes.size() / sizeof(double));
    std::memcpy(taken.values.data(), bytes.data(), bytes.size());
    return taken;
}

namespace {

using namespace Script;

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

HandMadeLevel LevelOf(int count) {
    constexpr int kPerColumn = 8;
    HandMadeLevel level{.length = count / kPerColumn};
    for (int i = 0; i < count; ++i) {
        const int column = i / kPerColumn, row = i % kPerColumn;
        level.Put(row == 0 ? LevelDriver::kCoin : LevelDriver::kStone, column, 2 + row);
    }
    return level;
}

void PlayTheFirstLevel(LevelDriver& game, double seconds) {
    LevelDriver::Levels().PlayLevel(LevelType::Internal, "1", Make<LevelPlayLocalTrick>());
    game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
    game.Run(seconds);
    LevelDriver::Levels().QuitLevel();
    game.Frames(5);
}

/// From the start of the process to the first frame in which the login screen is shown as it looks once
/// settled, read back from the window, with its guest button within reach of a press; played on the real
/// clock at the program's own frame rate. Throws unless a click on the button from then on leads in.
double SecondsToALoginThatTakesInput(const std::string& display, const std::filesystem::path& dataRoot) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point launch = Clock::now();
    const auto since = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    WindowPixels window(display);
    GameDriver game(app::Options{.dataRoot = dataRoot});
    struct Seen {
        double at;
        WindowPixels::Tiles tiles;
        bool withinReach;
    };
    std::vector<Seen> seen;
    constexpr double kSettled = 1.5, kPatience = 30;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    Clock::time_point last = Clock::now();
    std::optional<double> reachedAt;
    for (Clock::time_point due = last; !reachedAt || since(launch) < *reachedAt + kSettled;) {
        if (since(launch) > kPatience) throw std::runtime_error("the login screen never came");
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        game.GetEngine().Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        due = std::max(due + period, Clock::now() - period / 2);
        seen.push_back({since(launch), window.Read(), game.IsWithinReach("GuestLoginBtn")});
        if (seen.back().withinReach && !reachedAt) reachedAt = seen.back().at;
    }
    // A caret may blink, but the panel and all that is on it are there.
    constexpr double kSameShare = 0.005;
    const WindowPixels::Tiles& settled = seen.back().tiles;
    const auto first = std::ranges::find_if(seen, [&](const Seen& frame) {
        return frame.withinReach && frame.tiles.ShareDifferentFrom(settled) <= kSameShare;
    });
    game.Click("GuestLoginBtn");
    game.WaitFor("StartGamePanel");
    return first->at;
}

/// Each run starts a fresh program twice: on an empty data folder, and again on the folder that left. The
/// middle of the first starts and of the warm ones, or the error of the first start that failed.
Taken MedianStarts(const std::string& display, int runs) {
    std::vector<double> first, warm;
    for (int run = 0; run < runs; ++run) {
        const engine::test::TempFolder dataRoot;
        for (std::vector<double>* starts : {&first, &warm}) {
            Taken taken = InChild([&] {
                DrawInAWindow(display);
                return std::vector{SecondsToALoginThatTakesInput(display, dataRoot.Path())};
            });
            if (!taken.error.empty()) return taken;
            starts->push_back(taken.values.front());
        }
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    return {.values = {median(first), median(warm)}};
}

/// As a player's computer sees it: every frame drawn in a 1280x720 window, through the software driver.
void MeasureInAWindow(ProcessFigures& figures) {
    const std::array<std::string, 6> names{"window login peak MB",       "window first level peak MB",
                                           "window editor peak MB",      "window way to a level peak MB",
                                           "window first start login s", "window warm start login s"};
    const ScratchDisplay display;
    if (!display.IsOpen()) {
        for (const std::string& name : names) figures.skipped[name] = display.Problem();
        return;
    }
    const auto inAWindow = [&](const std::string& name, const std::function<void()>& play) {
        const Taken taken = InChild([&] {
            DrawInAWindow(display.Name());
            play();
            return std::vector{HighWaterMegabytes()};
        });
        if (!taken.error.empty())
            figures.skipped[name] = taken.error;
        else
            figures.values[name] = taken.values.front();
    };
    inAWindow(names[0], [] {
        GameDriver game;
        game.WaitFor("GuestLoginBtn");
        game.Run(2);
    });
    inAWindow(names[1], [] {
        LevelDriver game;
        LevelDriver::Levels().PlayLevel(LevelType::Internal, "1", Make<LevelPlayLocalTrick>());
        game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
        game.Run(30);
    });
    inAWindow(names[2], [] {
        EditingGame game;
        Fill(game, 20000);
        game.Run(2);
    });
    inAWindow(names[3], [] {
        // As a new player goes, with the first lesson shown on the way in.
        GameDriver game;
        game.OpenAdventureMap();
        game.Click("Level1/playObj");
        game.WaitFor("JumpImage");
        game.Run(3);
        game.Click("HotArea");
        game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
        game.Run(30);
    });
    const Taken starts = MedianStarts(display.Name(), 3);
    for (std::size_t i = 0; i < 2; ++i)
        if (!starts.error.empty())
            figures.skipped[names[4 + i]] = starts.error;
        else
            figures.values[names[4 + i]] = starts.values[i];
}

/// What a player waits for another player's level, on a game of its own.
struct DownloadedStart {
    /// From Play to the running level.
    double startMs = 0;
    /// The longest frame from Play to the running level: the loading's, and those that put its objects on the
    /// grid and start it, which a player sees as the loading screen's too.
    double longestLoadingFrameMs = 0;
    /// The start less its loading frames at the game's frame rate, and less the count before the run.
    double beyondLoadingMs = 0;
    /// The whole process's, from its start.
    double peakMegabytes = 0;
    /// That less what the process held at the start menu, before the player asked for the level: what the
    /// level itself costs, without what the game and the graphics driver hold before any level.
    double peakBeyondTheStartMenuMegabytes = 0;
};

/// Uploads the package to the built-in server as one player, as the upload screen sends it, and throws
/// unless the server takes it.
void Upload(LevelDriver& game, const std::string& name, const engine::Bytes& package) {
    std::optional<int> code;
    NetManager::GetInstance()
        ->SendUploadRequest("game/addEditGame", {{"file_game_asset", {name, package}}}, {{"gameName", name}})
        ->UploadCompleteEvent += [&](const engine::Bytes& reply) {
        code = engine::Json::Parse(engine::AsText(reply))["errCode"].AsInt();
    };
    game.WaitUntil("the server has answered", [&] { return code.has_value(); }, 300);
    if (*code != 0) throw std::runtime_error(fmt::format("the server refused the upload ({})", *code));
}

/// The name under which the fullest stages are uploaded.
constexpr std::string_view kStageName = "Fullest stage";

/// The level in that folder, uploaded by one player to a server that keeps its database in `database`.
void UploadFromADeviceOfItsOwn(const std::filesystem::path& database, const std::filesystem::path& folder) {
    const SharedServer server(database);
    LevelDriver maker(server.Device());
    const std::optional<engine::Bytes> package = LevelDriver::Local().GetLevelBytes(InstallLevel(folder));
    if (!package) throw std::runtime_error("the level has no package");
    Upload(maker, std::string(kStageName), *package);
}

/// The level uploaded to the server of that database, found, downloaded and played by another player on a
/// device of its own, in a process that neither made it nor checked its upload; the frames from Play on are
/// paced at the game's 60 a second, as a player's are.
DownloadedStart PlayAsAnotherPlayersDownload(const std::filesystem::path& database, int built) {
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    const SharedServer server(database);
    const std::string name(kStageName);
    LevelDriver player(server.Device());
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
    player.Run(1);
    // The start's own peak, before the start menu, is the whole peak's and not the level's.
    const double beforeTheStartMenu = HighWaterMegabytes();
    const OwnPeak beyondTheStartMenu;
    ClickWhenAnswered(player, "LevelLibBtn");
    player.WaitForText(name);
    ClickWhenAnswered(player, "ItemBtn");
    ClickWhenAnswered(player, "PlayBtn1");
    player.WaitUntil(
        "the download is ready or refused",
        [&] { return player.IsShown("startGameBtn") || player.IsShown("Alert"); }, 300);
    if (!player.IsShown("startGameBtn")) throw std::runtime_error("the game refused the download");
    player.WaitUntil("the server has answered",
                     [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    player.Run(0.6);

    LevelHandlerBase& handler = RemoteLevels();
    int batches = 0;
    const Action<> onBatch = [&] { ++batches; };
    handler.LevelObjectLoadEvent += onBatch;
    DownloadedStart start;
    const Clock::time_point play = Clock::now();
    player.Click("startGameBtn");
    // The press's own frames are counted as one, which can only make the longest longer.
    start.longestLoadingFrameMs = since(play);
    bool isPlaying = false;
    RunPaced(player, [&](double frameMs) {
        start.longestLoadingFrameMs = std::max(start.longestLoadingFrameMs, frameMs);
        if (LevelDriver::Levels().IsLevelStarted) return true;
        // The play starts once the server allows it; a refusal lets go of the way of playing.
        const bool hasTrick = static_cast<bool>(LevelDriver::Levels().CurrentTrick);
        if (isPlaying && !hasTrick) throw std::runtime_error("the game refused the level");
        isPlaying = isPlaying || hasTrick;
        if (since(play) > 300'000) throw std::runtime_error("the level never started");
        return false;
    });
    start.startMs = since(play);
    handler.LevelObjectLoadEvent -= onBatch;
    start.beyondLoadingMs =
        start.startMs - 1000.0 * batches / 60 - 1000.0 * LevelDriver::Levels().GetLevelStartDelay();
    if (BuiltObjects() != built)
        throw std::runtime_error(fmt::format("{} of {} built", BuiltObjects(), built));
    player.Run(5);
    start.peakMegabytes = std::max(beforeTheStartMenu, beyondTheStartMenu.Megabytes());
    start.peakBeyondTheStartMenuMegabytes = beyondTheStartMenu.BeyondTheStartMegabytes();
    return start;
}

/// The figures of each fullest stage, by their name in the budgets.
constexpr std::array<const char*, 7> kFullestStageFigures{
    "start ms",         "peak MB",           "peak beyond the start menu MB", "editor ms",
    "loading frame ms", "beyond loading ms", "editor beyond loading ms"};

/// The middle of the takes, figure by figure, or the error of the first of them that failed.
Taken MiddleOf(const std::vector<Taken>& takes) {
    if (takes.empty()) return {.error = "it was not taken"};
    for (const Taken& take : takes)
        if (!take.error.empty()) return take;
    Taken middle;
    for (std::size_t figure = 0; figure < takes.front().values.size(); ++figure) {
        std::vector<double> each;
        for (const Taken& take : takes) each.push_back(take.values.at(figure));
        std::ranges::nth_element(each, each.begin() + std::ssize(each) / 2);
        middle.values.push_back(each[each.size() / 2]);
    }
    return middle;
}

/// A fullest stage as it is measured: made, then uploaded to a server of its own.
struct MadeStage {
    StageKind kind;
    std::filesystem::path folder;
    std::filesystem::path database;
    int built = 0;
    std::vector<Taken> played;
    std::vector<Taken> edited;
};

/// The editor's fullest stage of each kind, made and saved in a game of its own, then played as another
/// player's download and opened in the editor by games that start on it, each drawing every frame in a window
/// as a player's computer does: from Play to the running level, its frames on the way and the peak while it
/// runs, whole and beyond what the same process held at the start menu, and from the editor's call to the
/// editor with its loading screen lifted and its backdrop laid, as the player waits for it, with the editor's
/// peak. Each figure of a fullest stage is the middle one of its takes, each in a process of its own and in
/// turn with the other stages' takes: a start's peak and times vary from one take to the next, and drift
/// over a run.
void MeasureFullestStages(ProcessFigures& figures, const StageChoice& choice) {
    const std::vector<StageKind>& kinds = choice.kinds;
    const ScratchDisplay display;
    if (!display.IsOpen()) {
        for (const StageKind kind : kinds)
            for (const char* which : kFullestStageFigures)
                figures.skipped[FigureOf(kind, which)] = display.Problem();
        return;
    }
    const engine::test::TempFolder made;
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    const auto skip = [&](StageKind kind, const std::string& reason) {
        for (const char* which : kFullestStageFigures)
            if (const std::string figure = FigureOf(kind, which); !figures.values.contains(figure))
                figures.skipped[figure] = reason;
    };
    std::vector<MadeStage> stages;
    for (const StageKind kind : kinds) {
        const std::string name(NameOf(kind));
        const std::filesystem::path into = made.Path() / name;
        std::filesystem::create_directories(into);
        const Taken stageMade = InChild([&] {
            const FullestStage stage = MakeFullestStage(kind, into);
            return std::vector{double(stage.objects), double(stage.built), double(stage.textBytes)};
        });
        if (!stageMade.error.empty()) {
            skip(kind, "the editor could not make it: " + stageMade.error);
            continue;
        }
        const std::vector<double>& counts = stageMade.values;
        MadeStage& stage =
            stages.emplace_back(MadeStage{.kind = kind,
                                          .folder = std::filesystem::directory_iterator(into)->path(),
                                          .database = made.Path() / (name + " server"),
                                          .built = static_cast<int>(counts[1])});
        fmt::print("{}: {} objects, {} built, {} bytes of text\n", FigureOf(kind, "made"), counts[0],
                   stage.built, counts[2]);
        // The server's database outlives each of the games, each in a process of its own.
        std::filesystem::create_directories(stage.database);
        const Taken uploaded = InChild([&] {
            UploadFromADeviceOfItsOwn(stage.database, stage.folder);
            return std::vector{1.0};
        });
        if (!uploaded.error.empty()) {
            skip(kind, "the server did not take its upload: " + uploaded.error);
            stages.pop_back();
        }
    }
    for (int take = 0; take < choice.takes; ++take)
        for (MadeStage& stage : stages) {
            stage.played.push_back(InChild([&] {
                DrawInAWindow(display.Name());
                const DownloadedStart start = PlayAsAnotherPlayersDownload(stage.database, stage.built);
                return std::vector{start.startMs, start.peakMegabytes, start.longestLoadingFrameMs,
                                   start.beyondLoadingMs, start.peakBeyondTheStartMenuMegabytes};
            }));
            stage.edited.push_back(InChild([&] {
                DrawInAWindow(display.Name());
                LevelDriver game;
                const std::string id = InstallLevel(stage.folder);
                LevelHandlerBase& handler = *LevelDriver::Levels().GetLocalLevelHandler();
                int batches = 0;
                const Action<> onBatch = [&] { ++batches; };
                handler.LevelObjectLoadEvent += onBatch;
                const Clock::time_point open = Clock::now();
                bool opened = false;
                double madeMs = 0;
                const Action<> note = [&] {
                    opened = true;
                    madeMs = since(open);
                };
                LevelDriver::Levels().LevelEditInitedEvent += note;
                LevelDriver::Levels().EditLevel(id);
                // Made, then shown once the loading screen lifts, with the largest backdrop that the import
                // takes decoded on a worker and laid. Looking for the refusal's message walks the whole
                // scene, so it is done only now and then.
                const auto isShown = [&] {
                    const Ptr<Background> backdrop = GameApplication::Current()
                                                         .AppStage()
                                                         ->GetContainer<ForeBackgroundContainer>()
                                                         ->GetBackground();
                    return opened && !PromptRotation::IsShow() && backdrop && backdrop->IsLaid();
                };
                int frames = 0;
                bool shown = false;
                RunPaced(game, [&](double) {
                    if (since(open) > 300'000) throw std::runtime_error("the editor never opened");
                    shown = isShown();
                    return shown || (++frames % 60 == 0 && game.IsShown("Alert"));
                });
                const double took = since(open);
                LevelDriver::Levels().LevelEditInitedEvent -= note;
                handler.LevelObjectLoadEvent -= onBatch;
                if (!shown) throw std::runtime_error("the editor refused the level");
                if (BuiltObjects() != stage.built)
                    throw std::runtime_error(fmt::format("{} of {} built", BuiltObjects(), stage.built));
                // The editor holds its level's records beside its objects; its peak is printed, for no
                // budget, and so is when the level was made, before the loading screen lifted.
                game.Run(5);
                return std::vector{took, took - 1000.0 * batches / 60, HighWaterMegabytes(), madeMs};
            }));
            const auto of = [](const std::vector<double>& figures, std::size_t at) {
                return at < figures.size() ? figures[at] : NAN;
            };
            const std::vector<double>&played = stage.played.back().values,
                  &edited = stage.edited.back().values;
            fmt::print(
                "{}: start {:.0f} ms, peak {:.1f} MB (beyond the start menu {:.1f}), "
                "loading frame {:.1f} ms, beyond loading {:.0f} ms, "
                "editor {:.0f} ms (made at {:.0f}), beyond its loading {:.0f} ms, its peak {:.1f} MB\n",
                FigureOf(stage.kind, fmt::format("take {}", take + 1)), of(played, 0), of(played, 1),
                of(played, 4), of(played, 2), of(played, 3), of(edited, 0), of(edited, 3), of(edited, 1),
                of(edited, 2));
        }
    for (const MadeStage& stage : stages) {
        const auto figure = [&](const char* which) { return FigureOf(stage.kind, which); };
        const Taken playedTakes = MiddleOf(stage.played), editedTakes = MiddleOf(stage.edited);
        const std::vector<double>&played = playedTakes.values, &edited = editedTakes.values;
        if (played.size() == 5) {
            figures.values[figure("start ms")] = played[0];
            figures.values[figure("peak MB")] = played[1];
            figures.values[figure("loading frame ms")] = played[2];
            figures.values[figure("beyond loading ms")] = played[3];
            figures.values[figure("peak beyond the start menu MB")] = played[4];
        }
        if (edited.size() == 4) {
            figures.values[figure("editor ms")] = edited[0];
            figures.values[figure("editor beyond loading ms")] = edited[1];
        }
        if (!playedTakes.error.empty())
            skip(stage.kind, "another player's download of it did not start whole: " + playedTakes.error);
        if (!editedTakes.error.empty())
            skip(stage.kind, "the editor did not open it whole: " + editedTakes.error);
    }
}

} // namespace

ProcessFigures MeasureProcessFigures(bool fullestStagesOnly, const StageChoice& stages) {
    ProcessFigures figures;
    if (fullestStagesOnly) {
        MeasureFullestStages(figures, stages);
        return figures;
    }
    const auto keep = [&](const std::vector<std::string>& names, const Taken& taken) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (taken.error.empty())
                figures.values[names[i]] = taken.values.at(i);
            else
                figures.skipped[names[i]] = taken.error;
    };

    keep({"warm start cpu ms"}, InChild([] {
             // The first start fills the font and file caches, as an earlier run of the program would have.
             {
                 GameDriver{}.WaitFor("GuestLoginBtn");
             }
             const double before = CpuMilliseconds();
             GameDriver game;
             game.WaitFor("GuestLoginBtn");
             return std::vector{CpuMilliseconds() - before};
         }));
    keep({"start menu peak MB"}, InChild([] {
             LevelDriver game;
             game.Frames(30);
             return std::vector{PeakMegabytes()};
         }));
    keep({"20,000 objects peak MB"}, InChild([] {
             LevelDriver game;
             game.Play(LevelOf(20000));
             game.Run(2);
             return std::vector{PeakMegabytes()};
         }));
    keep({"50 plays against 5"}, InChild([] {
             LevelDriver game;
             double afterFive = 0;
             for (int play = 1; play <= 50; ++play) {
                 PlayTheFirstLevel(game, 2);
                 if (play == 5) afterFive = ResidentMegabytes();
             }
             return std::vector{ResidentMegabytes() / afterFive};
         }));
    MeasureFullestStages(figures, stages);
    MeasureInAWindow(figures);
    MeasureTheBoughtGroupsPage(figures);
    for (const auto& [name, value] : figures.values) fmt::print("{}: {:.4g}\n", name, value);
    return figures;
}

} // namespace bench
