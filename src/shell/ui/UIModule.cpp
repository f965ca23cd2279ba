/*
 * Owns the controllers of panels, main screen and network prompts, and connects them to the
 * canvas, the camera and the game's state. Loading starts with the preloaded rows; when the last
 * of them has arrived, a fixed-update listener asks for the rest one by one. A key passes through
 * the rotation prompt, the layers that Back can close, the panels and then the main screen, and
 * stops at the first that takes it.
 */
#include "shell/ui/UIModule.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/events/CoreEvents.h"
#include "core/timers/Timer.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UILayer.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "levels/stage/EffectModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/UIConfigData.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/BackLayer.h"
#include "shell/ui/IEditObjectPanel.h"
#include "shell/ui/MainUIController.h"
#include "shell/ui/NetworkPrompts.h"
#include "shell/ui/PromptRotation.h"

namespace Script {

void UIModule::OnInited() {
    _uiCanvas = _gameApplication->AppUiCanvas();
    _panelController = Make<EditorPanelController>();
    _panelController->Init(*_uiCanvas);
    _mainUiController = Make<MainUIController>();
    _mainUiController->Init(*_uiCanvas);
    _networkPrompts = Make<NetworkPrompts>();
    if (const Ref<engine::EventSystem> events = _uiCanvas->GetEventSystem())
        events->escapeGoesOn = &BackLayer::EscapeGoesBackFrom;

    // The canvas listeners must be in place before InitUIWhenLoading at the end, since an element
    // may arrive while it is still being asked for and would otherwise go unnoticed.
    _uiCanvas->GetUiEventCenter()->AddEventListener(UIAddedEvent::UIAdded, {this, &UIModule::OnUiAdded});
    _uiCanvas->UILoadFailedEvent += {this, &UIModule::OnLoadFailed};
    _gameApplication->AppCamera()->CameraResizeEvent += {this, &UIModule::FitCanvas};
    Timer::AddUpdateEvent({this, &UIModule::OnCheckTouchEffect});
    _gameManager->GameModuleInited += {this, &UIModule::OnModuleInited};
    _gameManager->GameStateChangedEvent += {this, &UIModule::OnStateChange};
    InitUIWhenLoading();
}

void UIModule::OnModuleInited() {
    // Listens once only: it takes itself off, so the network prompts start to follow the account a
    // single time.
    _gameManager->GameModuleInited -= {this, &UIModule::OnModuleInited};
    _networkPrompts->FollowAccount();
}

void UIModule::OnStateChange(GameStateDefine state) {
    _mainUiController->SetVisible(state != GameStateDefine::Empty);
}

void UIModule::FitCanvas() {
    const engine::Vec2i screen = _gameApplication->AppCamera()->GetScreenSize();
    _uiCanvas->SetCanvasSize(DataConfigManager::GetCanvasSize(screen.x, screen.y));
}

void UIModule::OnCheckTouchEffect() {
    using engine::Input, engine::MouseButton;
    if (!Input::WasPressed(MouseButton::Left) && !Input::WasPressed(MouseButton::Right)) return;
    const GameCamera& camera = *_gameApplication->AppCamera();
    // The effect is placed relative to the middle of the camera's view, so the click's world
    // position is turned into an offset from there.
    const Vec2 offset =
        Vec2(camera.GetPositionFromScreenPoint(Input::PointerPosition())) - camera.GetViewBounds().Center();
    GetModule<EffectModule>()->PlayCameraEffect(EffectDefine::ClickScreenEffect, offset,
                                                CameraEffectDepthDefine::Top);
}

void UIModule::AddUI(int id) { _uiCanvas->AddUI(id); }

void UIModule::InitUIWhenLoading() {
    for (const Ptr<UIResourceItemData>& row :
         GetManager<DataConfigManager>()->GetUiConfigData()->UiResourceItemDatas)
        (row->IsPreLoad ? _uiIdList : _secondLoadList).push_back(row->Id);
    // A copy, since an element may arrive inside its request.
    _uiCanvas->AddUIList(List(_uiIdList));
}

void UIModule::OnUiAdded(const CoreEvent& event) {
    const auto* added = event.As<UIAddedEvent>();
    if (!added) return;
    // The id comes off before the test below. With 3 and 5 awaited, the arrival of 3 leaves 5, and
    // that of 5 empties the list and ends the first pass. Elements of the second pass also come
    // through here, and the flag keeps them from ending it again.
    _uiIdList.Remove(added->Id);
    AddToEditPanels(added->UiElement);
    if (!_allUIInited && _uiIdList.empty()) FirstLoadComplete();
}

void UIModule::OnLoadFailed(int id, const std::string& path) {
    // Only a missing layout of the first pass stops the start-up; one from the second pass is
    // passed over here.
    if (_uiIdList.Contains(id)) GameManager::AbortStartUp(fmt::format("the layout \"{}\" is missing", path));
}

void UIModule::FirstLoadComplete() {
    // Set before the event, so that its listeners already see IsAllUIInited as true.
    _allUIInited = true;
    FirstUIInitedEvent();
    Timer::AddFixedUpdateEvent({this, &UIModule::OnSecondLoad});
}

void UIModule::OnSecondLoad() {
    // The end is noticed one step after the last request: with two ids, steps one and two ask for
    // them, and step three removes the listener and raises the event. The elements themselves may
    // still be on their way.
    if (_secondLoadList.empty()) {
        Timer::RemoveFixedUpdateEvent({this, &UIModule::OnSecondLoad});
        return AllUIInitedEvent();
    }
    const int id = _secondLoadList.front();
    _secondLoadList.RemoveAt(0);
    AddUI(id);
}

void UIModule::AddToEditPanels(Ref<UIElementBase> element) {
    const Ref<IEditObjectPanel> panel = element.As<IEditObjectPanel>();
    if (!panel) return;
    for (const ObjectType type : panel->GetObjectTypes()) _editObjectPanels.TryAdd(type, panel);
}

void UIModule::ShowEditPanel(ObjectType type, Ptr<IPanelEditableObject> object) {
    if (const Ref<IEditObjectPanel> panel = _editObjectPanels.ValueOr(type)) panel->Show(std::move(object));
}

bool UIModule::OnKeyDown(const std::string& key) {
    const bool isBack = HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::ClosePanel, key);
    // While the rotation prompt shows, it takes every key; Back is handed to it and the others are
    // dropped.
    if (PromptRotation::IsShow()) {
        if (isBack) PromptRotation::GoBack();
        return false;
    }
    if (isBack && GoBack()) {
        // Kept so that others can tell, through GetBackFrame, that this frame's Back has already
        // closed something.
        _backFrame = engine::Time::FrameCount();
        return false;
    }
    if (!_panelController->OnKeyDown(key)) return false;
    _mainUiController->OnKeyDown(key);
    return true;
}

