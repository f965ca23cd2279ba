/*
 * Moves two clocks forward frame by frame: real time, and game time that is capped and scaled.
 * BeginFrame advances both, then BeginStep is called until it answers false, each true answer
 * moving the step clock on by one fixed length. Until that false answer, inStep makes Precise, Now
 * and Delta speak for the step instead of the frame.
 */
#include "engine/base/Time.h"

#include "engine/base/Run.h"

#include <algorithm>

namespace engine {
namespace {

using Calendar = std::chrono::system_clock;

struct Clocks {
    double now = 0;
    double real = 0;
    double stepTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3;
    int frame = 0;
    bool inStep = false;
    Calendar::time_point began = Calendar::now();
};

Clocks& State() { return RunState<Clocks>(); }

Calendar::duration Elapsed() {
    return std::chrono::duration_cast<Calendar::duration>(std::chrono::duration<double>(State().real));
}

} // namespace

double Time::Precise() { return State().inStep ? State().stepTime : State().now; }
float Time::Now() { return static_cast<float>(Precise()); }
float Time::Delta() { return State().inStep ? State().fixedDelta : State().delta; }
float Time::UnscaledNow() { return static_cast<float>(State().real); }
float Time::UnscaledDelta() { return State().realDelta; }
double Time::Realtime() { return State().real; }
int Time::FrameCount() { return State().frame; }

float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(0.0f, scale); }
float Time::FixedDelta() { return State().fixedDelta; }
// The floor keeps StepFraction from dividing by zero and makes every step move the step clock on.
void Time::SetFixedDelta(float seconds) { State().fixedDelta = std::max(1e-4f, seconds); }
void Time::SetMaximumDelta(float seconds) { State().maximumDelta = seconds; }
bool Time::InStep() { return State().inStep; }

// With now at 0.05, the last step at 0.04 and steps of 0.02, this gives 0.5. The slack in
// BeginStep can put the step clock just past now, hence the lower bound of 0.
float Time::StepFraction() {
    // Inside a step, further ones may still be due.
    const float steps =
        std::max(static_cast<float>(State().now - State().stepTime) / State().fixedDelta, 0.0f);
    return State().inStep ? steps : std::min(steps, 1.0f);
}

Calendar::time_point Time::UtcNow() { return State().began + Elapsed(); }
// Shifts only the starting moment, so the other clocks do not jump.
void Time::SetUtcNow(Calendar::time_point now) { State().began = now - Elapsed(); }
std::int64_t Time::UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    // The cap comes before the scale: a frame of 1 second with a cap of 0.25 and a scale of 2 adds
    // 0.5 to game time, but 1 to real time.
    const double scaled = std::min<double>(realSeconds, clocks.maximumDelta) * clocks.scale;
    ++clocks.frame;
    clocks.real += realSeconds;
    clocks.now += scaled;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.delta = static_cast<float>(scaled);
}

bool Time::BeginStep() {
    // With a little slack, a frame that is a whole number of steps long always runs that many.
    constexpr double kSlack = 1e-4;
    Clocks& clocks = State();
    // At scale 0 no step runs, even one that is already due.
    clocks.inStep = clocks.scale > 0 && clocks.stepTime + clocks.fixedDelta <= clocks.now + kSlack;
    if (clocks.inStep) clocks.stepTime += clocks.fixedDelta;
    return clocks.inStep;
}

} // namespace engine
