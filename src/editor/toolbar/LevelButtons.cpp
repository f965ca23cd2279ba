/*
 * Gives the level's toolbar buttons their effects: a click saves or quits through LevelManager,
 * opens a panel, or dispatches an event for the editor to act on. Leaving takes a detour through a
 * confirmation when there are unsaved changes. UnfoldBtn gathers four buttons from the dispatcher
 * into one container, whose visibility follows its toggle.
 */
#include "editor/toolbar/LevelButtons.h"

#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "core/widgets/PageToggle.h"
#include "editor/panels/EditHelpPanel.h"
#include "editor/panels/SettingPanel.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "engine/base/Platform.h"
#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "screens/debug/DebugModule.h"
#include "screens/debug/DebugPanel.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/BackLayer.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UIModule.h"

namespace Script {

void SaveLevelBtn::OnClick() {
    constexpr int kLargerBy = 10;
    // The message appears only when the save reports success.
    if (LevelManager::GetInstance()->SaveLevel())
        PromptText::ShowWithKey("setting_key_success", kLargerBy, PromptTextPosition::Up);
}

void ReturnBtn::OnInited() {
    ToolButton::OnInited();
    // A phone's back key leaves the editor as this button does, once it has let go of what is selected; on a
    // desktop Escape opens the settings.
    if (engine::Platform::Form() != engine::Form::Phone) return;
    const Ref<BackLayer> layer = Owner()->AddComponent<BackLayer>();
    layer->back = Owner()->GetComponent<engine::Button>();
    layer->closeNearer = [this] {
        // Both tests are needed. If objects were still listed while the editor is already in its
        // empty state, going back to that state would achieve nothing, and the key would never get
        // as far as leaving.
        if (EditAction::GetSelectObjects().empty() ||
            GameStateEdit::CurrentState() == OperationStateDefine::Empty)
            return false;
        // The editor goes back to its empty state, as the key for that does on a desktop.
        _eventCenter->DispatchEvent(SourceSwapEvent());
        return true;
    };
}

void ReturnBtn::OnClick() {
    // With unsaved changes, Leave is only passed on as the callback of the confirmation, so
    // nothing is dispatched or closed yet.
    EditAction::IsLevelModified() ? Alert::ConfirmLoss("setting_quit_info", {this, &ReturnBtn::Leave})
                                  : Leave();
}

void ReturnBtn::Leave() {
    // Listeners hear of the leaving before LevelManager quits the level.
    _eventCenter->DispatchEvent(LevelEditEvent(LevelEditEvent::Leave));
    LevelManager::GetInstance()->QuitEditLevel();
}

void SettingBtn::OnClick() {
    UIEventDispatcher::GetInstance()->Dispatch(UICoreEvent(UICoreEvent::OPEN, typeid(SettingPanel)));
}

void HelpBtn::OnClick() { _panelController->ShowPanel<EditHelpPanel>(); }

void EditMusicBtn::OnClick() { _eventCenter->DispatchEvent(MusicEditEvent(MusicEditEvent::StartEditMusic)); }

void SelectBackgroundBtn::OnClick() {
    UIEventDispatcher::GetInstance()->Dispatch(
        UICoreEvent(UICoreEvent::OPEN, typeid(BackgroundSettingPanel)));
}

void RedoBtn::OnClick() {
    if (const auto* debug = GameManager::GetInstance()->GetModule<DebugModule>())
        debug->DebugPanel->ShowOrHide();
}

void UnfoldBtn::Describe(engine::Type<UnfoldBtn>& type) {
    type.Field("toggle", &UnfoldBtn::toggle)
        .Field("parent", &UnfoldBtn::parent)
        .Field("dismiss", &UnfoldBtn::dismiss);
}

// The fields toggle and parent are used without a test and must be set by now, while dismiss may
// be missing.
void UnfoldBtn::OnInited() {
    MainUI::OnInited();
    toggle->onValueChanged += {this, &UnfoldBtn::OnChanged};
    if (dismiss) dismiss->onClick += {this, &UnfoldBtn::Fold};
    // The buttons may have loaded before this one or may follow it.
    RequireModule<UIModule>().AllUIInitedEvent += {this, &UnfoldBtn::OnAll};
    OnAll();
    // Starts folded without waiting for the toggle to report a change.
    OnChanged(false);
}

void UnfoldBtn::OnChanged(bool on) {
    parent->SetActive(on);
    if (dismiss) dismiss->Owner()->SetActive(on);
}

// Only the toggle is changed here. The container is hidden when onValueChanged reaches OnChanged,
// which keeps the two in agreement.
void UnfoldBtn::Fold() { toggle->SetIsOn(false); }

// May run more than once, so each step has to bear repetition.
void UnfoldBtn::OnAll() {
    const UIEventDispatcher& widgets = *UIEventDispatcher::GetInstance();
    const Ref<MainUI> buttons[] = {widgets.GetMainUI<SettingBtn>(), widgets.GetMainUI<SelectBackgroundBtn>(),
                                   widgets.GetMainUI<HelpBtn>(), widgets.GetMainUI<EditMusicBtn>()};
    for (const Ref<MainUI>& button : buttons) {
        // A button that has not loaded yet is passed over, and a later AllUIInitedEvent picks it
        // up.
        if (!button) continue;
        // As children of the container, the buttons appear and disappear with it.
        button->Owner()->SetParent(parent);
        if (const Ref<engine::Button> press = button->Owner()->GetComponent<engine::Button>()) {
            // Removing the handler before adding it leaves just one, however often this runs.
            press->onClick -= {this, &UnfoldBtn::Fold};
            press->onClick += {this, &UnfoldBtn::Fold};
        }
    }
}

} // namespace Script
