/*
 * Runs the daily stages: a path of levels with limited tries, a runner that moves along it and a
 * reward at its end. The server's list rebuilds the path, while starts, passes and reward claims
 * go out as messages whose replies update the tries, the progress and the award button. While a
 * level is played the panel is hidden but still listens to the level's events, and it returns when
 * the level is quit. Results of a run are kept as flags, `nextStage` and `showCostHp`, and are
 * played as animations once the next list has arrived.
 */
#include "economy/daily_stage/DailyStagePanel.h"

#include "account/AccountModule.h"
#include "core/ui/UIEventCenter.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/shop/ShopModule.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/anim/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "levels/LevelManager.h"
#include "levels/play/LevelResults.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetResponseHandler.h"
#include "net/resources/ResourceModule.h"
#include "objects/logic/player/Player.h"
#include "screens/StartGamePanel.h"
#include "screens/play/PlayPauseOptionPanel.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ShopGoodsConfigData.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/game/events/OnlineEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

// The width that one stage takes on the path, used to turn a stage's index into a scroll offset.
constexpr float kStep = 290;
// Sent with the request to share and compared again in OnShareReward, so that the reward for
// another kind of share does not refill the tries.
constexpr int kShareForTries = 10;
constexpr float kTriesShownSeconds = 2.5f;
// The values double as indices into awardBtns: button 0 tells how many levels are left, 1 claims
// the reward and 2 says that it has been claimed.
enum Receive { kNotEarned = 0, kEarned = 1, kClaimed = 2 };

// Handlers of the whole run, made by the first panel.
struct DailyHandlers {
    Ptr<NetResponseHandler<GetDailyStageCallbackMessage>> list;
    Ptr<NetResponseHandler<GetDailyStageOverCallbackMessage>> over;
    Ptr<NetResponseHandler<DailyStageStartCallbackMessage>> start;
    Ptr<NetResponseHandler<DailyStageCompleteCallbackMessage>> complete;
    Ptr<NetResponseHandler<DailyStageRewardCallbackMessage>> reward;
};

// Kept with the run and not with the panel; each handler also holds the last message it received,
// which Day reads.
DailyHandlers& Handlers() { return engine::RunState<DailyHandlers>(); }

void Send(Ptr<RequestMessage> message) { NetManager::GetInstance()->SendCmdRequest(std::move(message)); }

} // namespace

void DailyStageItem::Describe(engine::Type<DailyStageItem>& type) {
    type.Base<LevelItem>()
        .Field("normalGo", &DailyStageItem::normalGo)
        .Field("lockedGo", &DailyStageItem::lockedGo)
        .Field("avatarGo", &DailyStageItem::avatarGo)
        .Field("finishGo", &DailyStageItem::finishGo)
        .Field("lockedBtn", &DailyStageItem::lockedBtn)
        .Field("hpText", &DailyStageItem::hpText);
}

void DailyStageItem::OnCreated() {
    LevelItem::OnCreated();
    // The base class may have given the button its own click action; it is cleared so that a click
    // goes to the panel through OnClick alone.
    ItemBtn->onClick.Clear();
    ItemBtn->onClick += {this, [this] {
                             if (OnClick) OnClick(this);
                         }};
    lockedBtn->onClick += {this, [] {
                               PlayUISound(UIAudioEvent::CLICK);
                               Alert::Show(engine::Localization::Translate("请先完成上一关卡"));
                           }};
}

// State 0 is open and any other value is locked. An open entry also gets its avatar shown, so a
// caller that wants the avatar on one entry only must set avatarGo after this call.
void DailyStageItem::SetState(int state) {
    _state = state;
    const bool open = state == 0;
    normalGo->SetActive(open);
    avatarGo->SetActive(open);
    if (LevelDifficultyItem) LevelDifficultyItem->Owner()->SetActive(open && LevelDifficultyItem->IsKnown());
    lockedGo->SetActive(!open);
}

void DailyStageItem::SetHp(int tries) {
    hp = tries;
    if (hpText) hpText->SetText(engine::Localization::Number(hp));
}

// Stops the running pulse and restores the normal size first, so repeated calls neither stack
// tweens nor leave the entry enlarged. Switched on, the entry swings between 1 and 1.06 until the
// next call.
void DailyStageItem::SetPulse(bool on) {
    engine::Tween::KillAll(normalGo.Get());
    normalGo->SetLocalScale(Vec3(1));
    if (on)
        engine::Tween::Scale(normalGo, Vec3(1.06f), 0.6f)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
}

