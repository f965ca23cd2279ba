/*
 * Shows the portraits of the config table as a grid and lets the player pick one. A click
 * remembers the portrait in _selectedIcon, tells the owner through OnSelectChanged so that it can
 * preview it, and moves the ring; only Confirm passes the choice on to AccountModule. Items carry
 * their portrait's id as their object name, and both the filling of the grid and the marking rely
 * on that.
 */
#include "account/profile/PortraitSelectView.h"

#include "account/AccountModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/PortraitConfigData.h"
#include "shell/ui/UISound.h"

namespace Script {

void ShowPortrait(engine::Image& image, const PortraitData& portrait) {
    image.SetSprite(ResourceModule::CreateUISprite(GameConfigData::GetPortraitPath(portrait.IconPath),
                                                   image.Rectangle().LocalRect()));
}

void ShowPortrait(engine::Image& image, const std::string& portraitId) {
    if (const auto portrait = DataConfigManager::GetInstance()
                                  ->GetConfigData<PortraitConfigData>("portrait_data")
                                  ->GetPortrait(portraitId))
        ShowPortrait(image, *portrait);
}

void PortraitSelectView::Describe(engine::Type<PortraitSelectView>& type) {
    type.Field("itemRoot", &PortraitSelectView::itemRoot)
        .Field("itemGo", &PortraitSelectView::itemGo)
        .Field("confirmBtn", &PortraitSelectView::confirmBtn)
        .Field("closeBtn", &PortraitSelectView::closeBtn);
}

void PortraitSelectView::OnInited() {
    // The pattern is only there to be copied; AddItem switches each copy on.
    itemGo->SetActive(false);
    confirmBtn->onClick += {this, &PortraitSelectView::Confirm};
    closeBtn->onClick += {this, &PortraitSelectView::Close};
}

void PortraitSelectView::OnShow() {
    // The name lookup keeps the grid free of duplicates: the first showing creates the items,
    // later ones add only portraits that have none yet.
    for (const Ptr<PortraitData>& portrait :
         DataConfigManager::GetInstance()->GetConfigData<PortraitConfigData>("portrait_data")->datas)
        if (!itemRoot->Find(std::to_string(portrait->Id))) AddItem(portrait);
    // Without an account or its role the id is empty. Item names are printed numbers, so none
    // matches and no ring is lit.
    const Ptr<AccountInfo>& account = RequireModule<AccountModule>().CurrentAccount;
    Mark(account && account->roleData ? static_cast<const std::string&>(account->roleData->icon)
                                      : std::string());
}

void PortraitSelectView::Mark(const std::string& portraitId) {
    // An item without a "Selected" child is passed over, so the ring is optional in the layout.
    for (const Ref<SceneObject>& item : itemRoot->Children())
        if (const Ref<SceneObject> ring = item->Find("Selected")) ring->SetActive(item->Name() == portraitId);
}

void PortraitSelectView::AddItem(Ptr<PortraitData> portrait) {
    const Ref<SceneObject> item = engine::Instantiate(itemGo, itemRoot);
    item->SetName(std::to_string(portrait->Id));
    item->SetActive(true);
    ShowPortrait(*item->Find("Icon")->GetComponent<engine::Image>(), *portrait);
    item->GetComponent<engine::Button>()->onClick += {this, [this, portrait] {
                                                          PlayUISound(UIAudioEvent::CLICK);
                                                          // The choice is stored before the listeners run, so
                                                          // they and a later Confirm see the same portrait.
                                                          OnSelectChanged(_selectedIcon = portrait);
                                                          Mark(std::to_string(portrait->Id));
                                                      }};
}

// With nothing chosen this merely closes the view and no request is sent.
void PortraitSelectView::Confirm() {
    PlayUISound(UIAudioEvent::CLICK);
    if (_selectedIcon) {
        RequireModule<AccountModule>().SetPlayerIcon(std::to_string(_selectedIcon->Id));
        OnConfirm(_selectedIcon);
    }
    Close();
}

// Confirm ends here too, so OnClose follows a confirmed choice as well as a dismissed one.
// ProfileView answers it by putting the account's own portrait back, and a newly confirmed one
// appears only once the account holds it.
void PortraitSelectView::Close() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
    OnClose();
}

} // namespace Script
