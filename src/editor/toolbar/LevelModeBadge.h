#pragma once

#include "shell/ui/MainUI.h"

namespace Script {

/// Says in the editor which kind of level it is, which its name does not.
class LevelModeBadge : public MainUI {
protected:
    void OnEditState() override;
};

} // namespace Script