void DailyStageRewardView::Describe(engine::Type<DailyStageRewardView>& type) {
    type.Field("openTf", &DailyStageRewardView::openTf)
        .Field("coinTf", &DailyStageRewardView::coinTf)
        .Field("clothTf", &DailyStageRewardView::clothTf);
}

// A tap moves on to the next step, but not while a tile or the box is still moving.
void DailyStageRewardView::OnCreated() {
    Owner()->GetComponent<engine::Button>()->onClick += {this, [this] {
                                                             if (!anim) Next();
                                                         }};
}

// Resets the view for a new reward and starts its steps: the box shakes, the coins appear, then
// the item, and a last tap closes it. Steps with nothing to show are passed over.
void DailyStageRewardView::Show(int coinCount, int experience, int item, int newLevel) {
    coin = coinCount;
    addExp = experience;
    cloth = item;
    level = newLevel;
    Owner()->SetActive(true);
    // Old tweens are stopped before the parts are reset, or they would go on changing the rotation
    // and scale set below.
    for (const Ref<SceneObject>& part : {openTf, coinTf, clothTf}) engine::Tween::KillAll(part.Get());
    openTf->SetActive(true);
    openTf->SetLocalEuler(Vec3(0));
    for (const Ref<SceneObject>& tile : {coinTf, clothTf}) {
        tile->SetActive(false);
        tile->SetLocalScale(Vec3(0));
    }
    coinTf->Find("Icon")->GetComponent<engine::Image>()->SetSprite(
        ResourceModule::GetCurrencyIcon(CurrencyType::Coin));
    anim = false;
    state = 0;
    Next();
}

void DailyStageRewardView::Next() {
    // The state is raised before the step runs, so a step that has nothing to show can call Next
    // itself and reach the following one. With no coins and no item, the box is followed directly
    // by the closing step.
    switch (state++) {
    case 0: return BoxAnimation();
    case 1: return ItemAnimation();
    default:
        // The new level is applied when the view closes, so that its effects do not cover the
        // reward. It is then set to 0, so a further call does not apply it again.
        if (level > 0) RequireModule<AccountModule>().SetLevel(level);
        level = 0;
        Hide();
    }
}

void DailyStageRewardView::BoxAnimation() {
    anim = true;
    // The 26 swings of 0.08 seconds last about 2.1 seconds. With the yoyo an even number ends
    // where it began, so the box finishes upright.
    engine::Tween::Start(openTf.Get(), 0.08f,
                         [box = openTf](float share) { box->SetLocalEuler(Vec3(0, 0, 15 * share)); })
        ->SetLoops(26, engine::LoopType::Yoyo)
        ->OnComplete({this, [this] {
                          // Cleared before CoinAnimation, which sets it again if there are coins;
                          // without coins the next step starts from a settled state.
                          anim = false;
                          openTf->SetActive(false);
                          CoinAnimation();
                      }});
}

void DailyStageRewardView::CoinAnimation() {
    if (coin == 0) return Next();
    anim = true;
    coinTf->Find("Count")->GetComponent<engine::Text>()->SetText(AmountText(coin));
    coinTf->SetActive(true);
    engine::Tween::Scale(coinTf, Vec3(1), 0.5f)
        ->SetEase(engine::Ease::OutBack)
        ->OnComplete({this, [this] {
                          anim = false;
                          // The coins join the balance when the tile has grown to full size, so
                          // the figure in the currency bar changes after they are seen.
                          RequireModule<CurrencyModule>().AddCurrency(CurrencyType::Coin, coin);
                      }});
}

