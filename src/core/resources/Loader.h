#pragma once

#include "core/resources/ILoader.h"

namespace engine {
class Bundle;
}

namespace ZemCore {

/// What every load job keeps.
class Loader : public Counted, public ILoader {
public:
    const std::string& SourcePath() const override { return _sourcePath; }
    const std::string& ErrorMessage() const override { return _errorMessage; }
    const LoadedResource& GetLoadedResource() const override { return _resource; }
    const Values& LoaderParams() const override { return _params; }
    void SetLoaderParams(Values params) { _params = std::move(params); }

protected:
    Loader(std::string sourcePath, Callback callback, Values params)
        : _sourcePath(std::move(sourcePath)), _callback(std::move(callback)), _params(std::move(params)) {}

    /// Makes the template the job's result, or with `once` a live tree of it that the bundle does not keep. A
    /// damaged one leaves its fault as the error message.
    void TakeTemplate(engine::Bundle& bundle, std::string_view name, bool once = false);
    void Finish() { _callback(*this); }
    void FinishWithError(std::string message);

    LoadedResource _resource;

private:
    std::string _sourcePath;
    std::string _errorMessage;
    Callback _callback;
    Values _params;
};

} // namespace ZemCore
