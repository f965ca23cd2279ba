#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Localize;
class Text;
} // namespace engine

namespace Script {

class UText;
struct GetShareCallbackMessage;
struct ShareData;

/// The social platforms that the panel offers, by the position of their item.
struct ShareName {
    static constexpr auto WeiXin = "WeiXin", WeiXinCircle = "WeiXinCircle", QQ = "QQ", QQZone = "QQZone",
                          WeiXinFavorite = "WeiXinFavorite", Weibo = "Weibo";
    static constexpr std::array kOffered{WeiXin, WeiXinCircle, QQ, QQZone};
};

/// One platform of the share panel. A tap shares the game's picture, or that picture with the caption on it.
class ShareItem : public engine::Component {
public:
    Ref<engine::Button> ItemBtn;
    Ref<engine::Image> IconImage;
    Ref<engine::Text> TitleText, NumText;
    int Index = 0;
    Ptr<Script::ShareData> ShareData;
    /// How often the player has shared that row today.
    int CurShareNum = 0;
    std::string extraInfo;

    static void Describe(engine::Type<ShareItem>& type);
    void Show(Ptr<Script::ShareData> shareData, bool showNum, std::string caption);
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnItemClick();
    void Share();
    void OnShare(const std::string& platform, int stCode, const std::string& errorMsg);
    void OnShareCallback(Ptr<GetShareCallbackMessage> reply);
    /// Today's shares of the record against its daily number.
    void ShowCount();

    /// A count that the panel's title shows instead is left out here.
    bool _showsCount = true;
};

/// Offers the platforms for one occasion, with what a share brings and how many are left today.
class SharePanel : public CommonPanel {
public:
    Ref<engine::Button> CloseBtn;
    /// Says where the shared pictures go, and opens the folder.
    Ref<UText> HintText;
    Ref<engine::Button> OpenFolderBtn;
    Ref<engine::Text> TitleText, RewardText1;
    Ref<SceneObject> ReminderGo;
    /// Stands in for the reminder once today's shares have brought all that they can.
    Ref<SceneObject> SpentGo;
    Ref<engine::Image> RewardIcon202Image1, RewardIcon401Image1, RewardIcon202Image2, RewardIcon401Image2;
    List<Ref<ShareItem>> ShareItems;

    static void Describe(engine::Type<SharePanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void OnShowShare(const CoreEvent& event);
    void OnHideShare(const CoreEvent& /*event*/) { Hide(); }
    void ShowReward(const Script::ShareData& chosen);
    /// The title with today's count, when the panel offers one record with a daily number.
    void ShowTitle();
    void OnShared(const CoreEvent& /*event*/);

    Ptr<Script::ShareData> _chosen;
    int _rows = 0;
};

/// What a share has brought.
class ShareRewardPanel : public CommonPanel {
public:
    Ref<engine::Button> CloseBtn;
    Ref<engine::Image> Icon202, Icon401;
    Ref<engine::Text> Num;
    /// Icon and number together; for a share that brings nothing, the thanks say what became of the picture.
    Ref<SceneObject> RewardGo, ThanksText;
    Ref<engine::Localize> Title;

    static void Describe(engine::Type<ShareRewardPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void OnShareReward(const CoreEvent& event);
    void OnClose();
};

} // namespace Script