void DailyStageRewardView::ItemAnimation() {
    if (cloth < 1) return Next();
    const auto goods = DataConfigManager::GetInstance()->GetConfigData<ShopGoodsConfigData>("shop_goods");
    // The item's number range decides which shop table is searched: 510007 is looked up among the
    // roles and 520007 among the clothes. A number outside both ranges finds no row and is treated
    // like an unknown item.
    const Ptr<ShopGoodsConfigItem> row =
        cloth >= 510000 && cloth <= 519999   ? goods->GetShopRoleDataByItemId(cloth)
        : cloth >= 520000 && cloth <= 529999 ? goods->GetShopClothesDataByItemId(cloth)
                                             : nullptr;
    // The item is skipped with a warning, so the player can still finish and close the reward.
    if (!row) {
        engine::Log::Warning("the daily reward names an item that the shop does not sell: {}", cloth);
        return Next();
    }
    anim = true;
    const auto image = clothTf->Find("Image")->GetComponent<engine::Image>();
    image->SetSprite(ResourceModule::CreateUISprite(GameConfigData::GetImageRootPath("shop/" + row->ImgPath),
                                                    image->Rectangle().LocalRect()));
    clothTf->Find("Name")->GetComponent<engine::Text>()->SetText(
        engine::Localization::Translate(row->ItemName));
    clothTf->SetActive(true);
    // The server has put the piece in its bag; the device's copy follows.
    RequireModule<ShopModule>().AddBagItem(cloth);
    const auto settled = [this] { anim = false; };
    engine::Tween::Scale(clothTf, Vec3(1), 0.5f)->SetEase(engine::Ease::OutBack)->OnComplete({this, settled});
}

using Self = DailyStagePanel;

void DailyStagePanel::Describe(engine::Type<DailyStagePanel>& type) {
    type.Base<CommonPanel>()
        .Field("rewardView", &Self::rewardView)
        .Field("closeBtn", &Self::closeBtn)
        .Field("closeBtn2", &Self::closeBtn2)
        .Field("scroller", &Self::scroller)
        .Field("item0", &Self::item0)
        .Field("item1", &Self::item1)
        .Field("itemRoot", &Self::itemRoot)
        .Field("avatar", &Self::avatar)
        .Field("rewardCoin", &Self::rewardCoin)
        .Field("hpText", &Self::hpText)
        .Field("awardBtns", &Self::awardBtns)
        .Field("costTf", &Self::costTf)
        .Field("pathEnd", &Self::pathEnd);
}

// The last daily list received, or null before the first. It is the stored message itself, so a
// change made to it is seen by later callers.
Ptr<GetDailyStageCallbackMessage> DailyStagePanel::Day() const {
    return Handlers().list ? Handlers().list->receiveMessage : nullptr;
}

// Prepares the screen, creates the reply handlers that do not exist yet and asks for the list if
// the player is already logged in.
void DailyStagePanel::OnInited() {
    CommonPanel::OnInited();
    // These are patterns for copies, or parts that show only during an animation.
    for (const Ref<SceneObject>& hidden : {Ref<SceneObject>(item0->Owner()), Ref<SceneObject>(item1->Owner()),
                                           avatar, Ref<SceneObject>(rewardView->Owner()), costTf})
        hidden->SetActive(false);
    // Remembered as the place from which each copy of the cost marker starts in ShowCostEffect.
    startPos = costTf->LocalPosition();
    ShowLevelsLeft();
    awardBtns[0]->onClick += {this, [this] {
                                  PlayUISound(UIAudioEvent::CLICK);
                                  Alert::Show(LevelsLeftText());
                              }};
    awardBtns[1]->onClick += {this, [] {
                                  PlayUISound(UIAudioEvent::CLICK);
                                  Send(Make<DailyStageRewardMessage>());
                              }};
    awardBtns[2]->onClick += {this, [] {
                                  PlayUISound(UIAudioEvent::CLICK);
                                  Alert::ShowWithKey("daily_stage_reward_already");
                              }};
    for (const Ref<engine::Button>& close : {closeBtn, closeBtn2})
        if (close) close->onClick += {this, &Self::OnClose};

    DailyHandlers& handlers = Handlers();
    // Each handler is created and joined together, so a repeated initialisation registers no
    // second handler for the same command.
    if (!handlers.list) {
        handlers.list = Make<NetResponseHandler<GetDailyStageCallbackMessage>>(CmdId::DailyStageList);
        handlers.list->OnSuccessEvent += {this, &Self::OnRecvDailyStage};
    }
    if (!handlers.over) {
        handlers.over = Make<NetResponseHandler<GetDailyStageOverCallbackMessage>>(CmdId::DailyStageOverList);
        handlers.over->OnSuccessEvent += {this, [this](Ptr<GetDailyStageOverCallbackMessage> msg) {
                                              if (msg) OnRecvPassed(msg->passGameLevelId);
                                          }};
    }
    if (!handlers.start) {
        handlers.start = Make<NetResponseHandler<DailyStageStartCallbackMessage>>(CmdId::DailyStageStart);
        handlers.start->OnSuccessEvent += {this, &Self::OnRecvDailyStageStart};
    }
    if (!handlers.complete) {
        handlers.complete =
            Make<NetResponseHandler<DailyStageCompleteCallbackMessage>>(CmdId::DailyStageComplete);
        handlers.complete->OnSuccessEvent += {this, [this](Ptr<DailyStageCompleteCallbackMessage> msg) {
                                                  if (msg) OnRecvPassed(msg->passGameLevelId);
                                              }};
    }
    if (!handlers.reward) {
        handlers.reward = Make<NetResponseHandler<DailyStageRewardCallbackMessage>>(CmdId::DailyStageReward);
        handlers.reward->OnSuccessEvent += {this, &Self::OnRecvDailyStageReward};
    }
    AccountModule& accounts = RequireModule<AccountModule>();
    // The event covers a login still to come and the check below one that has already happened;
    // together they fetch the progress even before the panel is opened.
    accounts.LoginSuccessedEvent += {this, &Self::RequsetDailyStage};
    _eventCenter->AddEventListener(ShareEvent::RewardEvent, {this, &Self::OnShareReward});
    if (accounts.HasLogin) RequsetDailyStage();
}

