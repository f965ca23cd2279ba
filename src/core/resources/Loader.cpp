/*
 * Holds the steps that load jobs share: taking a template from a bundle and ending with an error.
 */
#include "core/resources/Loader.h"

#include "engine/assets/Bundle.h"

namespace ZemCore {

void Loader::TakeTemplate(engine::Bundle& bundle, std::string_view name, bool once) {
    try {
        _resource.object = once ? bundle.BuildOnce(name) : bundle.LoadTemplate(name);
    } catch (const std::exception& error) {
        // The fault is stored, not passed on, so the calling job still reaches its Finish.
        _errorMessage = fmt::format("can not load resources from path:{} ({})", _sourcePath, error.what());
        engine::Log::Warning("{}", _errorMessage);
    }
}

void Loader::FinishWithError(std::string message) {
    _errorMessage = std::move(message);
    Finish();
}

} // namespace ZemCore
