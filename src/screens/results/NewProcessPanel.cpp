/*
 * Shows how a failed run ended and lets play go on by a timed replay, a revive, a restart or
 * quitting. OnNewBest stores the run's figures, then opens the card at once or leaves that to
 * OnLevelUpHide after a level up. Showing it runs Refresh, which rebuilds the title and the offer
 * from those stored figures and from ReviveModule. A revive goes to the server first: success
 * calls ReviveModule::Revive, and a refusal brings the card back. _isAgain, shared by the
 * countdown and the back button, tells whether going back quits or only ends the countdown.
 */
#include "screens/results/NewProcessPanel.h"

#include "core/timers/TimerDelay.h"
#include "core/ui/UiEvents.h"
#include "economy/currency/CurrencyType.h"
#include "economy/rewards/AdsModule.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "net/messages/RewardMessages.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "net/resources/ResourceModule.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "screens/results/GrantLine.h"
#include "screens/revive/ReviveModule.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/AdConfigData.h"
#include "shell/config/tables/ShareConfigData.h"
#include "shell/game/GameRequestModule.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/game/events/PlayEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using engine::Localization;
using Self = NewProcessPanel;

constexpr int kReviveShare = 9;
constexpr int kRevivePointReward = 401;
constexpr float kSecondsUntilReplay = 2;

LevelManager& Levels() { return *LevelManager::GetInstance(); }
ReviveModule& Revives() { return RequireModule<ReviveModule>(); }
// At least 1, because ShowReviveOffer divides by it.
int LevelLength() { return std::max(1, Levels().GetCurrentLevelStageData()->MaxRightColumn); }
void Share() { UiEvents().DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {kReviveShare}, "")); }

} // namespace

void NewProcessPanel::Describe(engine::Type<NewProcessPanel>& type) {
    type.Base<CommonPanel>()
        .Field("ReviveText", &Self::ReviveText)
        .Field("TitleGo1", &Self::TitleGo1)
        .Field("TitleGo2", &Self::TitleGo2)
        .Field("TitleGo3", &Self::TitleGo3)
        .Field("TitleText2", &Self::TitleText2)
        .Field("processText", &Self::processText)
        .Field("coinText", &Self::coinText)
        .Field("coinImage", &Self::coinImage)
        .Field("BackBtn", &Self::BackBtn)
        .Field("ReviveBtn", &Self::ReviveBtn)
        .Field("AgainBtn", &Self::AgainBtn)
        .Field("ReviveTitleText", &Self::ReviveTitleText)
        .Field("ReviveBtnText", &Self::ReviveBtnText)
        .Field("ReviveImage1", &Self::ReviveImage1)
        .Field("ReviveImage2", &Self::ReviveImage2)
        .Field("pc", &Self::pc)
        .Field("mobile", &Self::mobile)
        .Field("pcShare", &Self::pcShare)
        .Field("mobileShare", &Self::mobileShare)
        .Field("mobileAds", &Self::mobileAds)
        .Field("mobileAdsReviveCount", &Self::mobileAdsReviveCount);
}

void NewProcessPanel::OnInited() {
    CommonPanel::OnInited();
    Levels().LevelPlayEvent += {this, &Self::OnLevelPlay};
    Levels().LevelReplayEvent += {this, &Self::Hide};
    Levels().LevelPlayQuitEvent += {this, &Self::OnLevelQuit};
    Levels().LevelPauseEvent += {this, &Self::OnLevelPause};
    Levels().LevelResumeEvent += {this, &Self::OnLevelResume};
    BackBtn->onClick += {this, &Self::OnBack};
    ReviveBtn->onClick += {this, &Self::OnRevive};
    AgainBtn->onClick += {this, &Self::OnAgain};
    pcShare->onClick += &Share;
    mobileShare->onClick += &Share;
    mobileAds->onClick += [] { RequireModule<AdsModule>().Show(); };
    // Only Open starts this timer, and OnHide stops it, so a card that is left early does not
    // replay the level later.
    _delaClose = Make<TimerDelay>(kSecondsUntilReplay, [] { Levels().ReplayLevel(); }, false);
    coinImage->SetSprite(ResourceModule::GetCurrencyIcon(CurrencyType::Coin));
    _reviveResponse = Make<NetResponseHandler<ReviveCallbackMessage>>(CmdId::ReviveMessage);
    // No point is taken here: ReviveModule does that when the level reports the revive.
    _reviveResponse->OnSuccessEvent += [] { Revives().Revive(); };
    _reviveResponse->OnErrorEvent += {this, &Self::OnReviveRefused};
    ShowWaysToEarn(false);
}

