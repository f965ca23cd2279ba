#pragma once

#include "online_levels/items/RemoteLevelListItemBase.h"

namespace Script {

class AuthorCard;
class HyperlinkText;
class LevelItemTag;
class SystemTagReport;

/// The details tab of an online level.
class LevelDetailInfo : public RemoteLevelListItemBase {
public:
    Ref<AuthorCard> Author;
    Ref<engine::Text> MusicText, IdText, ProcessText, GameNumText, PassNumText, TimeText, CoinText;
    Ref<engine::Image> ProcessSlider;
    std::array<Ref<engine::Image>, 3> StarImages;
    Ref<SceneObject> CoinGo, DifficultyGrid;
    /// The patterns of the legend of difficulties, and of the system tags.
    Ref<Script::LevelDifficultyItem> DifficultyItem;
    Ref<Script::LevelTagItem> systemTagItem;
    Ref<HyperlinkText> DescText;
    /// Stands in for a description that the maker left empty.
    Ref<engine::Text> NoDescText;
    Ref<engine::Button> PraiseBtn, PlayBtn1, ModLevelInfo, shareBtn, ShowMusicMakeBtn, MusicMakeBtn,
        openSystemTagSuggest;
    Ref<LevelItemTag> ItemTag;
    Ref<SystemTagReport> suggestParent;

    Action<> onPlay, onHide, ModeLevelInfoEvent, onShare;

    static void Describe(engine::Type<LevelDetailInfo>& type);
    void Show(Ptr<RemoteLevelInfo> info);
    void Hide();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnLevelInfoChanged() override;
    void UpdateView() override;
    void SetCustomTags() override;
    void OnTagClick(LevelTagType type, std::string text) override;

private:
    void ShowStars();
    void ShowCounts();
    void ShowDescription();
    void ShowSystemTags();
    /// Whether the player has ever started the level.
    bool IsClickPraise() const { return _info->userSchedule >= 0; }
    void OnPlay();
    void OnPraise();
    void OnShowMusicMake();
    void MakeLevelWithMusic();

    Copies<Script::LevelDifficultyItem> _legend;
    Copies<Script::LevelTagItem> systemTags;
};

} // namespace Script
