#pragma once

#include "online_levels/items/LevelItem.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class ScrollView;
class RectTransform;
} // namespace engine

namespace Script {

template <class T>
class NetResponseHandler;
struct DailyStageCompleteCallbackMessage;
struct DailyStageRewardCallbackMessage;
struct DailyStageStartCallbackMessage;
struct GetDailyStageCallbackMessage;
struct GetDailyStageOverCallbackMessage;
struct LevelFailInfo;
struct LevelPassInfo;
enum class AlertCloseType;

/// One level of the day's path: open or locked, passed or not, and the current one with the marker.
class DailyStageItem : public LevelItem {
public:
    Ref<SceneObject> normalGo, lockedGo, avatarGo, finishGo;
    Ref<engine::Button> lockedBtn;
    Ref<engine::Text> hpText;
    Action<Ref<DailyStageItem>> OnClick;

    static void Describe(engine::Type<DailyStageItem>& type);
    /// 0 open, 1 locked.
    void SetState(int state);
    void SetHp(int tries);
    int GetState() const { return _state; }
    /// The scale pulse of the current entry.
    void SetPulse(bool on);

protected:
    void OnCreated() override;

private:
    int hp = 0;
    int _state = 0;
};

/// Plays a granted daily reward step by step: the box, the coins, the item; each applied as its step ends.
class DailyStageRewardView : public engine::Component {
public:
    Ref<SceneObject> openTf, coinTf, clothTf;

    static void Describe(engine::Type<DailyStageRewardView>& type);
    void Show(int coin, int addExp, int cloth, int level);
    void Hide() { Owner()->SetActive(false); }
    void Next();
    bool IsAnimating() const { return anim; }

protected:
    void OnCreated() override;

private:
    void BoxAnimation();
    void CoinAnimation();
    void ItemAnimation();

    int coin = 0, addExp = 0, cloth = 0, state = 0, level = 0;
    bool anim = false;
};

/// The day's chain of online levels, played in order, each attempt costing one of the day's tries, with a
/// reward for passing them all.
class DailyStagePanel : public CommonPanel {
public:
    Ref<DailyStageRewardView> rewardView;
    Ref<engine::Button> closeBtn, closeBtn2;
    Ref<engine::ScrollView> scroller;
    Ref<DailyStageItem> item0, item1;
    Ref<engine::RectTransform> itemRoot;
    Ref<SceneObject> avatar;
    Ref<engine::Text> rewardCoin, hpText;
    List<Ref<engine::Button>> awardBtns;
    Ref<SceneObject> costTf;
    /// Hidden; a copy marks the end of the path.
    Ref<SceneObject> pathEnd;

    static void Describe(engine::Type<DailyStagePanel>& type);

    void OnClickItem(Ref<DailyStageItem> item);
    bool CheckPlay() const { return RemainTimes >= 1 && !showEffect; }
    void RequsetDailyStage();
    void OnClose();
    const List<Ref<DailyStageItem>>& Items() const { return items; }
    int RemainingTries() const { return RemainTimes; }
    int CurrentIndex() const { return start; }

protected:
    void OnInited() override;
    void OnShow() override;
    void OnKeyClose() override { OnClose(); }

private:
    void OnRecvDailyStage(Ptr<GetDailyStageCallbackMessage> msg);
    void OnRecvDailyStageStart(Ptr<DailyStageStartCallbackMessage> msg);
    void OnRecvPassed(const List<std::int64_t>& passed);
    void OnRecvDailyStageReward(Ptr<DailyStageRewardCallbackMessage> msg);
    void OnLevelPlayInitedEvent();
    void OnLevelStartEvent();
    void OnLevelPass(const LevelPassInfo& info);
    void OnLevelFail(const LevelFailInfo& info);
    void OnLevelPlayQuitEvent();
    void OnShareReward(const CoreEvent& event);
    void OnGetTimes(AlertCloseType closeType);
    void ShowRefill();
    /// Out of tries during a run: the run stops under the refill alert.
    void StopForRefill();
    void LeaveLevelEvents();
    void ShowAward(int receive);
    std::string LevelsLeftText() const;
    void ShowLevelsLeft();
    void RaiseProgress();
    /// Where the path stands for the current stage.
    float PathOffset() const;
    void SetPath(float x);
    Task ShowEffect();
    Task ShowMirror();
    void PlayRunner(const std::string& animation) const;
    Task ShowCostEffect();

    Ptr<GetDailyStageCallbackMessage> Day() const;

    List<Ref<DailyStageItem>> items;
    List<std::int64_t> finishStages;
    bool nextStage = false, showCostHp = false, showEffect = false;
    int RemainTimes = 0, lastHp = 0, start = 0;
    Vec3 startPos{};
    Ref<DailyStageItem> curItem;
    Ptr<NetResponseHandler<GetDailyStageCallbackMessage>> dailyStageListResp;
    Ptr<NetResponseHandler<GetDailyStageOverCallbackMessage>> dailyStageOverResp;
    Ptr<NetResponseHandler<DailyStageStartCallbackMessage>> dailyStageStartResp;
    Ptr<NetResponseHandler<DailyStageCompleteCallbackMessage>> dailyStageCompleteResp;
    Ptr<NetResponseHandler<DailyStageRewardCallbackMessage>> rewardResp;
    TaskHandle _effect, _costEffect, _mirror;
    List<Ref<SceneObject>> _costMarkers;
};

} // namespace Script
