/*
 * Keeps one handler list for frames and one for physics steps, and passes each tick's length to
 * the handlers on the matching list.
 */
#include "core/timers/Timer.h"

namespace ZemCore {

namespace {
struct TickLists {
    Event<float> frame;
    Event<float> step;
};
// Adding, removing and ticking all come through here, so they work on the same pair.
TickLists& Lists() { return engine::RunState<TickLists>(); }
} // namespace

void Timer::AddUpdateEvent(Handler handler) { Lists().frame += std::move(handler); }
void Timer::RemoveUpdateEvent(const Handler& handler) { Lists().frame -= handler; }
void Timer::AddFixedUpdateEvent(Handler handler) { Lists().step += std::move(handler); }
void Timer::RemoveFixedUpdateEvent(const Handler& handler) { Lists().step -= handler; }
void Timer::OnUpdate(float step) { Lists().frame(step); }
void Timer::OnFixedUpdate(float step) { Lists().step(step); }

} // namespace ZemCore
