#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Script {

/// The menu of a paused level.
class PlayPauseOptionPanel : public CommonPanel {
public:
    Ref<engine::Button> ContinueBtn, ReplayBtn, OptionBtn, QuitBtn;
    Ref<engine::Text> txtName;

    static void Describe(engine::Type<PlayPauseOptionPanel>& type);
    /// Only the key for continuing does anything.
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;

private:
    void OnPause();
    void OnContinue();
    void OnReplay();
    void OnOption();
    void OnQuit();
};

} // namespace Script
