#pragma once

#include "shell/ui/MainUI.h"

namespace ZemCore {
class PageToggle;
class UToggle;
} // namespace ZemCore

namespace Script {

// The toggles that switch the editor into another way of working, and show whether it is in it.

class EraserBtn : public MainUI {
public:
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;

private:
    void OnChanged(bool isErase);
    void OnEnterState(const CoreEvent& event);

    Ref<UToggle> _btn;
};

/// Previews the music, with all other widgets out of the way. Back ends the preview and brings them back.
class MusicBtn : public MainUI {
public:
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;

private:
    void OnChanged(bool isRunning);
    void OnEnterState(const CoreEvent& event);

    Ref<UToggle> _toggle;
};

/// Lets one finger move the stage. It stays hidden: two fingers, the keys and the slider do that.
class MoveOperationBtn : public MainUI {
protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }

private:
    void OnChanged(bool isStarted);
};

/// Starts and stops the test run.
class EditorRunBtn : public MainUI {
public:
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;
    void OnEditPlayState() override { SetVisible(true); }

private:
    void OnStateChanged(GameStateDefine state);
    void OnBtnClick(bool isRun);
    Task ReturnSoon();

    Ref<PageToggle> _toggle;
};

} // namespace Script
