#pragma once

#include "shell/ui/MainUI.h"

namespace Script {

/// Pauses and resumes a level that is being played. It keeps every key from the widgets after it.
class PlayPauseBtn : public MainUI {
public:
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;
    void OnEditState() override { Reset(false); }
    void OnEditPlayState() override { Reset(false); }
    void OnPlayState() override { Reset(true); }

private:
    void Reset(bool visible);
    void Toggle();

    bool _isPause = false;
    /// The level has been passed, and has not been played again since.
    bool _isPassed = false;
    /// The frame in which the level last paused.
    int _pausedFrame = -1;
};

} // namespace Script
