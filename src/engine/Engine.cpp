#include "engine/Engine.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

#include <malloc.h>
#include <thread>

namespace engine {
namespace {

constexpr int kHighestFrameCap = 60;
constexpr int kOwnMappingBytes = 1 << 20;

/// One heap for every thread, set as the program loads, before any thread has taken a heap of its own. What
/// a worker makes and the frames let go of later, such as a downloaded level read aside, is then reused by
/// the frames, instead of staying behind in the worker's heap beside what they take next.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;

struct LoopState {
    bool quitting = false;
    std::string failure;
    int frameCap = kHighestFrameCap;
    Event<> quit;
    Event<bool> paused;
    Event<bool> focusChanged;
};

} // namespace

Engine::Engine(const EngineOptions& options)
    : _headless(options.headless), _draws(!options.headless || options.drawsHeadless) {
    // Pictures, sounds and the driver's textures come in blocks of megabytes. Taken from the heap, such a
    // block stays with the process once it is freed, and the heap only grows as screens come and go; in
    // mappings of their own, they are given back. Left to itself, the allocator moves its threshold up past
    // the first large block that is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    try {
        RegisterEngineTypes(TypeRegistry::Get());
        Platform::Configure({options.form, options.dataRoot, options.shareRoot / "builtin"});
        if (!options.shareRoot.empty()) {
            const Ptr<Bundle> resources = Bundle::Open(options.shareRoot / "resources");
            if (!resources) Fail("the game's content is missing from {}", options.shareRoot.string());
            SetResources(resources);
        }
        Display::Open({options.title, options.windowSize, _headless});
        Mixer::Open(!_headless);
    } catch (...) {
        EndRun();
        throw;
    }
}

Engine::~Engine() {
    Guarded("quitting", Quitting());
    Scene::Clear();
    EndRun();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    const auto period = [] { return std::chrono::nanoseconds(std::chrono::seconds(1)) / FrameCap(); };
    Clock::time_point last = Clock::now() - period();
    for (Clock::time_point due = Clock::now(); !IsQuitting(); std::this_thread::sleep_until(due)) {
        const Clock::time_point now = Clock::now();
        Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // A late frame is not made up for.
        due = std::max(due + period(), Clock::now() - period() / 2);
    }
    if (const std::string& failure = RunState<LoopState>().failure; !failure.empty()) throw Error(failure);
}

void Engine::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Mixer::Update(realSeconds);
    if (!_headless) Input::PollDevices();
    Input::BeginFrame();
    ReportWindowChanges();
    Ui::ProcessInput();

    RunFixedSteps();
    Physics::Interpolate();
    Scene::RunHooks(Hook::Frame);
    Scene::ResumeTimedTasks();
    Tween::UpdateAll();
    Animator::UpdateAll();
    Scene::RunHooks(Hook::Late);

    Guarded("drawing", [this] { Graphics::RenderFrame(Ui::Build, _draws); });
    Scene::ResumeEndOfFrameTasks();
    if (!_headless && !Graphics::WithholdsFrame()) Display::Present();
    Scene::FinishFrame();
}

void Engine::RunFixedSteps() {
    while (Time::BeginStep()) {
        Scene::RunHooks(Hook::Step);
        Tween::UpdateAll();
        Animator::UpdateAll();
        Physics::Step(Time::FixedDelta());
        Physics::DeliverContacts();
        Scene::ResumeStepTasks();
    }
}

void Engine::ReportWindowChanges() {
    if (Input::CloseRequested()) Quit();
    const bool focused = Input::HasFocus();
    const bool paused = Input::IsSuspended();
    if (std::exchange(_focused, focused) != focused)
        Guarded("focus change", [&] { FocusChanged()(focused); });
    if (std::exchange(_paused, paused) != paused) Guarded("pause", [&] { Paused()(paused); });
}

Picture Engine::Capture() { return Graphics::Capture(Ui::Build); }

void Engine::Quit() { RunState<LoopState>().quitting = true; }

void Engine::Abort(std::string reason) {
    Log::Error("{}", reason);
    RunState<LoopState>().failure = std::move(reason);
    Quit();
}

bool Engine::IsQuitting() { return RunState<LoopState>().quitting; }
int Engine::FrameCap() { return RunState<LoopState>().frameCap; }

void Engine::SetFrameCap(int framesPerSecond) {
    RunState<LoopState>().frameCap =
        framesPerSecond > 0 ? std::min(framesPerSecond, kHighestFrameCap) : kHighestFrameCap;
}

Event<>& Engine::Quitting() { return RunState<LoopState>().quit; }
Event<bool>& Engine::Paused() { return RunState<LoopState>().paused; }
Event<bool>& Engine::FocusChanged() { return RunState<LoopState>().focusChanged; }

} // namespace engine
