/*
 * Draws one level's card and turns presses into a play request or a hint about what is missing.
 * SetData fills the card from its row and may open the level, SetNext tells it whether it is the
 * level to play next, and both go through SetEnble to choose the visible button. A press on an
 * open card raises PlayAdventureLevelEvent and blocks further ones until ResetPlay or new data.
 */
#include "economy/adventure/AdventureItem.h"

#include "core/ui/UiEvents.h"
#include "economy/adventure/BuyStaminaPanel.h"
#include "economy/currency/CurrencyType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

using Self = AdventureItem;

void AdventureItem::Describe(engine::Type<AdventureItem>& type) {
    type.Field("playObj", &Self::playObj)
        .Field("quietPlayObj", &Self::quietPlayObj)
        .Field("lockedPlayObj", &Self::lockedPlayObj)
        .Field("textLevelName", &Self::textLevelName)
        .Field("imgThumbnailBtn", &Self::imgThumbnailBtn)
        .Field("textGoldCoin", &Self::textGoldCoin)
        .Field("needRewardText", &Self::needRewardText)
        .Field("imagesRewards", &Self::imagesRewards)
        .Field("textProcess", &Self::textProcess)
        .Field("sliderProcess", &Self::sliderProcess)
        .Field("coinText", &Self::coinText)
        .Field("passObj", &Self::passObj)
        .Field("lockObj", &Self::lockObj);
}

// All the buttons share one handler, as PlayLevel checks the lock itself instead of relying on
// which one was pressed.
void AdventureItem::OnCreated() {
    playObj->onClick += {this, &Self::PlayLevel};
    quietPlayObj->onClick += {this, &Self::PlayLevel};
    lockedPlayObj->onClick += {this, &Self::PlayLevel};
    imgThumbnailBtn->onClick += {this, &Self::PlayLevel};
}

void AdventureItem::SetData(Ptr<AdventureLevelData> data, int rareTotalNum, int curCoin) {
    // Stored before the null check, so a hidden card holds no old row and PlayLevel and SetNext do
    // not act on one.
    _levelData = data;
    ResetPlay();
    Owner()->SetActive(data != nullptr);
    if (!data) return;

    textLevelName->SetText(data->GetTitle().value_or(data->LevelName));
    // Formatting rounds instead of cutting, so a float just below 29 still reads 29%.
    textProcess->SetText(fmt::format("{:.0f}%", data->Process * 100));
    sliderProcess->SetValue(data->Process);
    textGoldCoin->SetText(
        CountOutOf(std::min(data->CurrentCommonItemNum, data->TotalCommonItemNum), data->TotalCommonItemNum));
    coinText->SetText(CountOutOf(curCoin, data->Coin));
    passObj->SetActive(data->Process >= 1);
    const auto thumbnail = imgThumbnailBtn->Owner()->GetComponent<engine::Image>();
    thumbnail->SetSprite(ResourceModule::CreateAdventureUISprite(
        GameConfigData::GetAdventueLevelThumbnailPath() + std::string(data->ThumbnailPath),
        thumbnail->Rectangle().LocalRect()));

    // This only ever opens a level, and does so on the row, not the card. With 5 needed, holding 5
    // opens it; holding 4 leaves IsOpen as it was.
    if (rareTotalNum >= data->NeedRareItemNum) data->IsOpen = true;
    SetEnble(data->IsOpen);
    _rareTotalNum = rareTotalNum;
    needRewardText->SetText(CountOutOf(rareTotalNum, data->NeedRareItemNum));
    // Slots below the total are visible, and those below the current count use the enabled icon.
    // With 3 in total and 1 found, image 0 is enabled, 1 and 2 are disabled and the rest are
    // hidden. The slot advances in the second statement, so both tests see the same number.
    for (int slot = 0; const Ref<engine::Image>& image : imagesRewards) {
        image->Owner()->SetActive(slot < data->TotalRareItemNum);
        image->SetSprite(ResourceModule::GetRewardIcon(slot++ < data->CurrentRareItemNum
                                                           ? RewardType::SpecialRewardEnable
                                                           : RewardType::SpecialRewardDisable));
    }
}

// Exactly one of the three play buttons is visible after this call. For a locked level _isNext has
// no effect.
void AdventureItem::SetEnble(bool open) {
    lockObj->SetActive(!open);
    playObj->Owner()->SetActive(open && _isNext);
    quietPlayObj->Owner()->SetActive(open && !_isNext);
    lockedPlayObj->Owner()->SetActive(!open);
}

void AdventureItem::SetNext(bool isNext) {
    _isNext = isNext;
    // Without a row the flag is only remembered, and the next SetData applies it.
    if (_levelData) SetEnble(_levelData->IsOpen);
}

void AdventureItem::PlayLevel() {
    if (!_levelData) return;
    if (!_levelData->IsOpen) {
        // The hint uses the total stored by the last SetData. Returning here leaves _isAsking
        // unset, so a locked card can be pressed again.
        const CountedTerm locked = Counted("adventure_locked", "need", _levelData->NeedRareItemNum,
                                           {"have", engine::Localization::Number(_rareTotalNum)});
        return PromptText::ShowWithKey(locked.term, PromptTextPosition::Center, 2.5f, locked.values);
    }
    // Sets the flag and tests its old value in one step: the first press passes, later ones stop
    // here.
    if (std::exchange(_isAsking, true)) return;
    PlayUISound(UIAudioEvent::ADVENTURE);
    PlayAdventureLevelEvent(this);
}

// Static, so the answer to the alert does not depend on a card that still exists. Closing it any
// other way does nothing.
void AdventureItem::OnBuyConfirm(AlertCloseType closeType) {
    if (closeType == AlertCloseType::OK) UiEvents().DispatchEvent(CommonEvent(BuyStaminaPanel::kShowEvent));
}

} // namespace Script
