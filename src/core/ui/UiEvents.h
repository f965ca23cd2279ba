#pragma once

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"

namespace ZemCore {

/// Where the interface's named events travel.
inline UIEventCenter& UiEvents() { return *GameApplication::Current().AppUiCanvas()->GetUiEventCenter(); }

} // namespace ZemCore
