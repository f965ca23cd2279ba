/*
 * Draws one level row on top of what the base class draws, and turns its clicks into events.
 * UpdateView adds the progress, the creator and the delete button. Clicks raise LevelInfoEvent or
 * DeleteRemoteLevelEvent on RemoteLevelList, so the row itself opens and deletes nothing.
 */
#include "online_levels/items/LevelItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/items/RemoteLevelType.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/UISound.h"

namespace Script {

void LevelItem::Describe(engine::Type<LevelItem>& type) {
    type.Base<RemoteLevelListItemBase>()
        .Field("ProcessGo", &LevelItem::ProcessGo)
        .Field("ProcessText", &LevelItem::ProcessText)
        .Field("playerName", &LevelItem::playerName)
        .Field("icon", &LevelItem::icon)
        .Field("ItemBtn", &LevelItem::ItemBtn)
        .Field("DeleteBtn", &LevelItem::DeleteBtn);
}

void LevelItem::OnCreated() {
    ItemBtn->onClick += {this, &LevelItem::OnOpen};
    if (DeleteBtn) DeleteBtn->onClick += {this, &LevelItem::OnDelete};
}

void LevelItem::UpdateView() {
    RemoteLevelListItemBase::UpdateView();
    // A schedule of 0 or less hides the progress, but the text is still set: -1 reads 0%.
    ProcessGo->SetActive(_info->userSchedule > 0);
    ProcessText->SetText(fmt::format("{}%", std::max(_info->userSchedule, 0)));
    // LevelItemType has to be set before the row is drawn, because it alone decides between the
    // delete button and the creator's plate.
    const bool isOwn = LevelItemType == RemoteLevelType::UPLOAD;
    ShowPart(DeleteBtn, isOwn);
    if (!icon) return;
    icon->SetActive(!isOwn);
    playerName->SetText(_info->creator);
}

void LevelItem::OnOpen() {
    PlayUISound(UIAudioEvent::CLICK);
    RemoteLevelList::Get().Raise(LevelInfoEvent(this, {}));
}

void LevelItem::OnDelete() {
    PlayUISound(UIAudioEvent::CLICK);
    RemoteLevelList::Get().Raise(DeleteRemoteLevelEvent(_info));
}

} // namespace Script