void DailyStagePanel::RequsetDailyStage() { Send(Make<DailyStageListMessage>()); }

void DailyStagePanel::OnShow() {
    costTf->SetActive(false);
    // A marker whose flight the closing of the screen cut short would stay over the figures for good.
    for (const Ref<SceneObject>& marker : std::exchange(_costMarkers, {}))
        if (marker) marker->Destroy();
    Owner()->SetAsLastSibling();
    rewardView->Hide();
    // ShowMirror runs for over half a second, so an earlier run is stopped before a new one
    // starts.
    _mirror.Stop();
    _mirror = StartTask(ShowMirror());
    LevelManager& levels = *LevelManager::GetInstance();
    // The panel can be shown again with some of these events still joined, after a level for
    // instance. Leaving them all first keeps each handler joined once.
    LeaveLevelEvents();
    levels.LevelPlayInitedEvent += {this, &Self::OnLevelPlayInitedEvent};
    levels.LevelStartEvent += {this, &Self::OnLevelStartEvent};
    levels.LevelAfterReviveEvent += {this, &Self::OnLevelStartEvent};
    levels.LevelPlayQuitEvent += {this, &Self::OnLevelPlayQuitEvent};
    levels.LevelPassEvent += {this, &Self::OnLevelPass};
    levels.LevelFailEvent += {this, &Self::OnLevelFail};
    // The reply rebuilds the path and plays the animations that the last run left pending.
    RequsetDailyStage();
}

// Called when the player closes the panel but not from the hiding that a level causes, because the
// panel must still hear of the level's start, pass, fail and quit.
void DailyStagePanel::LeaveLevelEvents() {
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayInitedEvent -= {this, &Self::OnLevelPlayInitedEvent};
    levels.LevelStartEvent -= {this, &Self::OnLevelStartEvent};
    levels.LevelAfterReviveEvent -= {this, &Self::OnLevelStartEvent};
    levels.LevelPlayQuitEvent -= {this, &Self::OnLevelPlayQuitEvent};
    levels.LevelPassEvent -= {this, &Self::OnLevelPass};
    levels.LevelFailEvent -= {this, &Self::OnLevelFail};
}

void DailyStagePanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    LeaveLevelEvents();
    Hide();
}

// Reports the passed share of the day's levels: 3 of 5 gives 0.6. Before a list has come, or with
// an empty one, it reports 0 and does not divide.
void DailyStagePanel::RaiseProgress() {
    const Ptr<GetDailyStageCallbackMessage> day = Day();
    const int levels = day ? day->datas.Count() : 0;
    _eventCenter->DispatchEvent(DailyStageProgressEvent(
        DailyStageProgressEvent::ProgressEvent,
        levels == 0 ? 0.0f : static_cast<float>(finishStages.Count()) / static_cast<float>(levels)));
}

