/*
 * Shows the adventure map as a row of level cards and starts the level that the player picks.
 * Showing the panel sends a request; the reply comes to ProcessMessage, which hands the records to
 * Reflash to fill the cards, fit the view and set the arrows. A card's play event asks the server
 * first, and the level starts only after a positive answer. The panel hides once the level is
 * initialised and shows itself again when the level is quit. `_isResetPosition` separates that
 * return, which keeps the scroll position, from a fresh opening, which scrolls to the start and
 * slides the cards in.
 */
#include "economy/adventure/AdventureLevelPanel.h"

#include "core/widgets/PageToggle.h"
#include "economy/adventure/AdventureDataHandler.h"
#include "economy/adventure/AdventureItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "levels/LevelManager.h"
#include "levels/LevelPlayRequest.h"
#include "levels/play/LevelPlayAdventureTrick.h"
#include "net/protocol/NetError.h"
#include "net/resources/ResourceModule.h"
#include "screens/StartGamePanel.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"

namespace Script {

using Self = AdventureLevelPanel;

// OnInited joins no handler to the two arrow buttons; OnLeft and OnRight are made reachable by
// name here instead.
void AdventureLevelPanel::Describe(engine::Type<AdventureLevelPanel>& type) {
    type.Base<CommonPanel>()
        .Field("objItem", &Self::objItem)
        .Field("closeBtn", &Self::closeBtn)
        .Field("LeftBtn", &Self::LeftBtn)
        .Field("RightBtn", &Self::RightBtn)
        .Field("scrollRect", &Self::scrollRect)
        .Field("pageToggles", &Self::pageToggles)
        .Field("detalTime", &Self::detalTime)
        .Field("moveCount", &Self::moveCount)
        .Method("OnLeft", &Self::OnLeft)
        .Method("OnRight", &Self::OnRight);
}

// Makes the cards once, one for each row of the level table, and leaves them without data until
// the first reply reaches Reflash. Card k belongs to row k from then on, so the table's order is
// the order of the map.
void AdventureLevelPanel::OnInited() {
    CommonPanel::OnInited();
    closeBtn->onClick += {this, &Self::OnClose};
    _datas = DataConfigManager::GetInstance()->GetAdventureLevelConfigData();
    _gridLayoutGroup = scrollRect->content->Owner()->GetComponent<engine::GridLayout>();
    NetManager::GetInstance()->RegisterHandler(this);

    // A tab's id is its index in pageToggles, which OnToggleClick relies on to find the tab again.
    // Tab 0 starts as the selected one.
    for (int id = 0; const Ref<PageToggle>& tab : pageToggles) {
        tab->id = id++;
        tab->OnlyChangeState(tab->id == 0);
        tab->onClickEvent += {this, &Self::OnToggleClick};
    }
    objItem->SetActive(false);
    scrollRect->onValueChanged += {this, [this](Vec2) { UpdateArrows(); }};
    // The size is read after the push, so the first card is named Level1, not Level0.
    while (_objectList.size() < _datas->Datas.size()) {
        _objectList.push_back(engine::Instantiate(objItem, objItem->Parent())->GetComponent<AdventureItem>());
        _objectList.back()->Owner()->SetName(fmt::format("Level{}", _objectList.size()));
        _objectList.back()->PlayAdventureLevelEvent += {this, &Self::OnPlayAdventure};
    }
}

void AdventureLevelPanel::OnShow() {
    NetManager::GetInstance()->SendCmdRequest(Make<AdventureDataListMessage>());
}

// Play may be stopped halfway by this, with the grid and the scroll view still switched off, so
// both are switched on again here.
void AdventureLevelPanel::OnHide() {
    StopAllTasks();
    SetArranging(true);
    // A closed map hides its cards, so that old progress is not on view before the next reply. A
    // map that is away for a level keeps them.
    if (_isResetPosition)
        for (const Ref<AdventureItem>& card : _objectList) card->Owner()->SetActive(false);
    LevelManager::GetInstance()->LevelPlayInitedEvent -= {this, &Self::Hide};
}

void AdventureLevelPanel::ProcessMessage(const engine::Json* message) {
    // The handler stays registered while the panel is hidden, so a late reply can arrive then; it
    // is dropped, and the next OnShow asks again.
    if (!Owner()->IsActiveSelf()) return;
    List<Ptr<AdventureLevelCallbackMessage>> records;
    try {
        if (!message || !(*message)["result"].IsArray()) engine::Fail("there is no list");
        records = engine::FromJson<decltype(records)>((*message)["result"]);
    } catch (const engine::Error& error) {
        engine::Log::Warning("cannot read the adventure's progress: {}", error.what());
        // Without progress there is nothing to show, so an unreadable reply takes the player back
        // to the start screen instead of leaving an empty map.
        return OnClose();
    }
    Reflash(ByLevelId(records));
}

// Works in two passes, because the cards are given the rare total and it is complete only after
// the first pass. The order after that matters too: the view is fitted before the scroll position
// and the arrows, which depend on its width.
void AdventureLevelPanel::Reflash(const AdventureRecords& records) {
    _rareTotalNum = _commonTotalNum = 0;
    for (const Ptr<AdventureLevelData>& row : _datas->Datas)
        if (const auto record = records.ValueOr(row->LevelId)) {
            // Stores the count in the row and adds the same value to the total. The server's
            // schedule is a percentage: 45 becomes a Process of 0.45, and 100 becomes 1, which
            // MarkNextLevel reads as passed.
            _rareTotalNum += row->CurrentRareItemNum = record->rareNum;
            _commonTotalNum += row->CurrentCommonItemNum = record->commonNum;
            row->Process = static_cast<float>(record->schedule) / 100;
        }
    for (int index = 0; const Ptr<AdventureLevelData>& row : _datas->Datas) {
        const auto record = records.ValueOr(row->LevelId);
        // A row without a record gives its card null data, and ShownCards leaves such cards out of
        // the marking and the entrance.
        _objectList[index++]->SetData(record ? row : nullptr, _rareTotalNum, record ? record->money : 0);
    }
    MarkNextLevel();
    FitWholeCards();
    if (_isResetPosition) {
        scrollRect->SetHorizontalPosition(0);
        PlayeEffect();
    }
    UpdateArrows();
}

// Asks for permission with the row's Id, whereas PlayLevel later takes its LevelId; the two are
// separate fields of the row.
void AdventureLevelPanel::OnPlayAdventure(Ref<AdventureItem> item) {
    Make<LevelPlayRequest>(item->GetData()->Id)->Send({this, [this, item](bool isAllowed, int code) {
                                                           OnPlayAnswer(item, isAllowed, code);
                                                       }});
}

// Runs for a refusal as well, so the card's play state is reset before anything else. A refusal
// with code 0 ends without a message.
void AdventureLevelPanel::OnPlayAnswer(Ref<AdventureItem> item, bool isAllowed, int code) {
    item->ResetPlay();
    if (!isAllowed) {
        if (code != 0) Alert::ShowWithKey(NetError::GetErrorMessageKey(code));
        return;
    }
    _isResetPosition = false;
    LevelManager& levels = *LevelManager::GetInstance();
    // Each handler is removed before it is added, so a second attempt after a level that never
    // started does not join it twice. They must be in place before PlayLevel raises its events.
    levels.LevelPlayQuitEvent -= {this, &Self::OnQuit};
    levels.LevelPlayQuitEvent += {this, &Self::OnQuit};
    levels.LevelPlayInitedEvent -= {this, &Self::Hide};
    levels.LevelPlayInitedEvent += {this, &Self::Hide};
    levels.PlayLevel(LevelType::Internal, item->GetData()->LevelId,
                     Make<LevelPlayAdventureTrick>(item->GetData()));
}

// Leaves the event first, so that one quit brings the map back once. Show leads through OnShow to
// a new request, and the cards take up the progress made in the level.
void AdventureLevelPanel::OnQuit() {
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &Self::OnQuit};
    Show();
}

