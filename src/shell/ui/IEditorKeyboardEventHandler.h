#pragma once

#include <string>

namespace Script {

/// Is offered keys by name. The answer false means that the key has been used up.
class IEditorKeyboardEventHandler {
public:
    virtual ~IEditorKeyboardEventHandler() = default;

    virtual bool OnKeyDown(const std::string& key) = 0;
    virtual bool OnKeyUp(const std::string& key) = 0;
};

} // namespace Script
