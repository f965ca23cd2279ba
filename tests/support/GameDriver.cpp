#include "support/GameDriver.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "screens/tutorial/TutorialModule.h"

#include <cstdlib>

GameDriver::GameDriver(app::Options startOptions) : options(std::move(startOptions)) {
    // A window is asked for by the measures of memory as a player's computer sees it, where every frame is
    // drawn through the real driver.
    options.headless = !std::getenv("HOLLOWMERE_DRIVER_WINDOW");
    if (options.dataRoot.empty()) options.dataRoot = TempDir();
    Restart();
}

GameDriver& GameDriver::Restart() {
    _application.emplace(options);
    engine::Random::Seed(1);
    return *this;
}

GameDriver& GameDriver::EnterAsGuest() {
    Click("GuestLoginBtn");
    WaitFor("StartGamePanel");
    for (const int lesson : {Script::TutorialModule::kJumpLesson, Script::TutorialModule::kAttackLesson})
        Script::RequireModule<Script::TutorialModule>().TutorialThis(lesson);
    return *this;
}

GameDriver& GameDriver::OpenAdventureMap() {
    Click("GuestLoginBtn");
    Click("AdventureBtn");
    WaitFor("Level1");
    Run(1);
    return *this;
}

engine::Vec2 GameDriver::CellOnScreen(engine::Vec2i cell) const {
    return engine::Camera::Main()->WorldToScreen({engine::Vec2(cell) + 0.5f, 0});
}

GameDriver& GameDriver::DragCells(engine::Vec2i from, engine::Vec2i to) {
    Drag(CellOnScreen(from), CellOnScreen(to));
    return *this;
}
