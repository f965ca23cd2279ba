/*
 * Switches the player's own tab between played, liked and uploaded levels. Opening the tab selects
 * the first toggle and shows the played levels, and later toggle changes lead to ShowList. Two
 * list panels serve the three choices, and ShowList shows one and hides the other.
 */
#include "online_levels/lists/MinePanel.h"

#include "core/widgets/MyScrollRect.h"
#include "engine/text/Localize.h"
#include "engine/ui/Toggle.h"

namespace Script {
namespace {

/// One list shows both the played and the liked levels, and says which it is while it is empty.
void SayWhenEmpty(const MineOtherList& list, int type) {
    const Ref<SceneObject> empty = list.scrollRect->emptyState;
    if (const Ref<SceneObject> label = empty ? empty->FindDeep("Label") : nullptr)
        label->GetComponent<engine::Localize>()->SetTerm(
            type == RemoteLevelType::LIKED ? "online_liked_empty" : "online_played_empty");
}

} // namespace

void MinePanel::Describe(engine::Type<MinePanel>& type) {
    type.Field("Toggles", &MinePanel::Toggles)
        .Field("MineOtherPanel", &MinePanel::MineOtherPanel)
        .Field("UploadedPanel", &MinePanel::UploadedPanel);
}

void MinePanel::OnCreated() {
    // The order has to match that of Toggles, which may hold no more than these three.
    constexpr std::array kTypes{RemoteLevelType::PLAYED, RemoteLevelType::LIKED, RemoteLevelType::UPLOAD};
    for (std::size_t i = 0; i < Toggles.size(); ++i)
        Toggles[i]->onValueChanged += {this, [this, type = kTypes[i]](bool isOn) {
                                           // A toggle being switched off also lands here and is
                                           // ignored; the one switched on does the work.
                                           if (isOn) ShowList(type);
                                       }};
}

void MinePanel::OnMine(bool isOn) {
    Owner()->SetActive(isOn);
    if (!isOn) return;
    // Set silently so that the handler doesn't call ShowList as well. The direct call below also
    // works when the toggle was already on.
    Toggles[0]->SetIsOnSilently(true);
    ShowList(RemoteLevelType::PLAYED);
}

void MinePanel::ShowList(int type) {
    UploadedPanel->OnActive(type == RemoteLevelType::UPLOAD);
    if (type == RemoteLevelType::UPLOAD)
        MineOtherPanel->OnHide();
    else {
        SayWhenEmpty(*MineOtherPanel, type);
        MineOtherPanel->Show(type);
    }
}

void MinePanel::RemoveItemById(const std::string& id) {
    MineOtherPanel->RemoveItemById(id);
    UploadedPanel->RemoveItemById(id);
}

} // namespace Script
