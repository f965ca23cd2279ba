/*
 * Fills one card of the player's own levels from its LevelInfo and turns clicks on it into
 * actions. SetData keeps the level in `_levelInfo`, which the click handlers read later, and the
 * level's name decides whether the card shows its controls or the button that creates a level.
 * Playing and editing go straight to LevelManager, while deleting, copying and uploading are only
 * announced through the card's actions, for a listener to carry out.
 */
#include "levels/screens/LevelFileListItem.h"

#include "core/events/UIEventDispatcher.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/play/LevelPlayLocalTrick.h"
#include "levels/screens/CreateLevelInfoPanel.h"
#include "levels/screens/LevelFileList.h"
#include "net/resources/ResourceModule.h"
#include "screens/SelectLevelModePanel.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

#include <fmt/chrono.h>

namespace Script {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// In the device's time zone.
std::string FormatCreationTime(std::int64_t unixMilliseconds) {
    // Whole seconds, with the rest dropped: 5999 ms gives 5.
    const std::time_t seconds = unixMilliseconds / 1000;
    std::tm local{};
    // localtime_r returns null for a time that it cannot express as a calendar date, and the text
    // is then empty.
    return localtime_r(&seconds, &local) ? fmt::format("{:%Y/%m/%d   %H:%M:%S}", local) : "";
}

} // namespace

void LevelFileListItem::Describe(engine::Type<LevelFileListItem>& type) {
    type.Field("createLevelBtn", &LevelFileListItem::createLevelBtn)
        .Field("playBtn", &LevelFileListItem::playBtn)
        .Field("deleteBtn", &LevelFileListItem::deleteBtn)
        .Field("editBtn", &LevelFileListItem::editBtn)
        .Field("renameBtn", &LevelFileListItem::renameBtn)
        .Field("copyLevelBtn", &LevelFileListItem::copyLevelBtn)
        .Field("uploadBtn", &LevelFileListItem::uploadBtn)
        .Field("UploadBtnText", &LevelFileListItem::UploadBtnText)
        .Field("levelControls", &LevelFileListItem::levelControls)
        .Field("DateTxT", &LevelFileListItem::DateTxT)
        .Field("LevelNameTxt", &LevelFileListItem::LevelNameTxt)
        .Field("remoteIdText", &LevelFileListItem::remoteIdText)
        .Field("ModeText", &LevelFileListItem::ModeText)
        .Field("levelIcon", &LevelFileListItem::levelIcon)
        .Field("rewardImages", &LevelFileListItem::rewardImages)
        .Field("respawns", &LevelFileListItem::respawns)
        .Method("OnOption", &LevelFileListItem::OnOption);
}

void LevelFileListItem::OnCreated() {
    // Keeps the controls if SetData has already run by now, and otherwise leaves the card offering
    // to create a level.
    EnableButton(_levelInfo && !_levelInfo->Name.empty());
    createLevelBtn->onClick += {this, &LevelFileListItem::OnCreateLevel};
    playBtn->onClick += {this, &LevelFileListItem::OnPlay};
    editBtn->onClick += {this, &LevelFileListItem::OnEdit};
    deleteBtn->onClick += {this, &LevelFileListItem::OnDel};
    renameBtn->onClick += {this, &LevelFileListItem::Rename};
    // The one button here that may be unset; the others are used unchecked, so the layout must
    // supply them.
    if (copyLevelBtn) copyLevelBtn->onClick += {this, &LevelFileListItem::OnCopyLevel};
    uploadBtn->onClick += {this, &LevelFileListItem::OnUploadLevel};
}

void LevelFileListItem::SetData(Ptr<LevelInfo> level) {
    // The level must not be null, as its fields are read at once.
    _levelInfo = level;
    SetFileName(level->Name);
    DateTxT->SetText(FormatCreationTime(level->CreateTime));
    const std::optional<std::string_view> mode = LevelModeTerm(level->Mode);
    // A mode without a term hides the label's parent too, so no word from an earlier level stays
    // in view.
    ModeText->Owner()->Parent()->SetActive(mode.has_value());
    if (mode) ShowTerm(*ModeText, std::string(*mode));
    SetRewardTotal(level->SpecialRewardCount);
    // Must come before UpdateBtnText, which shows the upload button only when this is true.
    _isSaved = ShowThumbnail();
    remoteIdText->Owner()->Parent()->SetActive(!level->RemoteId.empty());
    remoteIdText->SetText(level->RemoteId);
    SetRespawn(level->ReviveCheckPointCount);
    UpdateBtnText();
}

bool LevelFileListItem::CanBeUpload() const {
    const auto editData =
        LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelEditData(_levelInfo->Id);
    // A level without edit data counts as not proven.
    return editData && editData->CanBeUpload;
}

void LevelFileListItem::UpdateBtnText() {
    // Uploaded needs both the proof and a remote id. A level that has a remote id but whose
    // CanBeUpload is false falls back to the plain upload label, and its button can be pressed
    // again.
    const bool isProven = CanBeUpload(), isUploaded = isProven && !_levelInfo->RemoteId.empty();
    ShowTerm(*UploadBtnText, isUploaded ? "已上传" : isProven ? "可上传" : "上传");
    uploadBtn->SetInteractable(!isUploaded);
    // An empty level that was never saved has nothing to upload yet.
    uploadBtn->Owner()->SetActive(_isSaved);
}

