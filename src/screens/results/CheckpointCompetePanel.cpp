/*
 * Collects the outcome of a passed level from several events and shows it once the outcome is
 * complete. The pass event supplies the run's figures, and the process-complete event supplies
 * what was granted and opens the screen, or leaves that to the end of the level-up display. For an
 * online level, a praise event has named the list entry beforehand; the screen updates that
 * entry's pass count and vote. Quitting the level drops the entry and the listeners.
 */
#include "screens/results/CheckpointCompetePanel.h"

#include "core/ui/UiEvents.h"
#include "core/widgets/PageToggle.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetError.h"
#include "online_levels/CheckpointEvent.h"
#include "online_levels/Praise.h"
#include "screens/results/GrantLine.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/MusicCopyrightConfigData.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/game/events/PlayEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

using Self = CheckpointCompetePanel;

constexpr int kPassShare = 3;

void CheckpointCompetePanel::Describe(engine::Type<CheckpointCompetePanel>& type) {
    type.Base<CommonPanel>()
        .Field("attemptCountText", &Self::attemptCountText)
        .Field("editorText", &Self::editorText)
        .Field("musicText", &Self::musicText)
        .Field("composerText", &Self::composerText)
        .Field("goldCoinText", &Self::goldCoinText)
        .Field("rewardImages", &Self::rewardImages)
        .Field("praise", &Self::praise)
        .Field("rewardDisable", &Self::rewardDisable)
        .Field("restartBtn", &Self::restartBtn)
        .Field("backBtn", &Self::backBtn)
        .Field("editorObj", &Self::editorObj)
        .Field("ShareAndPrase", &Self::ShareAndPrase)
        .Field("ShareBtn", &Self::ShareBtn)
        .Field("expText", &Self::expText)
        .Field("powerText", &Self::powerText)
        .Field("coinText", &Self::coinText);
}

void CheckpointCompetePanel::OnInited() {
    CommonPanel::OnInited();
    // The first image is shown with the collected look in the scene. It is saved here because
    // ShowRun overwrites the sprites, and the list must therefore hold at least one image.
    _rewardEnble = rewardImages.front()->GetSprite();
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayEvent += {this, &Self::OnLevelPlay};
    levels.LevelPassEvent += {this, &Self::OnLevelPass};
    levels.LevelPlayQuitEvent += {this, &Self::OnLevelQuit};
    praise->onValueChanged += {this, &Self::OnPraiseChanged};
    restartBtn->onClick += {this, &Self::OnRestart};
    backBtn->onClick += {this, &Self::OnBack};
    ShareBtn->onClick +=
        [] { UiEvents().DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {kPassShare}, "")); };
}

// These listeners live from the start of play to the quit, so completions and level-ups outside a
// level do not open this screen.
void CheckpointCompetePanel::OnLevelPlay() {
    UiEvents().AddEventListener(LevelUpEvent::Hide, {this, &Self::OnLevelUpHide});
    UiEvents().AddEventListener(ProcessCompleteEvent::EventName, {this, &Self::OnProcessComplete});
}

void CheckpointCompetePanel::OnEvent(const UICoreEvent& event) {
    const auto* level = event.As<CheckpointEvent>();
    // Any other event, including a CheckpointEvent with another name, goes on to the base class.
    if (!level || level->GetCurrentEventName() != CheckpointEvent::PRAISE) return CommonPanel::OnEvent(event);
    _remoteLevelListItem = level->remoteLevelListItem;
    _isShowPraise = level->isShow;
}

void CheckpointCompetePanel::OnLevelQuit() {
    _remoteLevelListItem = nullptr;
    _isShowPraise = false;
    // The object and method must match the pair given in OnLevelPlay for the listener to be found.
    UiEvents().RemoveListener(LevelUpEvent::Hide, {this, &Self::OnLevelUpHide});
    UiEvents().RemoveListener(ProcessCompleteEvent::EventName, {this, &Self::OnProcessComplete});
}

void CheckpointCompetePanel::OnLevelPass(const LevelPassInfo& info) {
    // A pass that asks for no completion panel leaves the stored result and the buttons untouched.
    if (!info.ProcessCompletePanel) return;
    _passInfo = info;
    // Local levels offer neither sharing and praise nor a restart from this screen.
    ShareAndPrase->SetActive(info.PlayLevelType != LevelType::Local);
    restartBtn->Owner()->SetActive(info.PlayLevelType != LevelType::Local);
}

void CheckpointCompetePanel::OnProcessComplete(const CoreEvent& event) {
    // A cast to a reference throws on a mismatch, so this handler may only be attached to
    // ProcessCompleteEvent.
    const auto& complete = dynamic_cast<const ProcessCompleteEvent&>(event);
    // The data may be missing or of another type; `reply` is then null and all three lines are
    // given 0.
    const auto reply = complete.Data.As<AdventureLevelCallbackMessage>();
    ShowGrant(*coinText, '+', reply ? reply->coin : 0);
    ShowGrant(*expText, '+', reply ? reply->addExp : 0);
    ShowGrant(*powerText, '-', reply ? reply->hp : 0);
    // After a level-up the figures are already filled in, but the screen waits for OnLevelUpHide
    // to open it.
    if (!complete.IsLevelUp) Show();
}

