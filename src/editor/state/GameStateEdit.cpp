/*
 * Turns the editor's input and UI events into work for one operation state at a time, such as
 * drawing, erasing or selecting. Once OnMade has built the states, EnterState makes each change:
 * it leaves the old state, enters the new one and announces it on the edit event centre. Touch
 * gestures are generally offered first to a handler on the touched object, and reach the state
 * only if there is none or the handler lets them pass. The state last asked for is kept apart from
 * the instance, so that the static CurrentState can answer.
 */
#include "editor/state/GameStateEdit.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/ui/UICanvas.h"
#include "editor/panels/SettingPanel.h"
#include "editor/state/EditAction.h"
#include "editor/state/FingerHandlers.h"
#include "editor/state/LevelRoom.h"
#include "editor/state/OperationStateCopyPaste.h"
#include "editor/state/OperationStateDraw.h"
#include "editor/state/OperationStateMultiChoice.h"
#include "editor/state/OperationStateMusic.h"
#include "editor/state/OperationStateSelect.h"
#include "editor/state/SimpleOperationStates.h"
#include "engine/base/Platform.h"
#include "engine/text/Localization.h"
#include "levels/LevelManager.h"
#include "objects/model/EditObject.h"
#include "objects/model/IBarEditObject.h"
#include "objects/model/ObjectManager.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

using State = OperationStateDefine;

/// How far each report of a held key pans the view, in cells.
constexpr float kPanStep = 0.5f;

// Written at the start of EnterState, so while the old state is leaving, CurrentState already
// names the next one.
struct Requested {
    State state = State::Empty;
};

GameEditEventCenter& EditEvents() { return engine::Singleton<GameEditEventCenter>(); }

/// Offers a gesture to the touched object, and answers whether the operation state gets it too.
template <class Handler, class... Args>
bool Offer(const Ref<SceneObject>& touched, void (Handler::*hook)(Args...),
           std::type_identity_t<Args>... args) {
    const Ref<Handler> handler = touched ? touched->GetComponent<Handler>() : nullptr;
    // Empty ground and objects without such a handler leave the gesture to the state.
    if (!handler) return true;
    (*handler.*hook)(args...);
    // The handler is tested again because its hook may have destroyed it; the gesture then ends
    // here.
    return handler && handler->ProcessNext();
}

} // namespace

State GameStateEdit::CurrentState() { return engine::RunState<Requested>().state; }

void GameStateEdit::AddEditEvent(std::string_view eventName, EventDispatcher::Listener listener) {
    EditEvents().AddEventListener(eventName, std::move(listener));
}

void GameStateEdit::RemoveEditEvent(std::string_view eventName, const EventDispatcher::Listener& listener) {
    EditEvents().RemoveListener(eventName, listener);
}

void GameStateEdit::OnMade() {
    const auto draw = Make<OperationStateDraw>();
    draw->NewObjectLocatedEvent += [](BlockDrawMode mode, Link<IEditable> object) {
        EditEvents().DispatchEvent(NewObjectDrawEvent(NewObjectDrawEvent::NewObjectLocated, mode, object));
    };
    _stateList = {{State::Empty, Make<OperationStateEmpty>()},
                  {State::Draw, draw},
                  {State::Erase, Make<OperationStateErase>()},
                  {State::MultipleChoice, Make<OperationStateMultiChoice>()},
                  {State::EditorMusic, Make<OperationStateMusic>()},
                  {State::Select, Make<OperationStateSelect>()},
                  {State::EditObject, Make<OperationStateEditObject>()},
                  {State::CopyPaste, Make<OperationStateCopyPaste>()}};
    // Set without EnterState, so this first state is neither entered nor announced.
    _currentState = GetState(State::Empty);

    JoinUiEvents();
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelEditInitedEvent += {this, &GameStateEdit::SetEmpty};
    levels.LevelEditPlayEvent += {this, [this](bool start) {
                                      if (!start) return;
                                      SetEmpty();
                                      // The editor's words, a save's among them, stay the editor's.
                                      PromptText::Close();
                                  }};
    levels.LevelEditQuitEvent += {this, &GameStateEdit::OnEditQuit};
    // One listener for every object: a listener of its own would cost each object of a large level more
    // than its record does.
    ObjectManager::GetInstance()->ObjectSelectedEvent +=
        {this,
         [](bool isSelected, Ptr<EditObject>) { EditEvents().DispatchEvent(BlockSelectEvent(isSelected)); }};
    // Comes last, so an Init that looks up another state or the current one finds the table
    // filled.
    for (const Ptr<OperationStateBase>& state : _stateList.Values()) state->Init(*this);
}

