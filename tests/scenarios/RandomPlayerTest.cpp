#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/GameDriver.h"

#include <cstdlib>
#include <random>

namespace {

using namespace engine;

/// A player who knows nothing of the game: mostly presses whatever control is within reach, and sometimes
/// clicks, drags, scrolls, types or presses a key anywhere, or changes the window's size. One seed always
/// makes the same moves.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, unsigned seed) : _game(game), _random(seed) {}

    void Act() {
        switch (Pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3: return PressAControl();
        case 4: return _game.ClickAt(AnyPoint());
        case 5: return _game.Drag(AnyPoint(), AnyPoint(), Pick(4) ? MouseButton::Left : MouseButton::Right);
        case 6: return _game.Post(WheelEvent{{0, Pick(2) ? 1.0f : -1.0f}});
        case 7: return _game.Post(TextEvent{Pick(2) ? "12" : "Reed 苇"});
        case 8: return Pick(20) ? PressAKey() : Resize();
        default: return _game.Frames(1 + Pick(120));
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

    Vec2 AnyPoint() {
        const Vec2i size = Display::Size();
        return {Pick(size.x), Pick(size.y)};
    }

    void PressAControl() {
        std::vector<Vec2> reachable;
        for (const Ref<SceneObject>& root : Scene::Roots())
            root->Visit(Among::Active, [&](SceneObject& object) {
                const Ref<Selectable> control = object.GetComponent<Selectable>();
                if (!control || !object.IsActiveInHierarchy() || !control->IsUsable()) return;
                const Vec2 middle = object.GetComponent<RectTransform>()->ScreenRect().Center();
                const List<RaycastHit> hits = EventSystem::RaycastAll(middle);
                if (!hits.empty() && hits.front().object->IsChildOf(object)) reachable.push_back(middle);
            });
        if (reachable.empty()) return _game.Frames(10);
        _game.ClickAt(reachable[Pick(static_cast<int>(reachable.size()))]);
        _game.Frames(Pick(30));
    }

    void PressAKey() {
        static constexpr std::array kKeys{
            Key::Space,  Key::K,         Key::J,       Key::A,         Key::D,      Key::W,      Key::S,
            Key::E,      Key::Q,         Key::R,       Key::Minus,     Key::Equals, Key::Return, Key::Delete,
            Key::Escape, Key::Backspace, Key::UpArrow, Key::LeftArrow, Key::Tab,    Key::Alpha1};
        const Key key = kKeys[Pick(kKeys.size())];
        // Escape and Return come seldom, so that screens stay open long enough to be used.
        if ((key == Key::Escape || key == Key::Return) && Pick(3)) return;
        _game.Post(KeyEvent{key, true});
        _game.Frames(Pick(40));
        _game.Post(KeyEvent{key, false});
    }

    void Resize() {
        static constexpr std::array kSizes{Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{1680, 720},
                                           Vec2i{800, 600}};
        Display::SetSize(kSizes[Pick(kSizes.size())]);
        _game.Frames(2);
    }

    GameDriver& _game;
    std::mt19937 _random;
};

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// A short roam runs with the tests; HOLLOWMERE_RANDOM_EVENTS and HOLLOWMERE_RANDOM_SEED make a long one.
TEST(RandomPlayer, RoamsMenusEditorAndPlayWithoutAFault) {
    const int events = FromEnvironment("HOLLOWMERE_RANDOM_EVENTS", 1500);
    const auto seed = static_cast<unsigned>(FromEnvironment("HOLLOWMERE_RANDOM_SEED", 7));
    GameDriver game;
    game.EnterAsGuest();
    RandomPlayer player(game, seed);
    for (int event = 0; event < events; ++event) {
        player.Act();
        // Quitting is one of the things a player may do; then the program is started again.
        if (Engine::IsQuitting()) game.Restart().Frames(60);
    }
}

} // namespace
