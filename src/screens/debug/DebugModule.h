#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

class DebugPanel;

/// Brings the developer panel, which Left Ctrl + Left Shift + Home shows and hides. Start-up does not add it.
class DebugModule : public GameModuleBase {
public:
    Ref<Script::DebugPanel> DebugPanel;

    void InitPanel();
    void OnCheckHotkey();

protected:
    void OnInited() override { InitPanel(); }
};

} // namespace Script
