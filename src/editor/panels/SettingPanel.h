#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Toggle;
} // namespace engine

namespace Script {

/// The editor's settings, the level's thumbnails, and the ways out of the editor.
class SettingPanel : public CommonPanel {
public:
    Ref<engine::Button> CloseBtn, QuitBtn, SaveBtn, LevelShot, ChangeBackgroundBtn, helpLinkBtn;
    Ref<engine::Toggle> JumpToggle, BloomToggle, SignToggle, GridToggle;
    /// The preview of the last capture, and the picture in it.
    Ref<SceneObject> LevelThumb;
    Ref<engine::Image> LevelThumbImage;

    static void Describe(engine::Type<SettingPanel>& type);
    bool OnKeyDown(const std::string& key) override;

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void OnJumpToggleChange(bool on);
    void OnBloomChanged(bool on);
    void OnSignToggleChange(bool on);
    void OnGridToggleChange(bool on);
    void AnnounceChange();

    void OnLevelShot();
    void OnLevelSave();
    void OnDisappear() { LevelThumb->SetActive(false); }

    void OnChangeBackground();
    void OnHelpLink();
    void OnSaveClick();
    void OnQuitClick();
    void OnInfoPanelConfirmClick();
    void ConfirmQuit();
};

} // namespace Script