void NewProcessPanel::OnLevelPlay() {
    UiEvents().AddEventListener(LevelNewBestEvent::NewBestEvent, {this, &Self::OnNewBest});
    UiEvents().AddEventListener(LevelUpEvent::Hide, {this, &Self::OnLevelUpHide});
    // Removing the handler first keeps it subscribed once, even if a level starts again without a
    // quit in between.
    RequireModule<GameRequestModule>().OnShareCallback -= {this, &Self::OnShareReply};
    RequireModule<GameRequestModule>().OnShareCallback += {this, &Self::OnShareReply};
}

// Undoes the subscriptions of OnLevelPlay, so results and share replies reach this card only
// between play and quit.
void NewProcessPanel::OnLevelQuit() {
    UiEvents().RemoveListener(LevelNewBestEvent::NewBestEvent, {this, &Self::OnNewBest});
    UiEvents().RemoveListener(LevelUpEvent::Hide, {this, &Self::OnLevelUpHide});
    RequireModule<GameRequestModule>().OnShareCallback -= {this, &Self::OnShareReply};
    // The pause menu can quit from above this screen.
    if (Owner()->IsActiveSelf() || _isAsideForPause) Hide();
}

void NewProcessPanel::OnLevelPause() {
    if (!Owner()->IsActiveSelf()) return;
    // Set only for a card that was showing, so that OnLevelResume does not bring up one that was
    // closed before the pause.
    _isAsideForPause = true;
    Owner()->SetActive(false);
}

void NewProcessPanel::OnLevelResume() {
    // Reads and clears the flag in one step, so a second resume does nothing.
    if (std::exchange(_isAsideForPause, false)) Owner()->SetActive(true);
}

void NewProcessPanel::OnHide() {
    // Without this, a later resume would bring back a card that has been closed for good.
    _isAsideForPause = false;
    _delaClose->Stop();
}

void NewProcessPanel::OnKeyClose() {
    // Past a checkpoint the card has a back button; otherwise it ends by starting the level again.
    if (BackBtn->Owner()->IsActiveSelf()) return OnBack();
    // Without a checkpoint this replays at once instead of waiting out the two seconds; Hide stops
    // the timer, so the level is not replayed a second time.
    OnAgain();
}

// All figures are stored before Open, because Refresh reads them from the fields, possibly much
// later when a level up comes first.
void NewProcessPanel::OnNewBest(const CoreEvent& event) {
    const NewBestData& data = dynamic_cast<const LevelNewBestEvent&>(event).Data;
    const auto reply = data.Message.As<AdventureLevelCallbackMessage>();
    // Gold counts only for an internal level whose message is an adventure reply. Otherwise it is
    // 0, and ShowGrant hides the row.
    _addGold = data.Type == LevelType::Internal && reply ? reply->coin : 0;
    _oldProcess = data.OldProgress;
    _newProcess = data.CurrentProcess;
    _isRevive = Revives().GetTriggeredCheckPointCount() > 0;
    if (!data.IsLevelUp) Open();
}

// Picks up the opening that OnNewBest left out. Other kinds of level up are ignored.
void NewProcessPanel::OnLevelUpHide(const CoreEvent& event) {
    if (dynamic_cast<const LevelUpEvent&>(event).Data.Type == LevelUpType::NewProcess) Open();
}

void NewProcessPanel::OnShareReply(Ptr<GetShareCallbackMessage> reply) {
    const auto shares =
        DataConfigManager::GetInstance()->GetConfigData<ShareConfigData>(ConfigDataName::ShareData);
    // A missing reply gives a null share and ends in the same early return as an unknown id.
    const Ptr<ShareData> share = reply ? shares->GetShareData(reply->id) : nullptr;
    if (!share || share->ShareRewardType1 != kRevivePointReward) return;
    // The reply's number replaces the balance; it is not added to it.
    Revives().SetRevivePoint(reply->point);
    // Rebuilds an open card, so points just earned turn the restart offer into a revive offer with
    // a fresh countdown.
    if (Owner()->IsActiveSelf()) Refresh();
}

void NewProcessPanel::Open() {
    if (!_isRevive) _delaClose->Start();
    // Show has to come before OnLevelPause, which ignores an inactive card and would then leave
    // nothing for OnLevelResume to bring back.
    Show();
    // A death that pauses the level opens the pause menu first; the card waits for it to close.
    if (Levels().IsLevelPaused()) OnLevelPause();
}

void NewProcessPanel::Refresh() {
    ShowGrant(*coinText, '+', _addGold);
    processText->SetText(fmt::format("{}%", _newProcess));
    ShowTitle();
    ShowReviveOffer();
}

// Exactly one of the three titles is active. The missing distance is told only for an old best
// from 1 to 99, so a run of 40 after a best of 100 gets TitleGo3, as does a run that equals the
// best.
void NewProcessPanel::ShowTitle() {
    const bool isBest = _newProcess > _oldProcess;
    const bool isShort = _newProcess < _oldProcess && _oldProcess >= 1 && _oldProcess <= 99;
    TitleGo1->SetActive(isBest);
    TitleGo2->SetActive(isShort);
    TitleGo3->SetActive(!isBest && !isShort);
    // Turns the gap in percent into level units, rounded down: length 250, best 60 and run 45 give
    // 250 * 15 * 0.01 = 37.5, shown as 37.
    const int missing =
        engine::FloorToInt(static_cast<float>(LevelLength() * (_oldProcess - _newProcess)) * 0.01f);
    ShowTerm(*TitleText2, "还有  {0}  米创造新纪录",
             Localization::ValuesOf({"0", Localization::Number(missing)}));
}