void AdventureLevelPanel::OnClose() {
    PlayUISound(UIAudioEvent::RETURN);
    // Still joined if the level that was asked for was refused as damaged.
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &Self::OnQuit};
    // Must be set before Hide, since OnHide reads it to decide whether the cards are hidden.
    _isResetPosition = true;
    Hide();
    _panelController->ShowPanel<StartGamePanel>();
    ResourceModule::ClearUIImageCache();
}

// Tab 0 is the one page that can be selected. A click on another tab sets that tab back to
// unselected and shows a message.
void AdventureLevelPanel::OnToggleClick(int id) {
    pageToggles[id]->OnlyChangeState(id == 0);
    if (id != 0) Alert::ShowWithKey("adventure_ expect");
}

List<Ref<AdventureItem>> AdventureLevelPanel::ShownCards() const {
    List<Ref<AdventureItem>> shown = _objectList;
    std::erase_if(shown, [](const Ref<AdventureItem>& card) { return !card->GetData(); });
    return shown;
}

void AdventureLevelPanel::MarkNextLevel() {
    // The first open level not yet passed, or, once every open one is, the furthest of them.
    const List<Ref<AdventureItem>> cards = ShownCards();
    Ref<AdventureItem> next;
    // A candidate is replaced only while it is itself passed. With open levels at 1, 1, 0.4 and 0,
    // the choice moves from the first to the second to the third and stays there.
    for (const Ref<AdventureItem>& card : cards)
        if (card->GetData()->IsOpen && (!next || next->GetData()->Process >= 1)) next = card;
    for (const Ref<AdventureItem>& card : cards) card->SetNext(card == next);
}

