#pragma once

#include "online_levels/items/IRemoteLevelListItem.h"
#include "online_levels/items/LevelDifficultyItem.h"
#include "online_levels/items/LevelTagItem.h"

namespace engine {
class Sprite;
}

namespace Script {

class Downloader;

/// Draws what every view of an online level has: name, thumbnail, praise, difficulty and tags.
class RemoteLevelListItemBase : public engine::Component, public IRemoteLevelListItem {
public:
    Ref<engine::Text> LevelName, PraiseNum;
    Ref<engine::Image> Thumb;
    /// Not praised by the player, and praised.
    Ref<engine::Image> PraiseIcon1, PraiseIcon2;
    Ref<Script::LevelDifficultyItem> LevelDifficultyItem;
    /// The pattern of the tags, in `TagGrid`.
    Ref<Script::LevelTagItem> LevelTagItem;
    Ref<SceneObject> TagGrid;
    /// The `RemoteLevelType` of the list that shows it.
    int LevelItemType = -1;

    static void Describe(engine::Type<RemoteLevelListItemBase>& type);
    /// The name of a level's thumbnail in the image cache.
    static std::string ThumbFileName(const RemoteLevelInfo& info);

    /// Shows the level, or hides the item if the level has been withdrawn.
    void SetData(Ptr<RemoteLevelInfo> info);
    const Ptr<RemoteLevelInfo>& GetData() const { return _info; }
    Ptr<RemoteLevelInfo> GetRemoteLevelInfo() const override { return _info; }
    std::string GetId() const { return _info ? std::to_string(_info->id) : ""; }
    void Refresh() override { UpdateView(); }
    void ForceUpdateView() { UpdateView(); }
    void UpdateThumbImage();

protected:
    static constexpr int kFullPoint = 99;

    /// Draws the item again if the language has changed since it was drawn, and whenever it changes while
    /// the item is shown.
    void OnEnabled() override;
    void OnDisabled() override;
    /// A transfer or a change of the level may end after the item has gone, and must not reach it then.
    void OnDestroyed() override;

    virtual void OnLevelInfoChanged() { UpdateThumbImage(); }
    virtual void UpdateView();
    virtual void SetCustomTags();
    virtual void OnTagClick(LevelTagType /*type*/, std::string /*text*/) {}
    /// Shows the tag if it fits the row and, being a player's, has points enough.
    void AddLevelTagItem(LevelTagType type, const std::string& text, int point = kFullPoint);

    Ptr<RemoteLevelInfo> _info;
    /// Kept free beside the tags.
    float m_CustomMinWidth = 0;

private:
    void SetTags();
    void FollowLanguage();
    void LeaveTransfer();
    void OnThumbDownloaded(Ptr<Downloader> downloader);
    void OnThumbError(const std::string& /*error*/) { LeaveTransfer(); }
    /// What a level's cover shows until it is read, and for one that the game does not take.
    static Ptr<engine::Sprite> Placeholder();
    void ShowThumb(const std::string& path);

    Ptr<Downloader> _downloader;
    TaskHandle _showingThumb;
    Copies<Script::LevelTagItem> _tags;
    float m_TagItemMinWidth = 0, m_TagItemMaxWidth = 0;
    /// That of the texts drawn.
    std::string _language;
};

} // namespace Script