// Counts from the stored list and the passed ids: with 5 levels and 3 passed, 2 are left. It gives
// 0 while there is no list.
std::string DailyStagePanel::LevelsLeftText() const {
    const int left = Day() ? Day()->datas.Count() - finishStages.Count() : 0;
    return CountText("daily_stage_level_left", "LEVEL", left);
}

void DailyStagePanel::ShowLevelsLeft() {
    awardBtns[0]->Owner()->Find("Label")->GetComponent<engine::Text>()->SetText(LevelsLeftText());
}

// Shows the one button whose index equals the value; a value outside the list hides them all.
void DailyStagePanel::ShowAward(int receive) {
    for (int k = 0; k < awardBtns.Count(); ++k) awardBtns[k]->Owner()->SetActive(k == receive);
}

float DailyStagePanel::PathOffset() const {
    // The stage before the current one stays in sight, and no entry is cut at either edge.
    const float room = (scroller->viewport ? *scroller->viewport : scroller->Rectangle()).Size().x;
    // The furthest whole step to scroll. Ten stages of 290 in a view of 1200 leave 1700 hidden, or
    // 5.9 steps, rounded up to 6. Stage 4 then gives 3 steps and an offset of -870, stage 9 is
    // held at 6 steps and -1740, and stage 0 gives 0. A path shorter than the view does not
    // scroll.
    const int hidden = engine::CeilToInt((static_cast<float>(items.Count()) * kStep - room) / kStep);
    return static_cast<float>(std::clamp(start - 1, 0, std::max(hidden, 0))) * -kStep;
}

// Leaves the scroller enabled whatever it was before; ShowEffect relies on this to give scrolling
// back at its end.
void DailyStagePanel::SetPath(float x) {
    scroller->SetEnabled(false);
    itemRoot->SetAnchoredPosition(Vec2(x, itemRoot->AnchoredPosition().y));
    scroller->SetEnabled(true);
}

// Rebuilds the whole path from the server's list. The old entries go first, then `start` is found,
// the entries are made around it, and last the offset is set and the pending animations begin.
void DailyStagePanel::OnRecvDailyStage(Ptr<GetDailyStageCallbackMessage> msg) {
    if (!msg) return;
    finishStages = msg->passGameLevelId;
    RaiseProgress();
    // Destroyed at once and not at the end of the frame, so the old entries do not share the path
    // with the new ones. The filler is found by its name for the same reason.
    for (const Ref<DailyStageItem>& entry : items) entry->Owner()->DestroyNow();
    items.clear();
    if (const Ref<SceneObject> filler = itemRoot->Owner()->Find("Empty")) filler->DestroyNow();
    ShowAward(msg->receive);
    ShowLevelsLeft();

    RemainTimes = msg->GetRemainTimes();
    rewardCoin->SetText(engine::Localization::Number(msg->money));
    // With no coins to win, the whole coin display is hidden, not just the figure.
    rewardCoin->Owner()->Parent()->SetActive(msg->money > 0);
    hpText->SetText(engine::Localization::Number(RemainTimes));

    const int levels = msg->datas.Count();
    int lastPassed = -1;
    // Finds the furthest passed stage, so a gap among the earlier ones does not hold the path
    // back.
    for (int k = 0; k < levels; ++k)
        if (msg->datas[k] && finishStages.Contains(msg->datas[k]->id)) lastPassed = k;
    // The current stage is the one after the last passed. With stages 0 to 2 of 5 passed, `start`
    // is 3; if stage 2 was passed just now, it stays 2 and ShowEffect walks the runner on to 3.
    // When all are passed it stays on the last one, and for an empty list it is 0.
    start = std::clamp(lastPassed + (nextStage ? 0 : 1), 0, std::max(levels - 1, 0));

    for (int k = 0; k < levels; ++k) {
        const Ptr<RemoteLevelInfo>& level = msg->datas[k];
        if (!level) continue;
        const bool passed = finishStages.Contains(level->id);
        // The two patterns take turns along the path, item0 at even places and item1 at odd ones.
        const Ref<DailyStageItem> entry = engine::Instantiate(k % 2 == 1 ? item1 : item0, itemRoot->Owner());
        level->status = 0;
        entry->Owner()->SetName(std::to_string(level->id));
        entry->SetData(level);
        entry->SetHp(RemainTimes);
        // Stages after the current one are locked unless already passed. After a fresh pass the
        // next stage is therefore still locked here, and ShowEffect opens it when the runner sets
        // off.
        entry->SetState(k > start && !passed ? 1 : 0);
        entry->finishGo->SetActive(passed);
        // Must follow SetState, which shows the avatar on every open entry; this leaves it on the
        // current one alone.
        entry->avatarGo->SetActive(k == start && entry->GetState() == 0);
        entry->Owner()->SetActive(true);
        entry->OnClick = {this, &Self::OnClickItem};
        entry->SetPulse(k == start && !passed);
        items.push_back(entry);
    }
    const Ref<SceneObject> filler = SceneObject::Create("Empty", itemRoot->Owner());
    engine::RectTransform::Of(*filler)->SetSize(Vec2(654, 630));
    // The room after the last stage, which lets it come to the middle, shows where the path leads.
    if (pathEnd) engine::Instantiate(pathEnd, filler)->SetActive(true);
    // Comes after the loop, because PathOffset counts the entries.
    SetPath(PathOffset());

    // Each flag is cleared as it is read, so a later list does not replay the animation. This
    // cannot be done earlier, since `start` above depends on `nextStage`.
    if (std::exchange(nextStage, false)) _effect.Stop(), _effect = StartTask(ShowEffect());
    if (std::exchange(showCostHp, false)) _costEffect.Stop(), _costEffect = StartTask(ShowCostEffect());
}