void AdventureLevelPanel::FitWholeCards() {
    // As wide as the most whole cards that the screen has room for, in its middle, so that no card stands
    // cut at the screen's edge at either end of the row.
    engine::RectTransform& view = scrollRect->Rectangle();
    const float room = engine::RectTransform::Of(*scrollRect->Owner()->Parent())->Size().x;
    const float pitch = _gridLayoutGroup->cellSize.x + _gridLayoutGroup->spacing.x;
    const float margins = _gridLayoutGroup->padding.left + _gridLayoutGroup->padding.right;
    // For example, with room 1000, cells of 200, gaps of 20 and margins of 40 in all: (1000 - 40 +
    // 20) / 220 is 4.45, so 4 cards fit and the view becomes 4 * 220 - 20 + 40 = 900 wide. The gap
    // is added because the last card has none after it. At least one card is counted, and the
    // width is then capped at the room.
    const float cards = std::max(1.0f, std::floor((room - margins + _gridLayoutGroup->spacing.x) / pitch));
    view.SetSize(engine::Axis::X, std::min(room, cards * pitch - _gridLayoutGroup->spacing.x + margins));
    view.SetAnchoredPosition({0, view.AnchoredPosition().y});
}

float AdventureLevelPanel::OutOfView() const {
    // In cards and their gaps, so that a step of one card moves the row by a whole card: the view was fitted
    // to whole cards, and a row's page begins at a card's edge.
    const float pitch = _gridLayoutGroup->cellSize.x + _gridLayoutGroup->spacing.x;
    const engine::RectTransform& view =
        scrollRect->viewport ? *scrollRect->viewport : scrollRect->Rectangle();
    // Ten such cards make a content of 2220; less the view's 900 that is 1320, or 6 cards out of
    // view. Zero or less means that the whole row is in view.
    return (scrollRect->content->Size().x - view.Size().x) / pitch;
}

// The scroll position runs from 0 to 1 over the hidden part of the row, so a step is divided by
// the cards out of view: 3 cards of 6 move it by 0.5. The clamp stops a step at the ends, and a
// row that fits whole is left alone, which also avoids a division by zero.
void AdventureLevelPanel::ScrollBy(int cards) {
    if (const float outOfView = OutOfView(); outOfView > 0)
        scrollRect->SetHorizontalPosition(
            engine::Clamp01(scrollRect->HorizontalPosition() + static_cast<float>(cards) / outOfView));
}

void AdventureLevelPanel::UpdateArrows() {
    const float position = scrollRect->HorizontalPosition();
    const bool scrolls = OutOfView() > 0;
    // With a little slack, since a position reached by a drag may stop just short of its end.
    if (LeftBtn) LeftBtn->SetInteractable(scrolls && position > 0.01f);
    if (RightBtn) RightBtn->SetInteractable(scrolls && position < 0.99f);
}

// The grid and the scroll view both place the cards, so they are switched together: off while Play
// moves the cards by hand, on at other times.
void AdventureLevelPanel::SetArranging(bool isOn) {
    _gridLayoutGroup->SetEnabled(isOn);
    scrollRect->SetEnabled(isOn);
}

Task AdventureLevelPanel::Play() {
    // The layout is brought up to date first, because the positions read below are the ones the
    // cards return to. The grid is switched off after that, or it would put the cards back while
    // they slide.
    engine::Layout::RebuildNow(*scrollRect->content->Owner());
    SetArranging(false);
    const List<Ref<AdventureItem>> cards = ShownCards();
    const int sliding = std::min(moveCount, cards.Count());
    for (int k = 0; k < sliding; ++k) {
        const auto card = engine::RectTransform::Of(*cards[k]->Owner());
        const Vec2 home = card->AnchoredPosition();
        card->SetAnchoredPosition(home + Vec2(_gridLayoutGroup->cellSize.x, 0));
        // Each card starts one cell's width to the right of its place. With a unit of 0.15 seconds
        // the first takes 0.3 and the next 0.45, so the cards settle one after another.
        engine::UiTween::Move(card, home, detalTime * static_cast<float>(k + 2));
    }
    co_await engine::Seconds(detalTime * static_cast<float>(sliding));
    SetArranging(true);
}

} // namespace Script
