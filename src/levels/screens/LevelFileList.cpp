/*
 * Shows the player's local levels, newest first, and carries out what the rows ask for: deleting,
 * copying and uploading. Refresh matches the rows in _listItems to the levels, with the row that
 * creates levels at index 0 and level i at index i + 1. Events of the level manager hide, show or
 * refresh the list as levels are created, renamed, played and left. Each show also asks the server
 * for the producer level, which ProcessMessage displays when the answer comes.
 */
#include "levels/screens/LevelFileList.h"

#include "account/AccountModule.h"
#include "economy/producer/ProducerLevelPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/screens/CopyName.h"
#include "levels/screens/LevelFileListItem.h"
#include "levels/screens/LevelUploadPrompt.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"
#include "shell/ui/WebPage.h"

namespace Script {

void LevelFileList::Describe(engine::Type<LevelFileList>& type) {
    type.Base<CommonPanel>()
        .Field("ListItem", &LevelFileList::ListItem)
        .Field("Content", &LevelFileList::Content)
        .Field("closeBtn", &LevelFileList::closeBtn)
        .Field("pcDownloadObj", &LevelFileList::pcDownloadObj)
        .Field("ProducerLevelNum", &LevelFileList::ProducerLevelNum)
        .Field("ProducerBtn", &LevelFileList::ProducerBtn)
        .Field("ProducerHeadIcon", &LevelFileList::ProducerHeadIcon)
        .Field("ProducerSignObj", &LevelFileList::ProducerSignObj)
        .Field("LevelUploadPromptPanel", &LevelFileList::LevelUploadPromptPanel);
}

void LevelFileList::OnInited() {
    CommonPanel::OnInited();
    // ListItem is the template that AddEmptyItem clones. It stays hidden itself, and each clone is
    // switched on there.
    ListItem->Owner()->SetActive(false);
    _eventCenter->AddEventListener(LevelEditEvent::Return, {this, &LevelFileList::OnReturn});
    _eventCenter->AddEventListener(StartGamePanelEvent::StartGamePanelButtonClick,
                                   {this, &LevelFileList::OnStartGameButtonClick});
    // Leave brings the list back without the sound that OnReturn plays.
    _eventCenter->AddEventListener(LevelEditEvent::Leave, {this, &LevelFileList::Show});
    closeBtn->onClick += {this, &LevelFileList::OnClose};
    // This button and ProducerBtn are optional, so they are hooked up only where they exist.
    if (pcDownloadObj) pcDownloadObj->onClick += {this, &LevelFileList::OnLink};
    if (ProducerBtn)
        ProducerBtn->onClick +=
            {this, [this] {
                 PlayUISound(UIAudioEvent::CLICK);
                 const AccountModule& account = RequireModule<AccountModule>();
                 if (const auto panel = _panelController->GetPanel<ProducerLevelPanel>())
                     panel->Show(account.CurrentAccount ? account.CurrentAccount->roleData : nullptr,
                                 account.GetIndex());
             }};

    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayInitedEvent += {this, &LevelFileList::OnLevelInited};
    levels.LevelRenameEvent += {this, &LevelFileList::Refresh};
    levels.LevelEditInitedEvent += {this, &LevelFileList::Hide};
    levels.LevelCreatedEvent += {this, &LevelFileList::Hide};
    levels.LevelCopyComplete += {this, &LevelFileList::LevelCopyComplete};
    RequireModule<AccountModule>().LogoutEvent += {this, &LevelFileList::ClearData};
    // The list is hidden during a play, so the id is only kept here. The next OnShow opens the
    // upload panel with it.
    levels.LevelCanBeUploadedEvent += {this, [this](const std::string& id) { _canUploadLevelId = id; }};
    levels.LevelUploadSuccessEvent += {this, [this](const std::string&) { Refresh(); }};
}

void LevelFileList::OnShow() {
    AccountModule& account = RequireModule<AccountModule>();
    // ProcessMessage takes itself off after one answer. Removing it here as well keeps a single
    // listener when the list is shown again before the answer has come.
    account.OnProducerLevelSuccess -= {this, &LevelFileList::ProcessMessage};
    account.OnProducerLevelSuccess += {this, &LevelFileList::ProcessMessage};
    const auto request = Make<ProducerLevelMessage>();
    request->accId = account.GetIndex();
    NetManager::GetInstance()->SendCmdRequest(request);

    FitColumns();
    Refresh();
    const auto role = account.CurrentAccount->roleData;
    ProducerSignObj->SetActive(role && role->isContractor != 0);
    LevelUploadPromptPanel->Hide();
    // The exchange empties the stored id as it is read, so the upload panel opens once and not
    // again at each later show.
    if (!_canUploadLevelId.empty()) OnUploadLevel(std::exchange(_canUploadLevelId, {}), true);
}

// Reached from a row's UploadEvent and from OnShow, which passes true because its id came from
// LevelCanBeUploadedEvent.
void LevelFileList::OnUploadLevel(const std::string& levelId, bool canBeUpload) {
    if (canBeUpload)
        _eventCenter->DispatchEvent(
            UploadLevelPanelEvent(UploadLevelPanelEvent::OpenUploadLevelPanel, levelId));
    else
        LevelUploadPromptPanel->Show(levelId);
}

void LevelFileList::FitColumns() {
    const Ref<engine::GridLayout> grid = Content->GetComponent<engine::GridLayout>();
    // Remembered from the first call, because cellSize.x is overwritten below. Read again later,
    // the widened size would pass for the narrowest one and the columns could only get fewer.
    if (_narrowestCard <= 0) _narrowestCard = grid->cellSize.x;
    const float room =
        engine::RectTransform::Of(*Content->Parent())->Size().x - grid->padding.left - grid->padding.right;
    // A row of n cards has n - 1 gaps, so one gap is added to the room before dividing. With a
    // room of 1000, cards of 300 and gaps of 20, 1020 / 320 gives 3 columns.
    const float columns =
        std::max(1.0f, std::floor((room + grid->spacing.x) / (_narrowestCard + grid->spacing.x)));
    // Shares out what is left over: in that example (1000 - 40) / 3 makes each card 320 wide. If
    // not even one card fits, it keeps its narrowest width and does not shrink.
    grid->cellSize.x = std::max(_narrowestCard, (room - grid->spacing.x * (columns - 1)) / columns);
    engine::Layout::MarkStale(*Content);
}

void LevelFileList::Refresh() {
    List<Ptr<LevelInfo>> levels;
    levels.Append(LevelManager::GetInstance()->GetLocalLevelHandler()->GetAllLevelInfo().Values());
    // Levels with the same CreateTime keep the order in which the handler gave them.
    std::ranges::stable_sort(levels, std::greater(),
                             [](const Ptr<LevelInfo>& level) { return level->CreateTime; });
    // The row that creates levels stays on top even when the list is full, to say why it can do no more.
    // Every level has a row, also beyond the most that can be made.
    while (_listItems.Count() < levels.Count() + 1) AddEmptyItem();
    // Index 0 is valid even without levels, as the loop above makes at least one row.
    if (const Ref<SceneObject> hint = _listItems[0]->Owner()->FindDeep("NoLevelsHint"))
        hint->SetActive(levels.empty());
    for (int i = 0; i < levels.Count() && _listItems.HasIndex(i + 1); ++i) {
        _listItems[i + 1]->SetData(levels[i]);
        // Sending each row to the end in turn puts the rows on screen in the order of _listItems,
        // also after LevelCopyComplete has moved some.
        _listItems[i + 1]->Owner()->SetAsLastSibling();
    }
}

Ref<LevelFileListItem> LevelFileList::AddEmptyItem() {
    const Ref<LevelFileListItem> item = engine::Instantiate(ListItem, Content);
    // ClearData does not reset _index, so names are not used again after a logout.
    item->Owner()->SetName(fmt::format("file_item{}", _index++));
    item->Owner()->SetActive(true);
    item->DeleteHistoryFileAction = {this, &LevelFileList::ShowDeletePanel};
    item->UploadEvent = {this, &LevelFileList::OnUploadLevel};
    item->CopyLevelEvent = {this, &LevelFileList::OnCopyLevel};
    return _listItems.emplace_back(item);
}

void LevelFileList::ClearData() {
    // The list is emptied before the rows are destroyed, so it never holds a dead one. The next
    // Refresh builds it again, beginning with the row that creates levels.
    for (const Ref<LevelFileListItem>& item : std::exchange(_listItems, {})) item->Owner()->DestroyNow();
}

void LevelFileList::ShowDeletePanel(Ref<LevelFileListItem> item) {
    Alert::ConfirmLoss("alert_confirm_delete_level", {this, [this, item] { OnDeleteFile(item); }});
}

void LevelFileList::OnDeleteFile(Ref<LevelFileListItem> item) {
    LevelManager::GetInstance()->DeleteLocalLevel(item->GetLevelInfo()->Id);
    // Refresh adds rows but removes none, so the row has to go first. Left in, it would make one
    // row too many, and the last would go on showing old data.
    _listItems.Remove(item);
    item->Owner()->DestroyNow();
    // A level that had no row for the lack of room gets one now.
    Refresh();
}

void LevelFileList::OnCopyLevel(Ptr<LevelInfo> level) {
    // Checked before the question, so that the player is not asked to confirm a copy for which
    // there is no room.
    if (LevelManager::GetInstance()->RefuseWhenFull()) return;
    Alert::Confirm("level_copy_tile", [level] {
        LevelManager& levels = *LevelManager::GetInstance();
        // The free name is looked for after the confirmation, so it is checked against the levels
        // that exist then.
        levels.CopyLocalLevel(level->Id, NameOfCopy(level->Name, levels.GetLevelFileList()));
    });
}

void LevelFileList::LevelCopyComplete(const std::string& /*oldId*/, const std::string& newId) {
    // Without a new id there is no level to show, and without rows, as after a logout, there is
    // none to put the copy under.
    if (newId.empty() || _listItems.empty()) return;
    const Ref<LevelFileListItem> createRow = _listItems.front();
    const Ref<LevelFileListItem> row = AddEmptyItem();
    row->Owner()->SetSiblingIndex(0);
    // Moving this row to the top second pushes the copy down to place 1, right below it. In
    // _listItems the copy's row stays last until the next Refresh brings both orders together.
    createRow->Owner()->SetSiblingIndex(0);
    row->SetData(LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelInfo(newId));
}

void LevelFileList::ProcessMessage(Ptr<ProducerLevelDataCallbackMessage> reply) {
    RequireModule<AccountModule>().OnProducerLevelSuccess -= {this, &LevelFileList::ProcessMessage};
    // When isContractor is 1, the icon is chosen with -1 in place of the level, while the badge
    // text still shows the real level.
    ResourceModule::SetProducerHeadIconByLevel(reply->isContractor == 1 ? -1 : reply->level,
                                               ProducerHeadIcon);
    ShowTerm(*ProducerLevelNum, "producer_level_badge",
             engine::Localization::ValuesOf({"level", std::to_string(reply->level)}));
    ReportProducerProgress(reply, *_panelController);
}

void LevelFileList::OnClose() {
    PlayUISound(UIAudioEvent::RETURN);
    _eventCenter->DispatchEvent(LevelListPanelEvent(LevelListPanelEvent::CloseLevelListPanel));
    Hide();
}

void LevelFileList::OnLink() {
    PlayUISound(UIAudioEvent::CLICK);
    // Says in the game what the page says, and opens the page for one who asks.
    const Ref<Alert> about =
        Alert::ShowWithKey("level_list_desktop_about", AlertShowType::Return, {}, [](AlertCloseType answer) {
            // Other ways of closing the alert leave the page unopened.
            if (answer != AlertCloseType::Return) return;
            OpenWebPage(
                engine::Localization::Translate("pc_download_link", {"web", GameConfigData::Info().WebUrl}),
                "web_download_page_opened", PromptText::kBelowDialog);
        });
    // Relabels the button whose answer opens the page.
    if (about) about->SetReturnButton("level_list_desktop_open");
}

void LevelFileList::OnReturn() {
    PlayUISound(UIAudioEvent::RETURN);
    Show();
}

void LevelFileList::OnStartGameButtonClick(const CoreEvent& event) {
    // The event also comes for other buttons of the start panel, which do not concern this list.
    if (event.Cast<StartGamePanelEvent>().ClickedButton == StartGamePanelButton::MyLevel) Show();
}

void LevelFileList::OnLevelInited() {
    Hide();
    LevelManager& levels = *LevelManager::GetInstance();
    // Taken off before the type is checked, so that a listener left from an earlier local level
    // cannot open the list after a level of another type, and two local levels in a row do not add
    // it twice.
    levels.LevelPlayQuitEvent -= {this, &LevelFileList::OnPlayQuit};
    if (levels.CurrentLevelType == LevelType::Local)
        levels.LevelPlayQuitEvent += {this, &LevelFileList::OnPlayQuit};
}

void LevelFileList::OnPlayQuit() {
    // Serves one play only; OnLevelInited adds it again for the next local level.
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &LevelFileList::OnPlayQuit};
    Show();
}

} // namespace Script
