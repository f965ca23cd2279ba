/*
 * Carries the editor's side of a level object: selection, copying, lifting, state changes and
 * removal. Selection and copy state are flags, and a frame renderer, made only when first needed,
 * displays them. Changes of selection go out through the object's own event and the object
 * manager's. Lifting changes the depth, and locating puts back the one noted when the container
 * was set up.
 */
#include "objects/model/EditObject.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "objects/model/EditorRenderer.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/ViewComponents.h"
#include "screens/SettingUserData.h"

namespace Script {

GameStateDefine EditObject::CurrentGameState() { return GameManager::GetInstance()->GetCurrentState(); }
void EditObject::LoadSound(BlockAudioEvent event) const {
    AudioManager::GetInstance()->LoadBlockEffect(GetSrcId(), event);
}
void EditObject::PlaySound(BlockAudioEvent event) const {
    AudioManager::GetInstance()->PlayBlockEffect(GetSrcId(), event);
}

bool EditObject::AreSignsShown() {
    // The record is read from its file each time, and a level being opened asks for hundreds of objects a
    // frame.
    struct Asked {
        // No frame has this number, so the first call reads the setting.
        int frame = -1;
        bool shown = true;
    };
    Asked& asked = engine::RunState<Asked>();
    // The exchange stores the current frame and returns the previous one, so only the first call
    // in a frame loads the record. A changed setting shows from the next frame on.
    if (std::exchange(asked.frame, engine::Time::FrameCount()) != engine::Time::FrameCount())
        asked.shown = SettingUserData::Load()->isSignToggleOn;
    return asked.shown;
}

const EditObject::Motion& EditObject::GetMotion() const {
    // Shared by the objects that have no motion of their own, so reading allocates nothing. A
    // reference to it does not follow a motion added later.
    static const Motion still;
    return _motion ? *_motion : still;
}

EditObject::Motion& EditObject::GetOrAddMotion() {
    if (!_motion) _motion = std::make_unique<Motion>();
    return *_motion;
}

void EditObject::InitContainer() {
    CommonObject::InitContainer();
    // Read after the base has set up the container, and before any lifting can change the depth.
    _originalZ = GetPosition().z;
    _container->GetOrAddComponent<LogicObjectComp>()->setEditObject(this);
}

void EditObject::ContentUpdated() {
    CommonObject::ContentUpdated();
    // In other states the object is not marked framable, so no frame is created for it.
    if (CurrentGameState() == GameStateDefine::Edit) AddObjectRenderer();
}

void EditObject::AddObjectRenderer() {
    if (IsBinding()) return;
    _isFramable = true;
    if (_editorRenderer) _editorRenderer->Init(this);
}

Ref<EditorRenderer> EditObject::FrameRenderer(bool shown) {
    // Made for the first frame that is shown: of a large level, few objects are ever selected or copied.
    if (!_editorRenderer && shown && _isFramable && _container) {
        _editorRenderer = _container->GetOrAddComponent<EditorRenderer>();
        _editorRenderer->Init(this);
    }
    return _editorRenderer;
}

void EditObject::InitWithState(GameStateDefine state) {
    if (state == GameStateDefine::GamePlay) EnterGamePlayState();
    if (state == GameStateDefine::Edit) EnterEditState();
}

void EditObject::OnGameStateChangedEvent(GameStateDefine state) {
    // A state reported twice in a row is handled once.
    if (std::exchange(_lastState, state) == state) return;
    if (state == GameStateDefine::EditPlay) EnterEditPlayState();
    if (auto* restorable = dynamic_cast<IRestorable*>(this); restorable && state == GameStateDefine::Edit)
        restorable->RestoreToEdit();
}

void EditObject::NoteChangedByPlay() const { ObjectManager::GetInstance()->NoteChangedByPlay(*this); }

void EditObject::Select() {
    // The flag is set only if selection is allowed, and a repeated call raises no event.
    if (CanBeSelected() && !std::exchange(_isSelected, true)) OnSelected();
}

void EditObject::MultiSelect() {
    if (CanBeMultiSelected() && !std::exchange(_isMultiSelected, true)) OnMultiSelected();
}

void EditObject::CancelSelect() {
    // The flag is already false when the handler runs, so the same handler serves selecting and
    // deselecting and must read the flag. One call ends one kind of selection, the single one
    // first.
    if (std::exchange(_isSelected, false))
        OnSelected();
    else if (std::exchange(_isMultiSelected, false))
        OnMultiSelected();
}

void EditObject::OnSelected() {
    // Despite the argument, this hides the frame when the object has just been deselected, as the
    // flag is combined with it.
    SetSelectedFrameVisible(true);
    SelectedEvent(_isSelected, this);
    ObjectManager::GetInstance()->ObjectSelectedEvent(_isSelected, this);
}

void EditObject::SetSelectedFrameVisible(bool visible) {
    if (const Ref<EditorRenderer> frame = FrameRenderer(_isSelected && visible))
        frame->SetClickSelected(_isSelected && visible);
}

Ptr<EditObject> EditObject::Copy() {
    if (!CanCopy()) return {};
    // Built from the source id and the serialised record, so selection and other runtime state do
    // not carry over. Creation may yield null.
    const Ptr<EditObject> copy = ObjectManager::GetInstance()->CreateObject(GetSrcId(), GetDataString());
    if (copy) copy->Copied();
    return copy;
}

void EditObject::Copied() {
    if (!CanCopy() || !CanDragCopy()) return;
    SetIsCopied(true);
    CalculateLocation();
}

void EditObject::Paste() {
    if (CanCopy()) SetIsCopied(false);
}

void EditObject::SetIsCopied(bool isCopied) {
    if (isCopied) {
        // Only the start of copying unsets the location. Ending it just drops the frame's copy
        // look.
        _isLocated = false;
        NotePlacesChanged();
    }
    if (const Ref<EditorRenderer> frame = FrameRenderer(isCopied)) frame->SetCopySelect(isCopied);
}

void EditObject::CalculateLocation() {
    if (!IsBinding()) CommonObject::CalculateLocation();
}

void EditObject::OnLifted() {
    constexpr float kInFrontOfTheOthers = -2;
    CommonObject::OnLifted();
    // An object with depth 3 goes to -2 while lifted and returns to 3 once located.
    SetDepth(kInFrontOfTheOthers);
}

void EditObject::OnLocated() {
    CommonObject::OnLocated();
    SetIsCopied(false);
    SetDepth(_originalZ);
}

void EditObject::DelayDestroy(float delayTime) {
    // The task is kept so that destroying the object earlier can stop it.
    _delayedRemoval = _gameApplication->GetTaskExecutor()->StartTask(RemoveAfter(delayTime));
}

Task EditObject::RemoveAfter(float seconds) {
    co_await engine::Seconds(seconds);
    ObjectManager::GetInstance()->RemoveObject(this);
}

void EditObject::Destroy() {
    // Holds a reference to the end, since clearing listeners or the base's clean-up may release
    // the others.
    const Ptr<EditObject> keptAlive = this;
    _delayedRemoval.Stop();
    // Must come before the event is cleared, so that listeners still hear of the deselection.
    CancelSelect();
    SelectedEvent.Clear();
    CommonObject::Destroy();
}

} // namespace Script
