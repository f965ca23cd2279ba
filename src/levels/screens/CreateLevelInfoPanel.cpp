/*
 * Runs one name dialog for two jobs, creating a level and renaming one. The event that opens it
 * picks the job: CreateNewLevel empties _levelInfo and offers a free name, while RenameShow keeps
 * the level and offers its present name. OnConfirm checks the entry and tells the jobs apart by
 * _levelInfo alone.
 */
#include "levels/screens/CreateLevelInfoPanel.h"

#include "core/utils/InputLimitTool.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/LevelManager.h"
#include "screens/SelectLevelModePanel.h"
#include "shell/ui/Alert.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

constexpr int kNameWidth = 16;

} // namespace

void CreateLevelInfoPanel::Describe(engine::Type<CreateLevelInfoPanel>& type) {
    type.Base<CommonPanel>()
        .Field("inputField", &CreateLevelInfoPanel::inputField)
        .Field("confirmBtn", &CreateLevelInfoPanel::confirmBtn)
        .Field("cancelBtn", &CreateLevelInfoPanel::cancelBtn)
        .Field("closeBtn", &CreateLevelInfoPanel::closeBtn)
        .Field("areaClose", &CreateLevelInfoPanel::areaClose);
}

void CreateLevelInfoPanel::OnInited() {
    CommonPanel::OnInited();
    confirmBtn->onClick += {this, &CreateLevelInfoPanel::OnConfirm};
    // Submitting the field takes the same path as the confirm button, so both go through the same
    // checks.
    inputField->onSubmit += {this, &CreateLevelInfoPanel::OnConfirm};
    cancelBtn->onClick += HideWithSound(*this, UIAudioEvent::CANCEL);
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    areaClose->onClick += {this, &CreateLevelInfoPanel::Hide};
    Make<InputLimitTool>(inputField, kNameWidth)->Install();
}

void CreateLevelInfoPanel::OnEvent(const UICoreEvent& event) {
    CommonPanel::OnEvent(event);
    const auto* request = event.As<CreateLevelInfoPanelEvent>();
    if (!request) return;
    if (event.GetCurrentEventName() == CreateLevelInfoPanelEvent::CREATELEVEL) {
        // A create event must carry a level info, as its mode is read directly. RenameShow ignores
        // an event without one.
        _levelMode = request->levelInfo->Mode;
        CreateNewLevel();
    } else if (event.GetCurrentEventName() == CreateLevelInfoPanelEvent::RENAMELEVEL) {
        RenameShow(request->levelInfo);
    }
}

void CreateLevelInfoPanel::OnShow() {
    Owner()->SetAsLastSibling();
    inputField->Focus();
}

std::string ProposedLevelName() {
    const List<std::string> taken = LevelManager::GetInstance()->GetLevelFileList();
    std::string proposal;
    // The empty proposal forces the first round. With 000 and 001 taken, the loop stops at 002;
    // after 999 the number simply grows to four digits.
    for (int counter = 0; proposal.empty() || taken.Contains(proposal); ++counter)
        proposal = fmt::format("{} {:03}", engine::Localization::Translate("level_create_level"), counter);
    return proposal;
}

void CreateLevelInfoPanel::CreateNewLevel() {
    // A level left over from an earlier rename would make OnConfirm rename it instead of creating
    // a new one.
    _levelInfo = nullptr;
    inputField->SetText(ProposedLevelName());
    Show();
}

void CreateLevelInfoPanel::RenameShow(const Ptr<LevelInfo>& level) {
    if (!level) return;
    _levelInfo = level;
    // Kept because RenameLevel is given the mode along with the new name.
    _levelMode = level->Mode;
    inputField->SetText(level->Name);
    Show();
}

void CreateLevelInfoPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    const std::string newName = engine::unicode::Trim(inputField->GetText());
    // The text is trimmed first, so a name made of spaces counts as empty. The dialog stays open
    // for another try.
    if (newName.empty()) return void(Alert::ShowWithKey("level_create_name_null"));

    if (CheckExistName(newName)) {
        if (_levelInfo)
            LevelManager::GetInstance()->RenameLevel(_levelInfo->Id, newName, _levelMode);
        else
            LevelManager::GetInstance()->CreateLevel(newName, _levelMode);
        Hide();
    }
    if (!_levelInfo) _panelController->GetPanel<SelectLevelModePanel>()->Hide();
}

bool CreateLevelInfoPanel::CheckExistName(const std::string& newName) const {
    // When a level keeps its name, the lookup would find the level itself and refuse the name, so
    // this case is let through first.
    const bool isOwnName = _levelInfo && _levelInfo->Name == newName;
    if (isOwnName || !LevelManager::GetInstance()->GetLocalLevelHandler()->HasLevelFileName(newName))
        return true;
    Alert::ShowWithKey("level_create_name_exist", AlertShowType::OK_Cancel);
    return false;
}

} // namespace Script
