#pragma once

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/ui/UICanvas.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "levels/LevelManager.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "support/GameDriver.h"

namespace Script {

/// A guest with a new level open in the editor. Tools are asked for as the palette and the tool bars do.
class EditingGame : public GameDriver {
public:
    /// Sources of one cell, and of two by two.
    static constexpr int kBlock = 1;
    static constexpr int kLarge = 6;

    explicit EditingGame(LevelMode mode = LevelMode::Parkour, engine::Form form = engine::Form::Desktop)
        : GameDriver({.form = form}) {
        EnterAsGuest();
        Open([=] { Levels().CreateLevel("Run", mode); });
        // A new level asks for its music first.
        Click("DirectEditBtn");
        Run(0.5);
    }

    static LevelManager& Levels() { return *LevelManager::GetInstance(); }
    static GameCamera& View() { return *GameApplication::Current().AppCamera(); }
    static void Raise(const CoreEvent& event) {
        GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(event);
    }
    static void Pick(int source) { Raise(PCResourceDragItemEvent(source, true, {}, {})); }
    static void PutToolAway() { Raise(EraseEvent(false)); }
    static Vec2 OnScreen(Vec2 world) { return View().GetScreenPointFromWorldPosition({world, 0}); }

    /// Of all objects of a source, from left to right and then upwards.
    static List<Vec2> CentresOf(int source) {
        List<Vec2> centres;
        for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
            if (object->GetSrcId() == source) centres.push_back(object->GetCenterPoint());
        std::ranges::sort(centres, {}, [](const Vec2& centre) { return std::pair(centre.x, centre.y); });
        return centres;
    }

    /// Runs something that opens the editor, and waits until it takes the pointer.
    void Open(const std::function<void()>& open) {
        bool ready = false;
        const Action<> note = [&] { ready = true; };
        Levels().LevelEditInitedEvent += note;
        open();
        WaitUntil("the editor is open", [&] { return ready; });
        Levels().LevelEditInitedEvent -= note;
        Run(1);
    }
};

} // namespace Script
