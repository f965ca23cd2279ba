#pragma once

#include "editor/EditingGame.h"
#include "editor/state/EditAction.h"
#include "objects/logic/player/Player.h"

namespace Script {

/// The editor, for tests that build a small level directly and then test-play it.
class BuildingGame : public EditingGame {
public:
    using EditingGame::EditingGame;

    /// With its lower left corner on that cell.
    template <class T = EditObject>
    Ptr<T> Put(int source, Vec2 cell) {
        const Ptr<EditObject> object = EditAction::CreateObject(source, Vec3(cell, 0));
        EditAction::MoveObject(object, {cell + Vec2(object->GetHalfSize()), 0});
        return object.Cast<T>();
    }

    /// The same, then stretched as a player stretches it: its end dragged from that world point to the other.
    template <class T = EditObject>
    Ptr<T> PutStretched(int source, Vec2 cell, Vec2 end, Vec2 to) {
        const Ptr<T> object = Put<T>(source, cell);
        DragEnd(end, to);
        return object;
    }

    static Player& Runner() { return *ObjectManager::GetInstance()->GetPlayer(); }
    static Vec2 Feet() { return Vec2(Runner().GetPosition()) - Vec2(0, Runner().GetSize().y / 2); }

    void StartTest() {
        Levels().PlayEditLevel(true);
        Run(0.5);
    }
    void StopTest() {
        Levels().PlayEditLevel(false);
        Frames(2);
    }
    /// Holds the key until the condition holds, or for that long.
    void HoldUntil(engine::Key key, const std::function<bool()>& condition, double seconds = 4) {
        Post(engine::KeyEvent{key, true});
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) Frames();
        Post(engine::KeyEvent{key, false});
    }
    void WalkTo(float x) {
        const bool right = x > Feet().x;
        HoldUntil(right ? engine::Key::D : engine::Key::A, [=] { return (Feet().x >= x) == right; });
    }
    /// Rests on a world point until that is a long press, and drags from there.
    void DragEnd(Vec2 from, Vec2 to) {
        Post(engine::MouseMoveEvent{OnScreen(from)});
        Post(engine::MouseButtonEvent{engine::MouseButton::Left, true});
        Run(0.3);
        for (int step = 1; step <= 16; ++step)
            Post(engine::MouseMoveEvent{OnScreen(engine::Lerp(from, to, step / 16.0f))});
        Post(engine::MouseButtonEvent{engine::MouseButton::Left, false});
        Frames();
    }
};

} // namespace Script
