/*
 * Connects the settings panel's buttons, toggles and hot keys to the user settings, the level and
 * the stage. `OnShow` loads the toggles from the stored values, and their handlers pass changes
 * on. Captures go through `SaveLevelThumbnails` and appear briefly as a preview, whether asked for
 * by button, by key or by a first save. Saving and quitting both end in `ConfirmQuit`, which
 * leaves the editor.
 */
#include "editor/panels/SettingPanel.h"

#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/events/UIEventDispatcher.h"
#include "editor/panels/EditHelpPanel.h"
#include "editor/panels/LevelSnapshot.h"
#include "editor/state/EditAction.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "levels/stage/StageModule.h"
#include "screens/SettingUserData.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

constexpr float kPreviewSeconds = 2;

} // namespace

void SettingPanel::Describe(engine::Type<SettingPanel>& type) {
    type.Base<CommonPanel>()
        .Field("CloseBtn", &SettingPanel::CloseBtn)
        .Field("QuitBtn", &SettingPanel::QuitBtn)
        .Field("SaveBtn", &SettingPanel::SaveBtn)
        .Field("LevelShot", &SettingPanel::LevelShot)
        .Field("ChangeBackgroundBtn", &SettingPanel::ChangeBackgroundBtn)
        .Field("JumpToggle", &SettingPanel::JumpToggle)
        .Field("BloomToggle", &SettingPanel::BloomToggle)
        .Field("SignToggle", &SettingPanel::SignToggle)
        .Field("GridToggle", &SettingPanel::GridToggle)
        .Field("helpLinkBtn", &SettingPanel::helpLinkBtn)
        .Field("LevelThumb", &SettingPanel::LevelThumb)
        .Field("LevelThumbImage", &SettingPanel::LevelThumbImage)
        .Method("OnInfoPanelConfirmClick", &SettingPanel::OnInfoPanelConfirmClick);
}

void SettingPanel::OnInited() {
    CommonPanel::OnInited();
    CloseBtn->onClick += HideWithSound(*this, UIAudioEvent::RETURN);
    QuitBtn->onClick += {this, &SettingPanel::OnQuitClick};
    SaveBtn->onClick += {this, &SettingPanel::OnSaveClick};
    LevelShot->onClick += {this, &SettingPanel::OnLevelShot};
    helpLinkBtn->onClick += {this, &SettingPanel::OnHelpLink};
    ChangeBackgroundBtn->onClick += {this, &SettingPanel::OnChangeBackground};
    JumpToggle->onValueChanged += {this, &SettingPanel::OnJumpToggleChange};
    BloomToggle->onValueChanged += {this, &SettingPanel::OnBloomChanged};
    SignToggle->onValueChanged += {this, &SettingPanel::OnSignToggleChange};
    GridToggle->onValueChanged += {this, &SettingPanel::OnGridToggleChange};
    LevelThumb->SetActive(false);
    // Subscribed once at initialisation rather than in `OnShow`, so repeated showings do not add
    // further handlers.
    LevelManager::GetInstance()->LevelSaveEvent += {this, &SettingPanel::OnLevelSave};
}

void SettingPanel::OnShow() {
    const Ptr<SettingUserData> settings = SettingUserData::Load();
    JumpToggle->SetIsOn(settings->JumpsIsOn);
    // Bloom belongs to the level and is read from its info; the other three toggles come from the
    // user's settings.
    BloomToggle->SetIsOn(LevelManager::GetInstance()->GetCurrentLevelInfo()->IsBloomOn);
    SignToggle->SetIsOn(settings->isSignToggleOn);
    GridToggle->SetIsOn(settings->isShowGrid);
}

// The first matching action wins and the key counts as handled; a key that matches none is left to
// the base class, whose answer is returned.
bool SettingPanel::OnKeyDown(const std::string& key) {
    using enum HotKeyActionDefine;
    const auto is = [&](HotKeyActionDefine action) { return HotKeyModule::IsSystemKeyByAction(action, key); };
    if (is(ScreenRefLine))
        GridToggle->SetIsOn(!GridToggle->IsOn());
    else if (is(LevelShotLarge))
        OnLevelShot();
    else if (is(BlockOriginalPosition))
        SignToggle->SetIsOn(!SignToggle->IsOn());
    else if (is(SaveLevel))
        OnSaveClick();
    else if (is(QuitEditLevel))
        OnQuitClick();
    else
        return CommonPanel::OnKeyDown(key);
    return true;
}