void DailyStagePanel::OnClickItem(Ref<DailyStageItem> item) {
    // Clicks are ignored while the runner is on its way, because `start` and the entries' states
    // change during that time.
    if (showEffect) return;
    PlayUISound(UIAudioEvent::CLICK);
    // Remembers the tries held before the run; ShowCostEffect compares them with what is left
    // afterwards.
    lastHp = std::max(RemainTimes, 0);
    curItem = item;
    if (RemainTimes < 1) return ShowRefill();
    // The level's info screen gets a check to call before play. It holds a reference to the panel
    // and answers no if the panel is gone.
    _eventCenter->DispatchEvent(LevelInfoEvent(
        item.Get(), [self = Ref<DailyStagePanel>(this)] { return self && self->CheckPlay(); }));
}

void DailyStagePanel::ShowRefill() {
    if (const Ref<Alert> alert =
            Alert::ShowWithKey("daily_stage_refill", AlertShowType::Return, {}, {this, &Self::OnGetTimes}))
        alert->SetReturnButton("common_share");
}

// Closes the refill alert both over the path and over a running level. A level is ended whichever
// button was used, and it is resumed first because StopForRefill paused it. Only then does Cancel
// part from the other answers, which go on to the share.
void DailyStagePanel::OnGetTimes(AlertCloseType closeType) {
    LevelManager& levels = *LevelManager::GetInstance();
    if (levels.CurrentTrick) {
        levels.ResumeLevel();
        levels.QuitLevel();
    }
    if (closeType == AlertCloseType::Cancel) return;
    engine::Log::Info("获取尝试次数！！！");
    _eventCenter->DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {kShareForTries}, ""));
    // The task that sets up the runner is restarted only while the panel is on screen; otherwise
    // OnShow does it later.
    if (Owner()->IsActiveInHierarchy()) _mirror.Stop(), _mirror = StartTask(ShowMirror());
}

void DailyStagePanel::PlayRunner(const std::string& animation) const {
    // The mirror may have no player yet, in which case nothing is played.
    if (const Ptr<Player>& player = RequireModule<DrassingMirror>().player) player->PlayAnimation(animation);
}

// The player's own dressed runner stands beside the path.
Task DailyStagePanel::ShowMirror() {
    co_await engine::NextFrame();
    DrassingMirror& mirror = RequireModule<DrassingMirror>();
    mirror.OpenMirror();
    mirror.ResetRotation();
    PlayRunner("Idle");
    co_await engine::Seconds(0.5f);
    mirror.InitPostion();
    mirror.ResetRotation();
    PlayRunner("Idle");
}

