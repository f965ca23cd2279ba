/*
 * Links the engine's loop and events to the framework: frames and fixed steps drive Timer, while
 * quit, pause and focus go to the application.
 */
#include "core/application/GameApplicationController.h"

#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "engine/Engine.h"

namespace ZemCore {

using engine::Engine;

void GameApplicationController::OnCreated() {
    // The application is looked up when the event comes, because its constructor creates this
    // component before it becomes current.
    Engine::Quitting() += {this, [] { GameApplication::Current().QuitApplication(); }};
    Engine::Paused() += {this, [](bool paused) { GameApplication::Current().PauseApplication(paused); }};
    Engine::FocusChanged() +=
        {this, [](bool focused) { GameApplication::Current().FocusApplication(focused); }};
}

void GameApplicationController::OnFrame() { Timer::OnUpdate(engine::Time::UnscaledDelta()); }

void GameApplicationController::OnStep() { Timer::OnFixedUpdate(engine::Time::FixedDelta()); }

} // namespace ZemCore
