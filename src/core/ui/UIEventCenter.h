#pragma once

#include "core/events/EventDispatcher.h"

namespace ZemCore {

/// The canvas's own dispatcher, on which most of the game's named events travel.
class UIEventCenter : public EventDispatcher {};

} // namespace ZemCore
