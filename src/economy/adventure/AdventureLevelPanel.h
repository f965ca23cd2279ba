#pragma once

#include "net/protocol/INetCallbackHandler.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class GridLayout;
class ScrollView;
} // namespace engine

namespace ZemCore {
class PageToggle;
}

namespace Script {

class AdventureItem;
class AdventureLevelConfigData;
struct AdventureLevelCallbackMessage;

/// The map of the built-in levels: a row of cards with the progress that the server keeps.
class AdventureLevelPanel : public CommonPanel, public INetCallbackHandler {
public:
    /// The cards are copies of it.
    Ref<SceneObject> objItem;
    Ref<engine::Button> closeBtn;
    /// Each is disabled at its end of the row, and both when every card is in view.
    Ref<engine::Button> LeftBtn, RightBtn;
    Ref<engine::ScrollView> scrollRect;
    List<Ref<PageToggle>> pageToggles;
    /// The entrance's unit of time, and how many cards slide in.
    float detalTime = 0.15f;
    int moveCount = 5;

    static void Describe(engine::Type<AdventureLevelPanel>& type);

    CmdId GetCmdId() const override { return CmdId::AdventureDataList; }
    bool ProcessError(int /*code*/, const std::string& /*errorMessage*/) override { return false; }
    void ProcessMessage(const engine::Json* message) override;

    void OnPlayAdventure(Ref<AdventureItem> item);
    void OnToggleClick(int id);
    void OnLeft() { ScrollBy(-3); }
    void OnRight() { ScrollBy(3); }
    void OnClose();
    /// The cards slide in.
    void PlayeEffect() { StartTask(Play()); }
    /// Over all levels.
    int GetRareTotalNum() const { return _rareTotalNum; }
    int GetCommonTotalNum() const { return _commonTotalNum; }

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnKeyClose() override { OnClose(); }

private:
    void Reflash(const Map<std::string, Ptr<AdventureLevelCallbackMessage>>& records);
    void OnPlayAnswer(Ref<AdventureItem> item, bool isAllowed, int code);
    void OnQuit();
    List<Ref<AdventureItem>> ShownCards() const;
    /// Gives the lantern's Play to one card alone: the level to play next.
    void MarkNextLevel();
    void FitWholeCards();
    /// How many cards' widths of the row lie out of view.
    float OutOfView() const;
    void ScrollBy(int cards);
    void UpdateArrows();
    void SetArranging(bool isOn);
    Task Play();

    Ptr<AdventureLevelConfigData> _datas;
    /// One for each row.
    List<Ref<AdventureItem>> _objectList;
    Ref<engine::GridLayout> _gridLayoutGroup;
    int _rareTotalNum = 0, _commonTotalNum = 0;
    /// False while the map is away for a level, so that it comes back as it was left.
    bool _isResetPosition = true;
};

} // namespace Script
