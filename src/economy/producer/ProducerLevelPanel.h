#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

namespace Script {

namespace Net {
struct RoleData;
}

class CurrencyView;
class EditorPanelController;
struct ProducerLevelConfigItem;
struct ProducerLevelDataCallbackMessage;

/// The producer's level as this device last saw it, per account; 1 when there is none.
int StoredProducerLevel();
/// "ProducerLevel" and the others, followed by the account's id.
std::string ProducerKey(std::string_view prefix);
/// A share written as a percentage: (1 - rate) rounded to 2 decimals, as a double, "80%".
std::string FeeShareText(float rate);
/// A rate written as a percentage, as a float, "12.5%".
std::string RateText(float rate);
/// The rank's name in the player's language, in its colour: "<color=#ec8d00>青铜</color>"; empty for a rank
/// outside 0 to 10.
std::string BuilderRankLabel(int rank);
/// After fresh figures of the player's own: the report of what was gained since the last one, while the
/// player wants it and there is something new, or else the level-up screen once per new level.
void ReportProducerProgress(const Ptr<ProducerLevelDataCallbackMessage>& reply,
                            EditorPanelController& panels);

/// The creator's figures; refetched each time it shows.
class BasicInfoView : public engine::Component {
public:
    Ref<engine::Text> WorldRankNum, TotalPlayNum, PlayerTotalLikeNum, LevelTotalLikeNum, TotalFollowNum,
        UploadLevelAllowNum, SellResObtainDiamondRateNum, BuilderRankNum, ADSeparateRateNum,
        VerifyPriorityNum;
    Ref<engine::RectTransform> ExpBar;
    Ref<engine::Text> ExpNum, LevelNum;
    Ref<SceneObject> Yes, No, BuilderRankNo;
    Ref<engine::Text> WorldRankText, TotalPlayText, TotalPlayerLike, TotalLevelLike, TotalFollowed, ExpText,
        UploadLevelAllowText, SellResObtainDiamondRateText, SellResObtainGoldRateText, BuilderRankText,
        ADSeparateRateText, VerifyPriorityText;
    Ref<SceneObject> TipsObj;
    Ref<engine::Button> SignedBtn, TipsBgBtn;
    Ref<engine::Text> TipsText;

    static void Describe(engine::Type<BasicInfoView>& type);
    void OnSHow();
    void OnHide() { Owner()->SetActive(false); }
    void ProcessMessage(Ptr<ProducerLevelDataCallbackMessage> reply);

private:
    void Setup();

    bool _setUp = false;
};

class ADView : public engine::Component {
public:
    Ref<SceneObject> TipsObj;
    Ref<engine::Button> TipsBtn, TipsBgBtn;

    static void Describe(engine::Type<ADView>& type);
    void OnSHow();
    void OnHide() { Owner()->SetActive(false); }

private:
    bool _setUp = false;
};

/// Every level's perks side by side, scrolled to the player's own, with the signed producer's set before it.
class RewardPreviewView : public engine::Component {
public:
    Ref<engine::RectTransform> middleTrans, topTrans, leftTrans;
    Ref<SceneObject> MiddleItem, TopItem, LeftItem, SignItem;
    Ref<SceneObject> MiddleRoot;
    Ref<SceneObject> TipsObj;
    Ref<engine::Button> SignedBtn, TipsBgBtn;
    Ref<engine::Text> TipsText, TipsTitleText;
    Ref<SceneObject> TipsBaseTrans;
    /// Each turns a page of levels, and can be pressed while more of the table lies beyond that edge.
    Ref<engine::Button> MoreLeft, MoreRight;

    static void Describe(engine::Type<RewardPreviewView>& type);
    void OnSHow();
    void OnHide() { Owner()->SetActive(false); }

protected:
    void OnLateFrame() override;

private:
    void Build();
    Ref<SceneObject> AddCell(const ProducerLevelConfigItem& row, int perk);
    /// Scrolls the grid by as many whole columns as it shows, towards the end for a positive direction.
    void TurnPage(int direction);
    /// How far the grid has been scrolled, and how much of it shows, in units.
    float Shifted() const;
    float Shown() const;

    bool _built = false;
    int dataNum = 0;
};

/// Four tabs: the figures, the perk table, advertising and the currency exchange.
class ProducerLevelPanel : public CommonPanel {
public:
    Ref<engine::Toggle> BasicInfoTog, RewardPreviewTog, ADTog, CurrencyTog;
    Ref<RewardPreviewView> RPView;
    Ref<BasicInfoView> BIView;
    Ref<ADView> AdView;
    Ref<CurrencyView> CuView;
    Ref<engine::Button> CloseBtn;
    Ref<engine::Text> BaisicText, RewardsText, MyLevelText;
    Ref<engine::Image> ProducerHeadIcon1, ProducerHeadIcon2, ProducerHeadIcon3;

    static void Describe(engine::Type<ProducerLevelPanel>& type);
    void Show(Ptr<Net::RoleData> role, std::int64_t account);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void OnClose();

    Ptr<Net::RoleData> roleData;
    std::int64_t accId = 0;
};

/// What a producer gained since the last visit: likes, plays and sales.
class ProducerExpUpPanel : public CommonPanel {
public:
    Ref<engine::Button> OKBtn, TipsBtn, TipsBgBtn, CheckBtn;
    Ref<SceneObject> CheckImgObj, TipsObj;
    Ref<engine::Text> LevelVotingNumText, PlayedText, AssetStoreExpText, ChangeValueExpNum;

    static void Describe(engine::Type<ProducerExpUpPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    void Show(Ptr<ProducerLevelDataCallbackMessage> message, int changeNum, int levelVotingNum,
              int playedNum);

protected:
    void OnInited() override;

private:
    void OnCheck();
    void OnOk();

    Ptr<ProducerLevelDataCallbackMessage> mes;
};

/// The perks that changed from the level before to the new one.
class ProducerLevelUpPanel : public CommonPanel {
public:
    Ref<engine::Button> OkBtn;
    Ref<engine::Text> SellResObtainDiamondRateText, SellResObtainGoldRateText, UploadLevelAllowText,
        BuilderRankText, ADSeparateRateText, VerifyPriorityText;
    Ref<SceneObject> LastYes, LastNo, CurYes, CurNo;
    Ref<engine::Text> LevelText, RewardText;
    Ref<SceneObject> UploadLevelAllow, SellResObtainDiamondRate, SellResObtainGoldRate, BuilderRank,
        ADSeparateRate, VerifyPriority;
    Ref<engine::Text> UploadLevelAllowName, SellResObtainDiamondRateName, SellResObtainGoldRateName,
        BuilderRankName, ADSeparateRateName, VerifyPriorityName;

    static void Describe(engine::Type<ProducerLevelUpPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    static std::string GetBuilderRankNameByLevel(int rank);
    static std::string GetBuilderRankRGBByLevel(int rank);

protected:
    void OnInited() override;
    void OnShow() override { Fill(); }

private:
    /// At every showing, so that a second level-up shows its own level.
    void Fill();
};

} // namespace Script
