#pragma once

#include "shell/ui/CommonPanel.h"

namespace Script {

/// A panel with no behaviour of its own.
class LevelLibPanel : public CommonPanel {};

} // namespace Script