// Tries what is in front first: an open dropdown, a box on the alert layer outside any panel, then
// the top panel or, with none shown, the main layer. A box found on the alert layer uses up the
// key whatever its own GoBack answers, so nothing behind it closes. True means that the key is
// spent.
bool UIModule::GoBack() const {
    // An open list is in front of everything.
    if (engine::Dropdown::CloseOpenList()) return true;
    // A question box that is no panel (a count before a setting is kept, a save) stands before every panel.
    if (const Ref<BackLayer> box =
            BackLayer::TopUnder(_uiCanvas->GetLayer(UILayerIndex::kAlert)->GetContainer());
        box && !box->Owner()->GetComponentInParent<CommonPanel>())
        return box->GoBack() || true;
    // With a panel open the search stays inside it, so Back can't reach a layer of the main screen
    // behind it.
    const Ref<CommonPanel> panel = _panelController->TopPanel();
    const Ref<BackLayer> layer = BackLayer::TopUnder(
        panel ? panel->Owner() : _uiCanvas->GetLayer(UILayerIndex::kMain)->GetContainer());
    if (!layer) return false;
    if (layer->GoBack()) return true;
    // A panel without a button of its own closes by its key hook; a layer inside it that has none stays,
    // since closing the panel would close two layers.
    return panel && layer->Owner() != panel->Owner();
}

bool UIModule::OnKeyUp(const std::string& key) {
    if (PromptRotation::IsShow() || !_panelController->OnKeyUp(key)) return false;
    _mainUiController->OnKeyUp(key);
    return true;
}

// Stricter than the other two key calls: any panel that is shown holds back a held key, without
// being asked.
bool UIModule::OnKeyHeld(const std::string& /*key*/) const {
    return !PromptRotation::IsShow() && !_panelController->HasPanelShown();
}

} // namespace Script
