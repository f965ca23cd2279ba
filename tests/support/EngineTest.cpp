#include "support/EngineTest.h"

#include "app/Application.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"

namespace engine::test {

void EngineDriver::Restart(Vec2i windowSize, Form form) {
    _engine.reset();
    app::RegisterTypes();
    _engine.emplace(EngineOptions{.windowSize = windowSize,
                                  .headless = true,
                                  .form = form,
                                  .dataRoot = TempDir(),
                                  .shareRoot = app::FindShareRoot()});
    Random::Seed(1);
}

Ref<SceneObject> EngineDriver::Spawn(std::string_view json) {
    return Instantiate(BuildTemplate(Json::Parse(json)));
}

} // namespace engine::test