void GameStateEdit::JoinUiEvents() {
    // Ties each listener to this object. The `auto` parameter lets methods and lambdas, with or
    // without the event as their argument, go through the same helper.
    const auto on = [this](std::string_view name, auto listener) {
        GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(name,
                                                                                       {this, listener});
    };
    on(PCResourceDragItemEvent::PCRESOURCERRAGITEMEVENT, &GameStateEdit::OnPaletteRequest);
    on(MultipleSelectEvent::EnterMultipleSelect, [this] { EnterState(State::MultipleChoice); });
    on(EraseEvent::Erase, [this](const CoreEvent& event) {
        EnterState(event.Cast<EraseEvent>().IsErase ? State::Erase : State::Empty);
    });
    on(MusicEvent::MusicPlayEvent, [this](const CoreEvent& event) {
        EnterState(event.Cast<MusicEvent>().IsRunning ? State::EditorMusic : State::Empty);
    });
    on(CopyPasteEvent::CopyPaste, &GameStateEdit::OnCopyPaste);
    for (const std::string_view name :
         {SourceSwapEvent::SourceSwap, CustomBlockEvent::AddCustomBlock, CustomBlockEvent::DeleteCustomBlock})
        on(name, &GameStateEdit::SetEmpty);
    on(PanelShowHideEvent::ShowPanel, [this](const CoreEvent& event) {
        if (event.Cast<PanelShowHideEvent>().TargetPanel.As<SettingPanel>()) SetEmpty();
    });
}

// Asking for the current state again only hands it new parameters: picking another block while
// drawing calls UpdateParams, with no leaving, entering or announcement.
void GameStateEdit::EnterState(State state, const StateParams& stateParams) {
    engine::RunState<Requested>().state = state;
    const Ptr<OperationStateBase> next = _stateList.At(state);
    if (next == _currentState) return next->UpdateParams(stateParams);

    _currentState->LeaveState();
    // Set before the call below, because a state may ask for another from within its own
    // EnterState. If Draw asked for Empty there, the inner call would leave Draw and announce
    // Empty; back here `next` is Draw, `_currentState` is Empty, and nothing more is sent.
    _currentState = next;
    next->EnterState(stateParams);
    // A state that has moved on at once has been announced already.
    if (next == _currentState)
        EditEvents().DispatchEvent(OperationStateEvent(OperationStateEvent::EnterState, state));
}

void GameStateEdit::OnPaletteRequest(const CoreEvent& event) {
    const auto* request = dynamic_cast<const PCResourceDragItemEvent*>(&event);
    // A request that is not for drawing ends whatever is going on, except erasing and music, which
    // continue.
    if (request && request->IsDraw)
        EnterState(State::Draw, StateDrawParams{request->DrawMode, request->SrcId,
                                                request->CreatedBlockDataList, request->CustomParams});
    else if (CurrentState() != State::Erase && CurrentState() != State::EditorMusic)
        SetEmpty();
}

void GameStateEdit::OnCopyPaste() {
    // A paste cannot start in the middle of a gesture. An empty clipboard brings a prompt, and a
    // lack of room leaves the state as it is.
    if (_isDragging) return;
    if (EditAction::GetClipBoardObjects().empty())
        PromptText::Show(engine::Localization::Translate("请先选中块再进行复制"), 0.8f, 1.5f);
    else if (LevelRoom::HasRoomFor(EditAction::GetClipBoardObjects()))
        EnterState(State::CopyPaste);
}

void GameStateEdit::OnEditQuit() {
    EditAction::ClearAll();
    SetEmpty();
}

void GameStateEdit::OnEnterState(GameStateDefine /*lastState*/) {
    // A gesture cut short by leaving would otherwise keep this set, and hold back pasting and the
    // states' keys.
    _isDragging = false;
    // Held only between entering and leaving, so objects created outside this game state are not
    // hooked by OnCreateObject.
    ObjectManager::GetInstance()->CreateObjectEvent += {this, &GameStateEdit::OnCreateObject};
}

void GameStateEdit::OnLeaveState(GameStateDefine /*nextState*/) {
    ObjectManager::GetInstance()->CreateObjectEvent -= {this, &GameStateEdit::OnCreateObject};
}