void DailyStagePanel::OnShareReward(const CoreEvent& event) {
    const auto* share = event.As<ShareEvent>();
    if (!share || share->Data.Type != kShareForTries || !Day()) return;
    // The tries are set to the day's tryTime, not added to what remains: with a tryTime of 5, a
    // player at 0 goes to 5 and one at 2 also goes to 5.
    RemainTimes = Day()->tryTime;
    hpText->SetText(engine::Localization::Number(RemainTimes));
    const CountedTerm left = Counted("daily_stage_tries_back", "COUNT", RemainTimes);
    PromptText::ShowWithKey(left.term, PromptTextPosition::Center, PromptText::kDuration, left.values);
}

// The level is ready, so the menu and this panel make way. Only this handler is left; the others
// must still follow the run.
void DailyStagePanel::OnLevelPlayInitedEvent() {
    LevelManager::GetInstance()->LevelPlayInitedEvent -= {this, &Self::OnLevelPlayInitedEvent};
    if (const Ref<StartGamePanel> menu = _panelController->GetPanel<StartGamePanel>()) menu->Hide();
    Hide();
}

// Serves both a start and a revive, so each of them asks the server for a try. The count is
// lowered by the reply, not here.
void DailyStagePanel::OnLevelStartEvent() {
    if (RemainTimes > 0) return Send(Make<DailyStageStartMessage>());
    StopForRefill();
}

void DailyStagePanel::StopForRefill() {
    LevelManager& levels = *LevelManager::GetInstance();
    // The run is over from here, so a further start or revive must not raise a second alert.
    // OnShow joins both events again.
    levels.LevelStartEvent -= {this, &Self::OnLevelStartEvent};
    levels.LevelAfterReviveEvent -= {this, &Self::OnLevelStartEvent};
    // Closing the alert ends the run, whichever way: it stands alone over the level, with no pause menu
    // beneath it.
    if (const Ref<PlayPauseOptionPanel> pause = _panelController->GetPanel<PlayPauseOptionPanel>())
        pause->Hide();
    ShowRefill();
    levels.PauseLevel(false);
}

// Takes over the server's count of tries. A negative time is shown as 0, and then neither the
// prompt nor the cost animation follows, since no try was taken.
void DailyStagePanel::OnRecvDailyStageStart(Ptr<DailyStageStartCallbackMessage> msg) {
    if (!msg) return;
    RemainTimes = std::max(msg->time, 0);
    hpText->SetText(engine::Localization::Number(RemainTimes));
    if (msg->time >= 0) showCostHp = true;
    // The run has just taken a try: say what is left, as the screen of the path would.
    if (msg->time >= 0 && LevelManager::GetInstance()->IsLevelStarted) {
        const CountedTerm left = Counted("daily_stage_tries_in_run", "COUNT", RemainTimes);
        PromptText::ShowWithKey(left.term, PromptTextPosition::Up, kTriesShownSeconds, left.values);
    }
}

// With tries left the failure is none of this panel's business; with none, a revive or restart
// could not be paid for, so the refill is offered at once.
void DailyStagePanel::OnLevelFail(const LevelFailInfo& /*info*/) {
    if (RemainTimes > 0) return;
    StopForRefill();
}

void DailyStagePanel::OnLevelPass(const LevelPassInfo& info) {
    // Daily stages are played as remote levels, so a pass of another type is not reported.
    if (info.PlayLevelType != LevelType::Remote) return;
    // Left before the message is sent, so one visit to a level reports one completion. The next
    // OnShow joins it again.
    LevelManager::GetInstance()->LevelPassEvent -= {this, &Self::OnLevelPass};
    if (!curItem || !curItem->GetData()) return;
    // Read when the next list arrives: it keeps the runner on the passed stage so that ShowEffect
    // can walk it forward.
    nextStage = true;
    const auto message = Make<DailyStageCompleteMessage>();
    message->gameLevelId = curItem->GetData()->id;
    Send(message);
}

// Shared by the list of passed stages and the reply to a completion. It updates the progress and
// the count of levels left; the entries are not touched until the next full list.
void DailyStagePanel::OnRecvPassed(const List<std::int64_t>& passed) {
    finishStages = passed;
    RaiseProgress();
    ShowLevelsLeft();
}

// The menu is shown first and this panel second, because OnShow then moves the panel to the end of
// its siblings.
void DailyStagePanel::OnLevelPlayQuitEvent() {
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &Self::OnLevelPlayQuitEvent};
    _panelController->ShowPanel<StartGamePanel>();
    Show();
}

