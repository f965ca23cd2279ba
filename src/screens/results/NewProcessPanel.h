#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ZemCore {
class TimerDelay;
}

namespace Script {

struct GetShareCallbackMessage;
struct ReviveCallbackMessage;
template <class T>
class NetResponseHandler;

/// The screen after a death: how far the run got and, past a checkpoint, the offer of a revive. Without a
/// checkpoint the level starts again by itself.
class NewProcessPanel : public CommonPanel {
public:
    Ref<engine::Text> ReviveText;
    /// For a new best, for the distance that is missing to it, and for neither.
    Ref<SceneObject> TitleGo1, TitleGo2, TitleGo3;
    Ref<engine::Text> TitleText2, processText, coinText;
    Ref<engine::Image> coinImage;
    Ref<engine::Button> BackBtn, ReviveBtn, AgainBtn;
    Ref<engine::Text> ReviveTitleText, ReviveBtnText;
    /// The countdown's track and its ring.
    Ref<engine::Image> ReviveImage1, ReviveImage2;
    /// The ways to earn revive points.
    Ref<SceneObject> pc, mobile;
    Ref<engine::Button> pcShare, mobileShare, mobileAds;
    Ref<engine::Text> mobileAdsReviveCount;

    static void Describe(engine::Type<NewProcessPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override { Refresh(); }
    void OnHide() override;
    /// Back does what the card's own buttons do, and never leaves the level without a runner.
    void OnKeyClose() override;

private:
    void OnLevelPlay();
    void OnLevelQuit();
    /// The pause menu takes the screen alone: this card steps aside while it is open, and comes back after.
    void OnLevelPause();
    void OnLevelResume();
    void OnNewBest(const CoreEvent& event);
    void OnLevelUpHide(const CoreEvent& event);
    void OnShareReply(Ptr<GetShareCallbackMessage> reply);
    void Open();
    void Refresh();
    void ShowTitle();
    void ShowReviveOffer();
    void ShowWaysToEarn(bool isShown);
    Task CountDown();
    void EndCountdown();
    void OnBack();
    void OnRevive();
    void OnReviveRefused(int code, const std::string& error);
    void OnAgain();

    int _addGold = 0;
    /// The best before this run, and this run, in percent.
    int _oldProcess = 0, _newProcess = 0;
    Ptr<TimerDelay> _delaClose;
    Ptr<NetResponseHandler<ReviveCallbackMessage>> _reviveResponse;
    /// The run has reached a checkpoint.
    bool _isRevive = false;
    bool _isAsideForPause = false;
    /// No countdown is running, so going back quits.
    bool _isAgain = false;
};

} // namespace Script