// There are three cases. Without a checkpoint no button is shown; with one and a point left,
// revive and back appear and the countdown runs; with one but no points, restart, back and the
// ways to earn appear.
void NewProcessPanel::ShowReviveOffer() {
    const bool canRevive = _isRevive && Revives().GetCanRevive();
    // Ends the countdown of an earlier refresh, which would otherwise move the ring alongside the
    // new one and end the offer too soon.
    StopAllTasks();
    _isAgain = !canRevive;
    ReviveText->SetText(Localization::Number(Revives().GetRevivePoint()));
    ReviveBtnText->SetText("1");
    BackBtn->Owner()->SetActive(_isRevive);
    ReviveBtn->Owner()->SetActive(canRevive);
    AgainBtn->Owner()->SetActive(_isRevive && !canRevive);
    ShowWaysToEarn(_isRevive && !canRevive);
    if (const Ptr<ReviveCheckPoint> point = Revives().GetLastTriggeredPoint()) {
        // The checkpoint's place as a share of the level: x 50 in a length of 200 gives 25.
        const int percent =
            engine::ToInt(point->GetWorldPosition().x / static_cast<float>(LevelLength()) * 100);
        ShowTerm(*ReviveTitleText, "从上一个复活点（{0}%）复活吗？",
                 Localization::ValuesOf({"0", std::to_string(percent)}));
    }
    if (canRevive) StartTask(CountDown());
}

void NewProcessPanel::ShowWaysToEarn(bool isShown) {
    pc->SetActive(isShown);
    mobile->SetActive(isShown);
    if (const Ptr<AdCofigItem> advert = DataConfigManager::GetInstance()->GetAdsCofigData()->GetData(1))
        mobileAdsReviveCount->SetText(AmountText(advert->count));
}

// Takes about ten seconds: 100 steps of 0.1 s, with the ring going from 0.99 down to 0.
// StopAllTasks cancels it without reaching EndCountdown.
Task NewProcessPanel::CountDown() {
    ReviveImage1->SetFillAmount(1);
    for (int percent = 99; percent >= 0; --percent) {
        ReviveImage2->SetFillAmount(static_cast<float>(percent) / 100);
        co_await engine::Seconds(0.1f);
    }
    EndCountdown();
}

// Adds the restart button but leaves the revive button, so a revive is still possible afterwards.
// Callers outside the countdown stop its task first, or its next step would fill the ring again.
void NewProcessPanel::EndCountdown() {
    _isAgain = true;
    ReviveImage2->SetFillAmount(0);
    AgainBtn->Owner()->SetActive(true);
}

void NewProcessPanel::OnBack() {
    // During the countdown the first press only ends it; the next one quits the level.
    if (!_isAgain) {
        StopAllTasks();
        return EndCountdown();
    }
    Hide();
    PlayUISound(UIAudioEvent::CLICK);
    Levels().ResumeLevel(true);
    Levels().QuitLevel();
}

void NewProcessPanel::OnRevive() {
    if (!Revives().GetCanRevive()) {
        Alert::Show(Localization::Translate("复活次数已用完，可通过分享获得！"));
        return;
    }
    // The card closes before the server answers. The runner is revived only on success, and
    // OnReviveRefused reopens the card otherwise.
    Hide();
    const auto message = Make<GetReviveMessage>();
    message->point = 1;
    NetManager::GetInstance()->SendCmdRequest(message);
}

void NewProcessPanel::OnReviveRefused(int code, const std::string& error) {
    // The refusal may say how many points are left, which the offer then shows.
    if (const Ptr<ReviveCallbackMessage> left = _reviveResponse->refusalMessage)
        Revives().SetRevivePoint(left->point);
    // Chosen after the balance was updated above, so a refusal that reports 0 points gives the
    // message that the revives are used up.
    Alert::Show(Revives().GetCanRevive() ? NetError::GetTranslateErrorMessage(code, error)
                                         : Localization::Translate("复活次数已用完，可通过分享获得！"));
    // The runner is still dead: back to the offer, where giving up and starting again still work.
    if (!Levels().IsLevelStarted) return;
    Show();
    // With points left, showing the card has started a new countdown. It is ended at once, so that
    // restarting and quitting are available without another wait.
    if (Revives().GetCanRevive()) {
        StopAllTasks();
        EndCountdown();
    }
}

void NewProcessPanel::OnAgain() {
    Hide();
    Levels().ReplayLevel();
}

} // namespace Script
