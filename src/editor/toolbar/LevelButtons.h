#pragma once

#include "editor/toolbar/ToolButton.h"

namespace ZemCore {
class PageToggle;
}

namespace engine {
class Button;
}

namespace Script {

// The buttons that concern the level as a whole, or open a panel.

class SaveLevelBtn : public ToolButton {
public:
    SaveLevelBtn() : ToolButton(UIAudioEvent::EDIT) {}

protected:
    void OnClick() override;
};

/// Leaves the editor, asking first if there are unsaved changes.
class ReturnBtn : public ToolButton {
public:
    ReturnBtn() : ToolButton(UIAudioEvent::RETURN) {}

protected:
    void OnInited() override;
    void OnClick() override;

private:
    void Leave();
};

class SettingBtn : public ToolButton {
public:
    SettingBtn() : ToolButton(UIAudioEvent::EDIT, HotKeyActionDefine::Setting) {}

protected:
    void OnClick() override;
};

class HelpBtn : public ToolButton {
public:
    HelpBtn() : ToolButton(UIAudioEvent::CLICK) {}

protected:
    void OnClick() override;
};

class EditMusicBtn : public ToolButton {
public:
    EditMusicBtn() : ToolButton(UIAudioEvent::EDIT) {}

protected:
    void OnClick() override;
};

class SelectBackgroundBtn : public ToolButton {
public:
    SelectBackgroundBtn() : ToolButton(UIAudioEvent::CLICK) {}

protected:
    void OnClick() override;
};

/// Shows or hides the debug panel, where there is one.
class RedoBtn : public ToolButton {
public:
    RedoBtn() : ToolButton(UIAudioEvent::EDIT) {}

protected:
    void OnClick() override;
};

/// Folds out a container, into which it gathers the buttons for settings, background, help and music.
/// It folds again once one of them is pressed, or the player taps anywhere else.
class UnfoldBtn : public MainUI {
public:
    Ref<PageToggle> toggle;
    Ref<SceneObject> parent;
    /// Covers the screen behind the open container, and takes the tap that folds it.
    Ref<engine::Button> dismiss;

    static void Describe(engine::Type<UnfoldBtn>& type);

protected:
    void OnInited() override;

private:
    void OnAll();
    void OnChanged(bool on);
    void Fold();
};

} // namespace Script
