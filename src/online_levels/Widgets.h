#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace Script {

/// Switches the part's object. An optional part may be absent.
inline void ShowPart(Ref<engine::Component> part, bool shown) {
    if (part) part->Owner()->SetActive(shown);
}

} // namespace Script