void LevelFileListItem::OnUploadLevel() {
    PlayUISound(UIAudioEvent::CLICK);
    // A level whose music is gone stops here, before a listener hears of it. Otherwise the event
    // carries the proof state read at the click, not the one the label last showed.
    if (LevelManager::GetInstance()->IsLevelMusicExisted(_levelInfo->Id))
        UploadEvent(_levelInfo->Id, CanBeUpload());
    else
        Alert::ShowWithKey("关卡音乐丢失，请重新选择");
}

void LevelFileListItem::SetFileName(const std::string& name) {
    LevelNameTxt->SetText(name);
    // An empty name makes the card offer creation, even though it holds a level.
    EnableButton(!name.empty());
}

void LevelFileListItem::EnableButton(bool hasLevel) {
    levelControls->SetActive(hasLevel);
    createLevelBtn->Owner()->SetActive(!hasLevel);
}

bool LevelFileListItem::ShowThumbnail() {
    const std::string path =
        LevelSourceHandler(LevelType::Local, _levelInfo->Id).GetImagePath("level_thumb_s");
    // Null when no sprite came of the level's own file; the default picture then takes its place
    // and the result is false.
    const Ptr<engine::Sprite> own = ResourceModule::CreateUISprite(path, levelIcon->Rectangle().LocalRect());
    levelIcon->SetSprite(own ? own : ResourceModule::GetInternallySprite("thumbs/default"));
    // A level that was never saved has no picture of its own yet, and says so.
    if (const Ref<SceneObject> empty = levelIcon->Owner()->Find("NoCover")) empty->SetActive(!own);
    return static_cast<bool>(own);
}

void LevelFileListItem::SetReward(int current, int total) {
    // SetReward(1, 3) shows one white star and two grey ones; SetReward(2, 2) shows two white ones
    // and hides the third. `i` steps only in the last statement, so colour and visibility use the
    // same index.
    for (int i = 0; const Ref<engine::Image>& star : rewardImages) {
        star->SetColor(i < current ? Color::White() : kGrey);
        star->Owner()->SetActive(i++ < std::max(current, total));
    }
}

void LevelFileListItem::SetRespawn(int count) {
    // A count above the number of marks shows them all, and zero hides them all.
    for (int i = 0; i < respawns.Count(); ++i) respawns[i]->SetActive(i < count);
}

void LevelFileListItem::OnPlay() {
    PlayUISound(UIAudioEvent::CLICK);
    LevelManager::GetInstance()->PlayLevel(LevelType::Local, _levelInfo->Id, Make<LevelPlayLocalTrick>());
}

void LevelFileListItem::OnEdit() {
    if (!_levelInfo) return;
    // Without edit data nothing is opened and the alert names the level's id. A level both proven
    // and uploaded hands DoEditLevel to a confirmation; the others open at once.
    const auto editData =
        LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelEditData(_levelInfo->Id);
    if (!editData)
        Alert::Show(engine::Localization::Translate("未能找到关卡编辑信息文件：") + _levelInfo->Id,
                    AlertShowType::OK_Cancel);
    else if (editData->CanBeUpload && !_levelInfo->RemoteId.empty())
        Alert::Confirm("edit_upload_level", {this, &LevelFileListItem::DoEditLevel});
    else
        DoEditLevel();
}

void LevelFileListItem::DoEditLevel() {
    // The click sounds here and not in OnEdit, which itself plays nothing when it raises an alert
    // or a question.
    PlayUISound(UIAudioEvent::CLICK);
    LevelManager::GetInstance()->EditLevel(_levelInfo->Id);
}

void LevelFileListItem::OnDel() {
    PlayUISound(UIAudioEvent::DELETELEVEL);
    // Passes the card and not the level; a listener gets the level through GetLevelInfo.
    DeleteHistoryFileAction(this);
}

void LevelFileListItem::Rename() {
    PlayUISound(UIAudioEvent::CLICK);
    // Sends the card's own LevelInfo pointer. The name on the card changes only when SetData runs
    // again.
    UIEventDispatcher::GetInstance()->Dispatch(
        CreateLevelInfoPanelEvent(CreateLevelInfoPanelEvent::RENAMELEVEL, _levelInfo));
}

void LevelFileListItem::OnCreateLevel() {
    PlayUISound(UIAudioEvent::CREATELEVEL);
    // When this returns true the mode panel is not opened.
    if (LevelManager::GetInstance()->RefuseWhenFull()) return;
    UIEventDispatcher::GetInstance()->GetPanel<SelectLevelModePanel>()->Show();
}

// OnCreated hooks no button to this; it is registered by name in Describe.
void LevelFileListItem::OnOption() {
    PlayUISound(UIAudioEvent::CREATELEVEL);
    ClickFileListItemEvent(this);
}

} // namespace Script
