#include "online_levels/lists/MinePanel.h"

#include "engine/ui/Toggle.h"

namespace Script {

void MinePanel::Describe(engine::Type<MinePanel>& type) {
    type.Field("Toggles", &MinePanel::Toggles)
        .Field("MineOtherPanel", &MinePanel::MineOtherPanel)
        .Field("UploadedPanel", &MinePanel::UploadedPanel);
}

void MinePanel::OnCreated() {
    constexpr std::array kTypes{RemoteLevelType::PLAYED, RemoteLevelType::LIKED, RemoteLevelType::UPLOAD};
    for (std::size_t i = 0; i < Toggles.size(); ++i)
        Toggles[i]->onValueChanged += {this, [this, type = kTypes[i]](bool isOn) {
                                           if (isOn) ShowList(type);
                                       }};
}

void MinePanel::OnMine(bool isOn) {
    Owner()->SetActive(isOn);
    if (!isOn) return;
    Toggles[0]->SetIsOnSilently(true);
    ShowList(RemoteLevelType::PLAYED);
}

void MinePanel::ShowList(int type) {
    UploadedPanel->OnActive(type == RemoteLevelType::UPLOAD);
    if (type == RemoteLevelType::UPLOAD)
        MineOtherPanel->OnHide();
    else
        MineOtherPanel->Show(type);
}

void MinePanel::RemoveItemById(const std::string& id) {
    MineOtherPanel->RemoveItemById(id);
    UploadedPanel->RemoveItemById(id);
}

} // namespace Script
