#pragma once

#include "online_levels/items/RemoteLevelType.h"
#include "online_levels/lists/RemoteLevelListBase.h"

namespace Script {

// The lists differ only in what they ask for, and in how the answer reaches them.

/// Takes the pages of its own type while it is shown.
class LevelList : public RemoteLevelListBase {
protected:
    explicit LevelList(int type, int sort = 0) : m_RemoteLevelType(type), _sort(sort) {}
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh() override;
    virtual void OnRemoteLevelCallback(Page data);

    int m_RemoteLevelType;
    std::string searchText;

private:
    const int _sort;
};

class LatedList : public LevelList {
public:
    LatedList() : LevelList(RemoteLevelType::LATEST_LIST) {}
};

class RecommList : public LevelList {
public:
    RecommList() : LevelList(RemoteLevelType::LATEST_LIST, 1) {}
};

class FocusList : public LevelList {
public:
    FocusList() : LevelList(RemoteLevelType::FOCUS) {}
};

class UploadedList : public LevelList {
public:
    UploadedList() : LevelList(RemoteLevelType::UPLOAD) {}
};

/// Serves two tabs: the levels that the player has played, and those liked.
class MineOtherList : public LevelList {
public:
    MineOtherList() : LevelList(RemoteLevelType::PLAYED) {}
    void Show(int type);
};

class SearchList : public LevelList {
public:
    SearchList() : LevelList(RemoteLevelType::LATEST_LIST) {}
    void Search(int type, const std::string& text);

protected:
    void OnRemoteLevelCallback(Page data) override { SetList(data); }
};

/// The server picks levels anew for every request; each is listed once.
class PushList : public RemoteLevelListBase {
public:
    void OnPush(bool isOn) { OnActive(isOn); }

protected:
    void OnCreated() override;
    void Refresh() override;

private:
    void OnRemotePushLevelCallback(Ptr<GetRemotePushLevelCallbackMessage> reply);

    List<Ptr<RemoteLevelInfo>> RemoteLevelInfos;
};

/// The levels on a player's profile. Its items are its own, not the browser's.
class OtherPlayerList : public RemoteLevelListBase {
public:
    Ref<RemoteLevelListItemBase> infoItem;
    /// Shown while the player has no level to list; the page that scrolls holds more than the list.
    Ref<SceneObject> emptyState;

    static void Describe(engine::Type<OtherPlayerList>& type);
    void Show(std::int64_t accId);
    void RemoveItemById(const std::string& id) override;

protected:
    void OnCreated() override;
    void Refresh() override;
    void UpRefresh() override {}
    Ref<RemoteLevelListItemBase> CreateItem() override;
    void Clear() override;
    int CountPooledItems() const override { return 0; }
    Ref<SceneObject> ItemRoot() const override { return infoItem->Owner()->Parent(); }

private:
    std::int64_t AccId = 0;
};

} // namespace Script
