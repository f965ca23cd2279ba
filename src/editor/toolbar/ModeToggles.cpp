/*
 * Ties toolbar toggles to the modes of the editor and the game. A click or key dispatches an event
 * that asks for a change. For the eraser, the music preview and the test run, the toggle is then
 * set from the state that was actually entered, so it also follows changes made elsewhere. The
 * move button only sends its event.
 */
#include "editor/toolbar/ModeToggles.h"

#include "core/application/GameApplication.h"
#include "core/events/UIEventDispatcher.h"
#include "core/widgets/PageToggle.h"
#include "core/widgets/UToggle.h"
#include "editor/state/GameStateEdit.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/UISound.h"

namespace Script {

void EraserBtn::OnInited() {
    MainUI::OnInited();
    _btn = Owner()->GetComponent<UToggle>();
    _btn->onValueChanged += {this, &EraserBtn::OnChanged};
    GameStateEdit::AddEditEvent(OperationStateEvent::EnterState, {this, &EraserBtn::OnEnterState});
}

bool EraserBtn::OnKeyDown(const std::string& key) {
    // The key asks for the opposite mode without touching the toggle, which OnEnterState sets once
    // the state has changed.
    if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::Erase, key)) OnChanged(!_btn->IsOn());
    return true;
}

void EraserBtn::OnChanged(bool isErase) {
    PlayUISound(UIAudioEvent::EDIT);
    _eventCenter->DispatchEvent(EraseEvent(isErase));
}

void EraserBtn::OnEnterState(const CoreEvent& event) {
    // Entering any other state turns the eraser's toggle off, whatever caused the change.
    _btn->SetIsOn(event.Cast<OperationStateEvent>().State == OperationStateDefine::Erase);
}

void MusicBtn::OnInited() {
    MainUI::OnInited();
    _toggle = Owner()->GetComponent<UToggle>();
    _toggle->onValueChanged += {this, &MusicBtn::OnChanged};
    GameStateEdit::AddEditEvent(OperationStateEvent::EnterState, {this, &MusicBtn::OnEnterState});
}

// Returns false only when the key has ended a running preview. While none is running, the
// ClosePanel key gets true like any other.
bool MusicBtn::OnKeyDown(const std::string& key) {
    if (!_toggle->IsOn() || !HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::ClosePanel, key))
        return true;
    _toggle->SetIsSelected(false);
    return false;
}

void MusicBtn::OnChanged(bool isRunning) {
    PlayUISound(UIAudioEvent::EDIT);
    _eventCenter->DispatchEvent(MusicEvent(isRunning));
    // The other widgets give way while the music runs, and return when it is switched off.
    isRunning ? UIEventDispatcher::GetInstance()->OnlyOpen<MusicBtn>()
              : UIEventDispatcher::GetInstance()->ResetShow();
}

void MusicBtn::OnEnterState(const CoreEvent& event) {
    const bool previewing = event.Cast<OperationStateEvent>().State == OperationStateDefine::EditorMusic;
    // A preview that ends by itself must bring the other widgets back too.
    if (_toggle->IsOn() && !previewing && _gameManager->GetCurrentState() == GameStateDefine::Edit)
        UIEventDispatcher::GetInstance()->ResetShow();
    // This must come after the test above, which needs the toggle's old value to tell that a
    // preview was running.
    _toggle->SetIsOn(previewing);
}

void MoveOperationBtn::OnInited() {
    MainUI::OnInited();
    Owner()->GetComponent<UToggle>()->onValueChanged += {this, &MoveOperationBtn::OnChanged};
}

void MoveOperationBtn::OnChanged(bool isStarted) {
    PlayUISound(UIAudioEvent::EDIT);
    _eventCenter->DispatchEvent(FingerMoveStageEvent(FingerMoveStageEvent::MoveStage, isStarted));
}

void EditorRunBtn::OnInited() {
    MainUI::OnInited();
    _toggle = Owner()->GetComponent<PageToggle>();
    _toggle->onValueChanged += {this, &EditorRunBtn::OnBtnClick};
    _gameManager->GameStateChangedEvent += {this, &EditorRunBtn::OnStateChanged};
}

// The game's state decides what the toggle shows, so a test run that ends without this button
// still switches it back.
void EditorRunBtn::OnStateChanged(GameStateDefine state) {
    _toggle->OnlyChangeState(state == GameStateDefine::EditPlay);
}

bool EditorRunBtn::OnKeyDown(const std::string& key) {
    // Which key counts depends on the toggle: ReturnEdit during a run, EditPlay otherwise. Both
    // actions can therefore share one key, which then starts and stops the run in turn.
    const bool running = _toggle->isOn();
    if (!HotKeyModule::IsEditorKeyByAction(
            running ? HotKeyActionDefine::ReturnEdit : HotKeyActionDefine::EditPlay, key))
        return true;
    OnBtnClick(!running);
    return false;
}

void EditorRunBtn::OnBtnClick(bool isRun) {
    PlayUISound(UIAudioEvent::EDIT);
    EditPlayEvent event(EditPlayEvent::EditPlay);
    event.IsRun = isRun;
    _eventCenter->DispatchEvent(event);
    // Hiding the button keeps it from being pressed again while the change is under way.
    // ReturnSoon brings it back after a quarter of a second, and runs on the application's
    // executor.
    Owner()->SetActive(false);
    _gameApplication->GetTaskExecutor()->StartTask(ReturnSoon());
}

Task EditorRunBtn::ReturnSoon() {
    // Visible is asked after the wait, so the answer fits the state at that moment and not the one
    // at the click.
    co_await engine::Seconds(0.25f);
    // The editor may have been left meanwhile.
    Owner()->SetActive(Visible());
}

} // namespace Script
