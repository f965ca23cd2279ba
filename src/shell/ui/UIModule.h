#pragma once

#include "shell/game/GameModuleBase.h"
#include "shell/ui/EditorPanelController.h"

namespace Script {

class IEditObjectPanel;
class IPanelEditableObject;
class MainUIController;
class NetworkPrompts;
enum class ObjectType;

/// Loads the UI in two passes, and routes keys to the top panel or else to the main screen.
class UIModule : public GameModuleBase {
public:
    /// Every element that is marked for preloading has been placed.
    Event<> FirstUIInitedEvent;
    /// All the others have been asked for, one each physics step.
    Event<> AllUIInitedEvent;

    EditorPanelController* GetPanelController() const { return _panelController.Get(); }
    /// True from the end of the first pass on.
    bool IsAllUIInited() const { return _allUIInited; }
    void AddUI(int id);
    /// Opens the property panel for that kind of object, if there is one.
    void ShowEditPanel(ObjectType type, Ptr<IPanelEditableObject> object);

    /// The answer false keeps the key from the game's state: the spinner or a panel is showing.
    bool OnKeyDown(const std::string& key);
    bool OnKeyUp(const std::string& key);
    bool OnKeyHeld(const std::string& key) const;
    /// The frame in which Back last closed a layer.
    int GetBackFrame() const { return _backFrame; }

protected:
    void OnInited() override;

private:
    void OnModuleInited();
    void OnStateChange(GameStateDefine state);
    void OnCheckTouchEffect();
    void FitCanvas();
    /// Closes the layer in front, as its own back button does; false leaves the key to the top panel.
    bool GoBack() const;

    void InitUIWhenLoading();
    void OnUiAdded(const CoreEvent& event);
    void OnLoadFailed(int id, const std::string& path);
    void FirstLoadComplete();
    void OnSecondLoad();
    void AddToEditPanels(Ref<UIElementBase> element);

    Ptr<UICanvas> _uiCanvas;
    Ptr<EditorPanelController> _panelController;
    Ptr<MainUIController> _mainUiController;
    Ptr<NetworkPrompts> _networkPrompts;
    /// Those of the first pass that are still awaited, and those of the second that are yet to be asked for.
    List<int> _uiIdList, _secondLoadList;
    bool _allUIInited = false;
    int _backFrame = -1;
    Map<ObjectType, Ref<IEditObjectPanel>> _editObjectPanels;
};

} // namespace Script
