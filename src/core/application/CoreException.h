#pragma once

#include "engine/base/Error.h"

namespace ZemCore {

/// The framework was given settings that it cannot work with.
class CoreException : public engine::Error {
public:
    using engine::Error::Error;
};

} // namespace ZemCore
