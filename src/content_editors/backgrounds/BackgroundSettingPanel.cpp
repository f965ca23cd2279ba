/*
 * Lets the player pick a background for the open level from two lists of toggles. The built-in
 * entries are made once from the configuration table, while the player's own are rebuilt from the
 * stored record at each showing and grow when the import view saves one. Confirming passes the
 * chosen entry to LevelManager and hides the panel. The order of _customToggles mirrors the
 * record's, and Delete relies on that to find which stored entry to remove.
 */
#include "content_editors/backgrounds/BackgroundSettingPanel.h"

#include "content_editors/CustomBackgroundData.h"
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/BackgroundUIConfigData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

// Silent when a toggle goes off, so that moving from one entry to another gives one click and not
// two.
void ClickIfOn(bool on) {
    if (on) PlayUISound(UIAudioEvent::CLICK);
}

} // namespace

void BackgroundSettingPanel::Describe(engine::Type<BackgroundSettingPanel>& type) {
    type.Base<CommonPanel>()
        .Field("Item", &BackgroundSettingPanel::Item)
        .Field("closeBtn", &BackgroundSettingPanel::closeBtn)
        .Field("deleteBtn", &BackgroundSettingPanel::deleteBtn)
        .Field("confrimBtn", &BackgroundSettingPanel::confrimBtn)
        .Field("ClassicsToggle", &BackgroundSettingPanel::ClassicsToggle)
        .Field("UserDefinedToggle", &BackgroundSettingPanel::UserDefinedToggle)
        .Field("ClassicsView", &BackgroundSettingPanel::ClassicsView)
        .Field("UserDefinedView", &BackgroundSettingPanel::UserDefinedView)
        .Field("UserDefinedBtn", &BackgroundSettingPanel::UserDefinedBtn)
        .Field("ImportView", &BackgroundSettingPanel::ImportView)
        .Field("CustomItem", &BackgroundSettingPanel::CustomItem)
        .Field("CustomConfirmBtn", &BackgroundSettingPanel::CustomConfirmBtn);
}

void BackgroundSettingPanel::OnInited() {
    CommonPanel::OnInited();
    ClassicsToggle->onValueChanged += {ClassicsView, &SceneObject::SetActive};
    UserDefinedToggle->onValueChanged += {UserDefinedView, &SceneObject::SetActive};
    deleteBtn->onClick += {this, &BackgroundSettingPanel::OnDeleteClick};
    confrimBtn->onClick += {this, &BackgroundSettingPanel::OnConfrim};
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::RETURN);
    UserDefinedBtn->onClick += {ImportView, &BackgroundImportView::Show};
    CustomConfirmBtn->onClick += {this, &BackgroundSettingPanel::OnCustomConfirmClick};
    // A picture saved in the import view becomes an entry at once, without the record being read
    // again.
    ImportView->OnItemSave = {this, &BackgroundSettingPanel::AddCustomToggle};
}

void BackgroundSettingPanel::OnShow() {
    Owner()->SetAsLastSibling();
    ImportView->Hide();
    // Built-in entries survive hiding, so a second showing must not create them again.
    if (_toggles.empty()) CreateItem();
    InitCustomBackgroundData();
    const int inUse = LevelManager::GetInstance()->GetCurrentLevelStageData()->BackgroundSrcId;
    // Set silently, since a normal change would sound a click through ClickIfOn. If the level's
    // source is not in the table, no built-in entry is lit.
    for (const auto& [toggle, source] : _toggles) toggle->SetIsOnSilently(source == inUse);
}

void BackgroundSettingPanel::CreateItem() {
    for (const Ptr<BackgroundUIData>& row :
         DataConfigManager::GetInstance()->GetBackgroundUIData()->backgroundDatas) {
        const Ref<engine::Toggle> toggle = engine::Instantiate(Item, Item->Owner()->Parent());
        const Ref<engine::Image> image =
            toggle->Owner()->Find("Mask/Background")->GetComponent<engine::Image>();
        // The sprite is requested for the rectangle of this entry's own image, so the copy must
        // exist first.
        image->SetSprite(ResourceModule::CreateSprite(
            ImageCacheType::Background, GameConfigData::GetImageRootPath("background/" + row->Path),
            image->Rectangle().LocalRect()));
        toggle->onValueChanged += &ClickIfOn;
        toggle->Owner()->SetName(row->Path);
        toggle->Owner()->SetActive(true);
        _toggles.Add(toggle, row->ResourceId);
    }
}