void SettingPanel::OnJumpToggleChange(bool on) {
    // Stored before the announcement, so a listener that reloads the settings already reads the
    // new value.
    SettingUserData::Store(&SettingUserData::JumpsIsOn, on);
    AnnounceChange();
}

void SettingPanel::OnBloomChanged(bool on) {
    PlayUISound(UIAudioEvent::SWITCH);
    LevelManager::GetInstance()->GetCurrentLevelInfo()->IsBloomOn = on;
    // The effect component is created on the camera's object the first time it is needed. No
    // `SettingChanged` event is sent, as the value is kept in the level's info.
    _gameApplication->AppCamera()->GetCamera()->Owner()->GetOrAddComponent<engine::Bloom>()->SetEnabled(on);
}

void SettingPanel::OnSignToggleChange(bool on) {
    AnnounceChange();
    RequireModule<StageModule>().HandleVisible(on, true);
}

void SettingPanel::OnGridToggleChange(bool on) {
    AnnounceChange();
    RequireModule<StageModule>().GridVisible(on, true);
}

void SettingPanel::AnnounceChange() {
    PlayUISound(UIAudioEvent::SWITCH);
    _eventCenter->DispatchEvent(SettingEvent(SettingEvent::SettingChanged));
}

void SettingPanel::OnLevelShot() {
    PlayUISound(UIAudioEvent::SCREENSHOTS);
    // The call writes both thumbnails and returns the list picture, 836 by 360, so the preview
    // shows exactly the bytes that were stored.
    LevelThumbImage->SetSprite(Make<engine::Sprite>(engine::Texture::Decode(SaveLevelThumbnails())));
    // The preview says what it is above the picture, clear of the dialog beside it.
    LevelThumb->SetActive(true);
    CallLater({this, &SettingPanel::OnDisappear}, kPreviewSeconds);
}

void SettingPanel::OnLevelSave() {
    // Captures only when the list thumbnail does not exist yet, so a later save does not replace a
    // picture the player has taken.
    if (!HasLevelThumbnails()) OnLevelShot();
}

void SettingPanel::OnChangeBackground() {
    PlayUISound(UIAudioEvent::CLICK);
    UIEventDispatcher::GetInstance()->Dispatch(
        UICoreEvent(UICoreEvent::OPEN, typeid(BackgroundSettingPanel)));
}

void SettingPanel::OnHelpLink() { EditHelpPanel::ShowManual(); }

void SettingPanel::OnSaveClick() {
    PlayUISound(UIAudioEvent::CLICK);
    // A successful save also leaves the editor; if `SaveLevel` returns false, the panel stays open
    // and the level stays loaded.
    if (LevelManager::GetInstance()->SaveLevel()) ConfirmQuit();
}

void SettingPanel::OnQuitClick() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    // An unmodified level is left at once. Otherwise the alert gets `ConfirmQuit` as its callback,
    // and nothing is left before the player agrees.
    EditAction::IsLevelModified()
        ? Alert::ConfirmLoss("setting_quit_info", {this, &SettingPanel::ConfirmQuit})
        : ConfirmQuit();
}

// Announces the leave and hides like `ConfirmQuit`, but does not call `QuitEditLevel`.
void SettingPanel::OnInfoPanelConfirmClick() {
    PlayUISound(UIAudioEvent::CLICK);
    _eventCenter->DispatchEvent(LevelEditEvent(LevelEditEvent::Leave));
    Hide();
}

void SettingPanel::ConfirmQuit() {
    // Listeners hear of the leave, and the panel hides, before `QuitEditLevel` ends the editing.
    _eventCenter->DispatchEvent(LevelEditEvent(LevelEditEvent::Leave));
    Hide();
    LevelManager::GetInstance()->QuitEditLevel();
}

} // namespace Script