void DailyStagePanel::OnRecvDailyStageReward(Ptr<DailyStageRewardCallbackMessage> msg) {
    if (!msg) return;
    // Status 1 is a successful claim, 2 means that it was claimed before, and any other value is a
    // failure.
    if (msg->status == 2) return void(Alert::ShowWithKey("daily_stage_reward_already"));
    if (msg->status != 1) return void(Alert::ShowWithKey("daily_stage_reward_fail"));
    const Ptr<GetDailyStageCallbackMessage> day = Day();
    rewardView->Show(msg->coin, msg->addExp, day ? day->propId : 0, msg->level);
    // The experience is set at once, while the new level goes to the reward view, which applies it
    // on closing.
    RequireModule<AccountModule>().SetExp(msg->exp);
    ShowAward(kClaimed);
    // The stored list is changed as well, so it agrees with the button until the server sends a
    // new one.
    if (day) day->receive = kClaimed;
}

// Walks the runner from the stage just passed to the next one and opens that stage. Clicks and
// scrolling stay blocked until the walk has ended.
Task DailyStagePanel::ShowEffect() {
    showEffect = true;
    scroller->SetEnabled(false);
    co_await engine::Seconds(0.6f);
    // After the last stage there is nowhere to go, so the blocks are lifted and the runner stands
    // idle.
    if (start + 1 >= items.Count()) {
        PlayRunner("Idle");
        showEffect = false;
        scroller->SetEnabled(true);
        co_return;
    }
    const Ref<DailyStageItem> old = items[start], next = items[start + 1];
    PlayRunner("Running");
    old->SetPulse(false);
    next->SetPulse(false);
    old->avatarGo->SetActive(false);
    // A separate avatar makes the journey. It starts where the old entry's avatar stood, and the
    // entries' own avatars are hidden meanwhile so that the runner is not seen twice.
    avatar->SetActive(true);
    avatar->SetPosition(old->avatarGo->Position());
    next->SetState(0);
    // SetState has just shown this avatar, so it is hidden again until the walk is over.
    next->avatarGo->SetActive(false);
    // Raised before PathOffset is asked below, so the path slides to the new stage. From stage 2
    // to 3, with enough path hidden, it goes from -290 to -580.
    ++start;
    // Only the height of the avatar is animated; the sideways movement is that of the path, which
    // takes the same 0.8 seconds.
    engine::Tween::Move(avatar,
                        Vec3(avatar->Position().x, next->avatarGo->Position().y, avatar->Position().z), 0.8f);
    co_await engine::UiTween::Move(itemRoot, engine::Axis::X, PathOffset(), 0.8f)->Finished();
    next->SetState(0);
    next->avatarGo->SetActive(true);
    // A next stage that was passed earlier gets no pulse, as when the path is built.
    next->SetPulse(next->GetData() && !finishStages.Contains(next->GetData()->id));
    old->avatarGo->SetActive(false);
    // Sets the final offset and switches the scroller back on.
    SetPath(PathOffset());
    avatar->SetActive(false);
    showEffect = false;
}

Task DailyStagePanel::ShowCostEffect() {
    co_await engine::Seconds(0.6f);
    // Clicked with 5 tries and back with 3, the player sees 2 markers fly off. If tries were
    // refilled meanwhile the difference can be zero or negative, and no marker appears.
    const int count = lastHp - RemainTimes;
    for (int k = 0; k < count; ++k) {
        const Ref<SceneObject> marker = engine::Instantiate(costTf, costTf->Parent());
        // Listed so that OnShow can remove the markers whose flight was cut short.
        _costMarkers.push_back(marker);
        marker->SetLocalPosition(startPos);
        marker->SetActive(true);
        const auto group = marker->GetComponent<engine::CanvasGroup>();
        if (group) group->SetAlpha(1);
        // The marker destroys itself when its flight of half a second ends. The next one starts
        // after 0.3 seconds, so two can be in the air together.
        engine::UiTween::Move(engine::RectTransform::Of(*marker), engine::Axis::Y, -100, 0.5f)
            ->OnComplete({marker.Get(), [marker] { marker->Destroy(); }});
        if (group) engine::UiTween::Fade(group, 0.4f, 0.5f);
        co_await engine::Seconds(0.3f);
    }
}

} // namespace Script
