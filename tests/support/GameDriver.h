#pragma once

#include "app/Application.h"
#include "support/Driver.h"
#include "support/Forms.h"

#include <gmock/gmock.h>

/// Plays the real program, headless and faster than real time, as a player does: through pointer and keys.
/// With HOLLOWMERE_DRIVER_WINDOW set it plays in a window instead, drawing and showing every frame.
class GameDriver : public engine::test::Driver {
public:
    /// An empty data root in the options stands for the driver's own temporary one. No frame has run yet.
    explicit GameDriver(app::Options options = {});

    /// Quits and starts again on the same data root.
    GameDriver& Restart();
    /// From the start of the program to the start menu, as one who has had the lessons.
    GameDriver& EnterAsGuest();
    /// From the start of the program, as a new guest, to the map of the adventure's levels at rest.
    GameDriver& OpenAdventureMap();
    /// From the start menu, unless the list is showing.
    GameDriver& OpenOwnLevels();
    /// These two end in the editor.
    GameDriver& CreateLevel(const std::string& name, std::string_view modeButton = "parkourBtn");
    GameDriver& EditLevel(const std::string& name) { return ClickOnLevel(name, "editBtn").WaitForEditor(); }
    /// A button of that level's row.
    GameDriver& ClickOnLevel(const std::string& name, std::string_view button);
    GameDriver& WaitForEditor();
    /// A page of the palette, as "page_library".
    GameDriver& OpenPage(const std::string& page);
    /// Clicks a thing in the palette, by the name of its file.
    GameDriver& PickSource(const std::string& thing, engine::MouseButton button = engine::MouseButton::Left);
    /// Quits, so that a test can change the files before `Restart`.
    void Quit() { _application.reset(); }

    /// The middle of a cell of the stage's grid, in screen pixels.
    engine::Vec2 CellOnScreen(engine::Vec2i cell) const;
    GameDriver& ClickCell(engine::Vec2i cell) { return DragCells(cell, cell); }
    GameDriver& DragCells(engine::Vec2i from, engine::Vec2i to);

    engine::Engine& GetEngine() override { return _application.value().GetEngine(); }

    /// What the next `Restart` starts the program with.
    app::Options options;

private:
    std::optional<app::Application> _application;
};