void CheckpointCompetePanel::OnLevelUpHide(const CoreEvent& event) {
    // Only the level-up display that belongs to a checkpoint leads here; hiding one of another
    // type opens nothing.
    if (dynamic_cast<const LevelUpEvent&>(event).Data.Type == LevelUpType::Checkpoint) Show();
}

void CheckpointCompetePanel::OnShow() {
    // The details screen names its level before the download, which the player may have given up.
    if (_passInfo.PlayLevelType != LevelType::Remote) {
        // Cleared before CountPass and ShowPraise, which would otherwise credit this pass to an
        // online level that was not played.
        _remoteLevelListItem = nullptr;
        _isShowPraise = false;
    }
    ShowRun();
    CountPass();
    ShowPraise();
    StartTask(PlayFanfare());
}

void CheckpointCompetePanel::ShowRun() {
    attemptCountText->SetText(engine::Localization::Number(_passInfo.AttemptCount));
    goldCoinText->SetText(engine::Localization::Number(_passInfo.GetTotalRewardCount));
    const int placed = RequireModule<RewardModule>().GetTotalSpecialRewardCount();
    bool anyStone = false;
    // With three images, one stone collected and two placed, slot 0 shows the collected sprite,
    // slot 1 the disabled one, and slot 2 is hidden.
    for (int slot = 0; const Ref<engine::Image>& image : rewardImages) {
        const bool isCollected = slot < _passInfo.GotSpecialRewardCount;
        // Collected stones are shown even if the module reports fewer placed, so a stone the
        // player has got never disappears.
        image->Owner()->SetActive(isCollected || slot < placed);
        image->SetSprite(isCollected ? _rewardEnble : rewardDisable);
        anyStone = anyStone || isCollected || slot < placed;
        ++slot;
    }
    // A level without moonstones leaves no empty band where they would stand.
    rewardImages.front()->Owner()->Parent()->SetActive(anyStone);
    // The author is shown for online levels only; the text below is set in any case, but stays
    // hidden with its parent object otherwise.
    editorObj->SetActive(_passInfo.PlayLevelType == LevelType::Remote);
    editorText->SetText(_passInfo.Author);

    const Ptr<AudioSavedInfo> music = LevelManager::GetInstance()->GetCurrentLevelInfo()->AudioSavedInfoData;
    // The credit is looked up by the stored name, not by the title on display. Without music both
    // texts are emptied, and without a credit only the composer's, so nothing remains from the
    // level before.
    const auto credit =
        music ? DataConfigManager::GetInstance()->GetMusicCopyrightConfigData()->GetData(music->Name)
              : nullptr;
    musicText->SetText(music ? music->GetTitle() : "");
    composerText->SetText(credit ? credit->Copyright : "");
}

// Brings the online entry up to date locally, so that its list shows the pass.
void CheckpointCompetePanel::CountPass() {
    if (!_remoteLevelListItem) return;
    RemoteLevelInfo& level = *_remoteLevelListItem->GetRemoteLevelInfo();
    // Counts a level only the first time it is completed: a schedule of 60 becomes 100 and passNum
    // goes from 41 to 42, while the next pass finds 100 and leaves passNum alone.
    if (std::exchange(level.userSchedule, 100) != 100) ++level.passNum;
    _remoteLevelListItem->ForceUpdateView();
}

void CheckpointCompetePanel::ShowPraise() {
    praise->Owner()->SetActive(_isShowPraise);
    // The toggle shows the vote stored in the entry, where 1 means praised. Without an entry it
    // keeps its state.
    if (_remoteLevelListItem)
        praise->OnlyChangeState(_remoteLevelListItem->GetRemoteLevelInfo()->voting == 1);
}

// Sends the vote without touching the entry; the stored vote changes only when the server has
// answered.
void CheckpointCompetePanel::OnPraiseChanged() {
    if (_remoteLevelListItem)
        RequireModule<Praise>().OnPraise(_remoteLevelListItem->GetId(), {this, &Self::OnPraised},
                                         {this, [this](int code, const std::string&) {
                                              // The tap has already flipped the toggle, so a
                                              // failed request puts it back to the vote still
                                              // stored in the entry.
                                              ShowPraise();
                                              Alert::ShowWithKey(NetError::GetErrorMessageKey(code));
                                          }});
}

void CheckpointCompetePanel::OnPraised(Ptr<PraiseInfo> info) {
    praise->OnlyChangeState(info->voting == 1);
    // The level may have been quit while the request was under way, and the entry is then gone.
    if (!_remoteLevelListItem) return;
    RemoteLevelInfo& level = *_remoteLevelListItem->GetRemoteLevelInfo();
    // The total comes from the reply instead of being counted up here, so votes by other players
    // are included.
    level.up = info->up;
    level.voting = info->voting;
    _remoteLevelListItem->ForceUpdateView();
}

Task CheckpointCompetePanel::PlayFanfare() {
    PlayUISound(UIAudioEvent::WIN1);
    // The second sound follows half a second after the first, without blocking the screen in
    // between.
    co_await engine::Seconds(0.5f);
    PlayUISound(UIAudioEvent::WIN2);
}

void CheckpointCompetePanel::OnRestart() {
    // The online entry is not cleared here, so the next pass of the same level can still update
    // it.
    LevelManager::GetInstance()->ReplayLevel();
    Hide();
}

void CheckpointCompetePanel::OnBack() {
    LevelManager::GetInstance()->QuitLevel();
    Hide();
}

} // namespace Script