void GameStateEdit::OnCreateObject(Ptr<EditObject> object) {
    if (const auto shaped = object.As<IBarEditObject>())
        shaped->EnterEditEvent += {this, [this](Ptr<IBarEditObject> grabbed) {
                                       EnterState(State::EditObject, StateEditObjectParams{grabbed});
                                   }};
}

void GameStateEdit::OnDown(Vec2 point, Ref<SceneObject> selection) {
    _isDragging = true;
    // Erasing skips the offer, so a handler on the touched object cannot keep the gesture from the
    // eraser. OnTap does the same; OnUp and OnDrag do not.
    if (CurrentState() == State::Erase || Offer(selection, &FingerDownHandler::OnDown, point))
        _currentState->OnDown(point);
}

void GameStateEdit::OnUp(Vec2 point, Ref<SceneObject> selection) {
    // Cleared before the handlers run, so a paste they set off is not refused as being in
    // mid-gesture.
    _isDragging = false;
    if (Offer(selection, &FingerUpHandler::OnUp, point)) _currentState->OnUp(point);
}

void GameStateEdit::OnTap(Vec2 point, Ref<SceneObject> selection) {
    if (CurrentState() == State::Erase || Offer(selection, &TapHandler::OnTap, point))
        _currentState->OnTap(point);
}

void GameStateEdit::OnSecondaryTap(Vec2 point) {
    const State state = CurrentState();
    if (engine::Platform::Form() != engine::Form::Desktop ||
        (state != State::Empty && state != State::Select))
        return;
    const Ptr<EditObject> object = OperationStateBase::GetObjectAtScreenPoint(point);
    if (!object) return;
    // Without this, a tap during Select would only update that state's parameters; passing through
    // Empty has it left and entered afresh.
    SetEmpty();
    EnterState(State::Select, StateSelectParams{object});
    EditAction::OpenProperties(object);
}

void GameStateEdit::OnDrag(GesturePhase phase, Ref<SceneObject> selection, Vec2 start, Vec2 current,
                           Vec2 delta) {
    // Every phase but the end counts as dragging. Of the arguments, `delta` goes to the touched
    // object alone.
    _isDragging = phase != GesturePhase::GesturePhaseEnd;
    if (Offer(selection, &DragHandler::OnDrag, phase, start, current, delta))
        _currentState->OnDrag(phase, start, current);
}

void GameStateEdit::OnHover(HoverPhase phase, Ref<SceneObject> selection, Vec2 point) {
    // The answer is dropped: a hover ends at the touched object whatever its handler says, as a
    // long press does.
    Offer(selection, &FingerHoverHandler::OnHover, phase, point);
}

void GameStateEdit::OnLongPress(Vec2 point, Ref<SceneObject> selection, float elapsed) {
    if (CurrentState() != State::CopyPaste) Offer(selection, &LongPressHandler::OnLong, point, elapsed);
}

void GameStateEdit::OnWheelScroll(float delta) { _currentState->OnWheelScroll(delta); }

void GameStateEdit::OnKeyDown(const KeyboardInfo& info) {
    // A key counts as held only from its first repeat on, which is too late for a short press.
    if (!info.GetIsModifier()) ActOnHeld({info.DownKey});
    // A drag holds back the state's own keys, while panning and the key for the empty state go on
    // working.
    if (!_isDragging) _currentState->OnKeyDown(info);
}

void GameStateEdit::OnKeyHeld(const KeyboardInfo& info) {
    if (!info.GetIsModifier()) ActOnHeld(info.DownList);
}

void GameStateEdit::ActOnHeld(const List<std::string>& keys) {
    using enum HotKeyActionDefine;
    const auto is = [&](HotKeyActionDefine action) {
        return std::ranges::any_of(keys, std::bind_front(HotKeyModule::IsEditorKeyByAction, action));
    };
    if (is(EmptyState)) SetEmpty();
    // Left wins over right, and up over down, when both are held. Left with up gives (-1, 1),
    // which the step of 0.5 turns into a drag of (-0.5, 0.5).
    const Vec2 way(is(CameraMoveLeft) ? -1 : is(CameraMoveRight), is(CameraMoveUp) ? 1 : -is(CameraMoveDown));
    if (way != Vec2()) GameApplication::Current().AppStage()->Drag(way * kPanStep);
}

} // namespace Script
