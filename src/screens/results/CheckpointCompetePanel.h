#pragma once

#include "levels/play/LevelResults.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace ZemCore {
class PageToggle;
}

namespace Script {

class RemoteLevelListItemBase;
struct PraiseInfo;

/// The screen of a passed level: how the run went, and what the server granted for it.
class CheckpointCompetePanel : public CommonPanel {
public:
    Ref<engine::Text> attemptCountText, editorText, musicText, composerText, goldCoinText;
    List<Ref<engine::Image>> rewardImages;
    Ref<PageToggle> praise;
    Ptr<engine::Sprite> rewardDisable;
    Ref<engine::Button> restartBtn, backBtn, ShareBtn;
    Ref<SceneObject> editorObj, ShareAndPrase;
    Ref<engine::Text> expText, powerText, coinText;

    static void Describe(engine::Type<CheckpointCompetePanel>& type);
    bool OnKeyDown(const std::string& /*key*/) override { return false; }

protected:
    void OnInited() override;
    void OnEvent(const UICoreEvent& event) override;
    void OnShow() override;

private:
    void OnLevelPlay();
    void OnLevelQuit();
    void OnLevelPass(const LevelPassInfo& info);
    void OnProcessComplete(const CoreEvent& event);
    void OnLevelUpHide(const CoreEvent& event);
    void ShowRun();
    void CountPass();
    void ShowPraise();
    void OnPraiseChanged();
    void OnPraised(Ptr<PraiseInfo> info);
    /// Hiding the screen ends it.
    Task PlayFanfare();
    void OnRestart();
    void OnBack();

    Ptr<engine::Sprite> _rewardEnble;
    LevelPassInfo _passInfo;
    /// The online level's entry. Both last until the level is quit, so a second pass can be praised too.
    Ref<RemoteLevelListItemBase> _remoteLevelListItem;
    bool _isShowPraise = false;
};

} // namespace Script
