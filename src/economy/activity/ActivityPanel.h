#pragma once

#include "shell/game/events/EconomyEvents.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Script {

template <class T>
class NetResponseHandler;
struct ActivityListMessage;
struct LoginActivityDataCallbackMessage;
struct LoginActivityReceiveCallbackMessage;
struct LoginRewardData;
struct MysticalActivityDataCallbackMessage;
struct MysticalActivityReceiveCallbackMessage;

/// One day of the login run.
class LoginItem : public engine::Component {
public:
    enum class PickType { PT_NotPick, PT_Pick, PT_HavePick };

    Ref<engine::Text> Title, Name;
    Ref<engine::Image> Icon;
    /// The claimed marker, and the claim button.
    Ref<engine::Button> Button1, Button2;
    Ptr<LoginRewardData> data;

    static void Describe(engine::Type<LoginItem>& type);
    /// Joins the buttons; once per entry.
    void Setup();
    void SetData(Ptr<LoginRewardData> row);
    void SetPickType(PickType type);
    PickType GetPickType() const { return m_PickType; }
    /// The answer of a confirmation box: OK claims.
    void SendGetMessage(int closeType);

private:
    void OnButton2();

    PickType m_PickType = PickType::PT_NotPick;
};

/// A reward a day for logging in, whose next day the server opens.
class LoginRewardPanel : public engine::Component {
public:
    Ref<LoginItem> m_Item;
    Ref<SceneObject> m_Grid;
    Event<bool> OnRedPoint;

    static void Describe(engine::Type<LoginRewardPanel>& type);
    void Setup();
    void Show();
    void Hide() { Owner()->SetActive(false); }
    /// The entry of a day, from 0; null if it is not shown.
    Ref<LoginItem> Day(int index) const;

protected:
    void OnDestroyed() override;

private:
    void OnLoginActivityDataCallback(Ptr<LoginActivityDataCallbackMessage> reply);
    void OnLoginActivityReceiveCallback(Ptr<LoginActivityReceiveCallbackMessage> reply);
    void Refresh();

    Map<int, Ref<LoginItem>> m_LoginItemDic;
    Ptr<NetResponseHandler<LoginActivityDataCallbackMessage>> m_LoginActivityDataResponse;
    Ptr<NetResponseHandler<LoginActivityReceiveCallbackMessage>> m_LoginActivityReceiveResponse;
    Ptr<LoginActivityDataCallbackMessage> m_LoginActivityMessage;
};

/// One reward behind a countdown that the server keeps.
class MysticalRewardPanel : public engine::Component {
public:
    Ref<engine::Button> ReceiveBtn, HaveReceiveBtn;
    Ref<engine::Text> Time;
    Event<bool> OnRedPoint;

    static void Describe(engine::Type<MysticalRewardPanel>& type);
    void Setup();
    void Show();
    void Hide() { Owner()->SetActive(false); }
    void SendGetMessage(int closeType);
    bool IsReceive() const { return _isReceive; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnReceive();
    void OnMysticalActivityDataCallback(Ptr<MysticalActivityDataCallbackMessage> reply);
    void OnMysticalActivityReceiveCallback(Ptr<MysticalActivityReceiveCallbackMessage> reply);
    void StartCountdown(int seconds);
    void InvokeTimeOut();

    bool _isReceive = false;
    int Second = 0;
    /// A countdown runs on the view.
    bool IsInvokeTime = false;
    Ptr<NetResponseHandler<MysticalActivityDataCallbackMessage>> m_MysticalActivityDataResponse;
    Ptr<NetResponseHandler<MysticalActivityReceiveCallbackMessage>> m_MysticalActivityReceiveResponse;
};

/// The activity tab of the announcements: a tab per activity, each with a red point while its reward waits.
class ActivityPanel : public engine::Component {
public:
    /// The mystical tab, then the login tab; each has a child "newIcon".
    List<Ref<engine::Toggle>> MenuItems;
    Ref<MysticalRewardPanel> m_MysticalReward;
    Ref<LoginRewardPanel> m_LoginReward;
    Ref<engine::Toggle> LoginActivity, MysticalActivity;
    Event<bool> OnRedPoint;

    static void Describe(engine::Type<ActivityPanel>& type);
    /// Joins the views, the list reply and the login; once, before the page first shows.
    void Setup();
    void Show();
    void Hide() { Owner()->SetActive(false); }
    bool GetAtiveNewState() const { return activityHaveNew; }

protected:
    void OnDestroyed() override;

private:
    void InitMenu();
    void OnLogin();
    void OnActivityListDataCallback(Ptr<ActivityListMessage> reply);
    void OnMysticalReward(bool on);
    void OnLoginReward(bool on);
    void OnMysticalRedPoint(bool on) { SetRedPoint(ActivityType::Mystical, on), RefreshRedPoint(); }
    void OnLoginRedPoint(bool on) { SetRedPoint(ActivityType::Login, on), RefreshRedPoint(); }
    void SetRedPoint(ActivityType type, bool value);
    void RefreshRedPoint();

    Map<ActivityType, bool> m_RedPointDic;
    Ptr<NetResponseHandler<ActivityListMessage>> m_ActivityListDataResponse;
    bool activityHaveNew = false;
    bool _menuInited = false;
};

/// A line of the reward pop-up.
class ActivityRewardItem : public engine::Component {
public:
    Ref<engine::Image> Icon;
    Ref<engine::Text> Name, Num;

    static void Describe(engine::Type<ActivityRewardItem>& type);
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }
};

/// Lists what an activity's claim brought and adds its coins, diamonds and revive points on the device.
class ActivityRewardPanel : public CommonPanel {
public:
    Ref<engine::Button> ConfirmBtn;
    Ref<ActivityRewardItem> Item;
    Ref<SceneObject> Grid, EffectTrans;

    static void Describe(engine::Type<ActivityRewardPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnInited() override;
    void OnFrame() override;

private:
    void OnActivityReward(const CoreEvent& event);
    void AddRewardData(int type, int num);
    void OnConfirm();

    Map<int, Ref<ActivityRewardItem>> m_ActivityRewardItemDic;
};

} // namespace Script
