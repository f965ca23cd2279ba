/*
 * Fetches a built-in template as a task and, if asked, swaps it for a copy.
 */
#include "core/resources/ResourcesLoader.h"

#include "engine/assets/Bundle.h"

namespace ZemCore {

Task ResourcesLoader::LoadAsync() {
    // Waiting a frame keeps the callback from running inside `Load`.
    co_await engine::NextFrame();
    TakeTemplate(engine::Resources(), SourcePath(), _result == Result::Once);
    if (const Ref<SceneObject> original = _resource.object; original && _result == Result::Copy) {
        _resource.object = engine::Instantiate(original);
        _resource.object->SetName(original->Name());
    }
    Finish();
}

} // namespace ZemCore
