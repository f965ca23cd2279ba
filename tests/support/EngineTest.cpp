/*
 * Gives tests a headless engine that can be ended and begun again, puts trees described in JSON
 * into its scene, and can leave that scene thinned out by many creations and destructions. The
 * constructor calls Restart, so an engine exists before a test makes its first object.
 */
#include "support/EngineTest.h"

#include "app/Application.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <random>

namespace engine::test {
namespace {

/// Components of a few sizes, as a level's kinds have.
template <int Bytes>
struct Ballast : Component {
    std::array<std::byte, Bytes> bytes{};
};

} // namespace

void EngineDriver::Restart(Vec2i windowSize, Form form) {
    // Ends the old engine before the types are registered and the next engine is built, so two
    // never live at once.
    _engine.reset();
    app::RegisterTypes();
    _engine.emplace(EngineOptions{.windowSize = windowSize,
                                  .headless = true,
                                  .form = form,
                                  .dataRoot = TempDir(),
                                  .shareRoot = app::FindShareRoot()});
    // Seeded on each restart, so runs draw the same random numbers.
    Random::Seed(1);
}

Ref<SceneObject> EngineDriver::Spawn(std::string_view json) {
    return Instantiate(BuildTemplate(Json::Parse(json)));
}

std::vector<Ref<SceneObject>> LeaveLevelsBehind(int levels, int objects) {
    // One generator serves all levels, so each gets its own mix, while the fixed seed repeats that
    // mix in the next call.
    std::mt19937 random(11);
    std::vector<Ref<SceneObject>> survivors;
    for (int level = 0; level < levels; ++level) {
        std::vector<Ref<SceneObject>> made;
        for (int i = 0; i < objects; ++i) {
            const Ref<SceneObject> object = SceneObject::Create("thing");
            // Object 23 lies at column 2, row -3.
            object->SetPosition({i / 10, -(i % 10), 0});
            switch (random() % 4) {
            case 0: object->AddComponent<Ballast<24>>(); break;
            case 1: object->AddComponent<Ballast<72>>(), object->AddComponent<BoxCollider>(); break;
            case 2: SceneObject::Create("part", object)->AddComponent<Ballast<200>>(); break;
            default: object->AddComponent<BoxCollider>(); break;
            }
            made.push_back(object);
        }
        std::ranges::shuffle(made, random);
        // After the shuffle, places 0, 50, 100 and so on survive: 120 objects leave 3, and a level
        // of even one object leaves one.
        for (std::size_t i = 0; i < made.size(); ++i)
            i % 50 == 0 ? survivors.push_back(made[i]) : made[i]->DestroyNow();
        Scene::FinishFrame();
    }
    return survivors;
}

} // namespace engine::test
