#pragma once

#include "online_levels/Widgets.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

class IRemoteLevelListItem;
class LevelInfo;
struct RemoteLevelInfo;
class RemoteLevelListBase;
class RemoteLevelListItemBase;
class MinePanel;
class SearchRemoteLevel;
struct LevelPassInfo;
struct RemoteLevelUserData;

/// The library of online levels. It owns the items that all its lists share, and starts the chosen level.
class RemoteLevelList : public CommonPanel {
public:
    static constexpr int MAX = 20;

    Ref<engine::Button> ReturnBtn;
    /// One for each of the six views that follow.
    std::array<Ref<engine::Toggle>, 6> toggles;
    Ref<RemoteLevelListBase> PushListPanel, RecommListPanel, FocusListPanel, LatedListPanel;
    Ref<Script::MinePanel> MinePanel;
    Ref<SearchRemoteLevel> SearchPanel;
    Ref<SceneObject> loadingObj, reflashObj, poolsParent, Menu;
    Ref<RemoteLevelListItemBase> infoItem;

    static void Describe(engine::Type<RemoteLevelList>& type);
    static RemoteLevelList& Get();
    /// Dispatches for an item, which has no event centre of its own.
    void Raise(const CoreEvent& event) const { _eventCenter->DispatchEvent(event); }

    /// Once `MAX` items are out, this takes back the oldest.
    Ref<RemoteLevelListItemBase> CreateItem();
    void RemoveItem(Ref<RemoteLevelListItemBase> item);
    /// Takes the level out of every list that shows it.
    void Withdraw(const std::string& id);
    void ClearAll();
    int GetVisableCount() const;

protected:
    void OnInited() override;
    void OnShow() override;
    void OnKeyClose() override { OnReturn(); }
    virtual void ShowEffect();

private:
    void OnShowPanel(const CoreEvent& event);
    void OnReturn();
    void OnDeleteRemoteLevel(const CoreEvent& event);
    void OnDeleteLocalRemoteLevel(const CoreEvent& event);

    void ListenForPlay();
    void PlayRemoteLevel(const CoreEvent& event, bool isDaily);
    void OnDownloadComplete(const CoreEvent& event);
    /// Reads the downloaded level's record, if there is one.
    bool Adopt(const CoreEvent& playEvent);
    void PlayRemote();
    void OnPlayAnswer(bool allowed, int errorCode);
    void OnLevelPass(const LevelPassInfo& info);
    void OnQuitLevel();
    /// Tells the server of a count that beats the stored one.
    void StoreRewards(int RemoteLevelUserData::* stored, int collected) const;

    /// Those in use stand in the order of their age, from `currentIndex` round to it.
    List<Ref<RemoteLevelListItemBase>> itemPools;
    int currentIndex = 0;
    bool isFirst = true;

    Link<IRemoteLevelListItem> _currentItem;
    /// The record of the level being played; its row may be reused or gone by the time the level ends.
    Ptr<RemoteLevelInfo> _playedRemoteLevel;
    Ptr<LevelInfo> _playedLevelInfo;
    bool isDailyLevel = false;
};

} // namespace Script