// With no built-in entry on, the click sounds and the panel stays open. No BackgroundInfo goes
// along, since the source id alone names a built-in background; an own one passes its info in
// CustomBackgroundItem::OnClick.
void BackgroundSettingPanel::OnConfrim() {
    PlayUISound(UIAudioEvent::CLICK);
    for (const auto& [toggle, source] : _toggles)
        if (toggle->IsOn()) {
            LevelManager::GetInstance()->ChangeBackground(source, nullptr);
            return Hide();
        }
}

void BackgroundSettingPanel::InitCustomBackgroundData() {
    // Anew at each showing, since another account may have logged in.
    for (const Ref<engine::Toggle>& toggle : std::exchange(_customToggles, {})) toggle->Owner()->DestroyNow();
    if (const Ptr<CustomBackgroundData> collection = CustomBackgroundData::Read())
        for (const Ptr<BackgroundInfo>& info : collection->Datas) AddCustomToggle(info);
    // Needed even though AddCustomToggle does the same: with an empty or unreadable record no
    // entry is added, and the buttons would keep their state from the last showing.
    UpdateCustomButtons();
}

// Serves both the stored entries and a fresh import. It must append, because the import view
// appends to the record too and the positions have to agree.
void BackgroundSettingPanel::AddCustomToggle(Ptr<BackgroundInfo> info) {
    const Ref<CustomBackgroundItem> item = engine::Instantiate(CustomItem, CustomItem->Owner()->Parent());
    item->Owner()->SetActive(true);
    item->SetData(std::move(info));
    _customToggles.push_back(item->Owner()->GetComponent<engine::Toggle>());
    UpdateCustomButtons();
}

void BackgroundSettingPanel::UpdateCustomButtons() {
    for (const Ref<engine::Button>& button : {deleteBtn, CustomConfirmBtn})
        button->SetInteractable(!_customToggles.empty());
}

// Raises the alert itself, so that callers need only test for an empty result.
Ref<CustomBackgroundItem> BackgroundSettingPanel::ChosenCustomItem() const {
    const auto chosen = _customToggles.Find([](const Ref<engine::Toggle>& toggle) { return toggle->IsOn(); });
    if (!chosen) Alert::ShowWithKey("请先选择一张图片");
    return chosen ? chosen->Owner()->GetComponent<CustomBackgroundItem>() : nullptr;
}

void BackgroundSettingPanel::OnCustomConfirmClick() {
    const Ref<CustomBackgroundItem> item = ChosenCustomItem();
    // OnClick returns false when the picture has too many pixels; the panel then stays open for
    // another choice.
    if (item && item->OnClick()) Hide();
}

void BackgroundSettingPanel::OnDeleteClick() {
    PlayUISound(UIAudioEvent::CLICK);
    // The item is fixed when the question is asked, so a different choice made before the answer
    // does not change what is deleted.
    if (const Ref<CustomBackgroundItem> item = ChosenCustomItem())
        Alert::ConfirmLoss("删除当前选中的场景，您确认吗？", {item, [this, item] { Delete(item); }});
}

void BackgroundSettingPanel::Delete(Ref<CustomBackgroundItem> item) {
    // The entries stand in the record's order; two of them may share a picture.
    const int index = _customToggles.IndexOf(item->Owner()->GetComponent<engine::Toggle>());
    const Ptr<CustomBackgroundData> collection = CustomBackgroundData::Read();
    // Leaves the entry on show and the stored file as it is.
    if (!collection) return void(Alert::ShowWithKey("background_list_damaged"));
    // The record is read afresh here and may be shorter than the list on show, hence the check.
    if (collection->Datas.HasIndex(index)) collection->Datas.RemoveAt(index);
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::CustomBackgroundFile, collection);
    _customToggles.RemoveAt(index);
    // Just the entry goes; the picture's file is not touched, since another entry may name it.
    item->Owner()->DestroyNow();
    UpdateCustomButtons();
}

} // namespace Script
