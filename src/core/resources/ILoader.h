#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// What a load brought: a template, the bytes of a download, or nothing.
struct LoadedResource {
    Ref<SceneObject> object;
    std::optional<Bytes> bytes;

    explicit operator bool() const { return object || bytes; }
};

/// One load job. It hands itself to its callback exactly once, whether or not it found anything.
class ILoader {
public:
    using Callback = Action<ILoader&>;

    virtual ~ILoader() = default;

    virtual const std::string& SourcePath() const = 0;
    /// Empty on success, and also when the source was read but lacks what was asked for.
    virtual const std::string& ErrorMessage() const = 0;
    virtual const LoadedResource& GetLoadedResource() const = 0;
    virtual const Values& LoaderParams() const = 0;
    virtual void Load() = 0;
};

} // namespace ZemCore
