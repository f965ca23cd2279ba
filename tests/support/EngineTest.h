#pragma once

#include "support/Driver.h"

#include <gmock/gmock.h>

#include <optional>

namespace engine::test {

/// The engine with the built-in resources and an empty scene. Benchmarks use it as it is.
class EngineDriver : public Driver {
public:
    EngineDriver() { Restart(); }

    /// Ends the run and begins another on the same data root.
    void Restart(Vec2i windowSize = {1280, 720}, Form form = Form::Desktop);
    /// Puts a tree, written as a template is, into the scene.
    Ref<SceneObject> Spawn(std::string_view json);

    Engine& GetEngine() override { return *_engine; }

private:
    std::optional<Engine> _engine;
};

/// Makes levels of objects of a few kinds, each with colliders among them, ten to a column as a stage lays
/// them, and destroys each level in an
/// order of its own but for one object in 50, as a game leaves its scene after a few large levels. Gives
/// those that live on.
std::vector<Ref<SceneObject>> LeaveLevelsBehind(int levels, int objects);

class EngineTest : public testing::Test, public EngineDriver {
public:
    using Driver::Run;
};

} // namespace engine::test
