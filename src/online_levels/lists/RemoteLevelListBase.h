#pragma once

#include "net/messages/LevelMessages.h"
#include "online_levels/items/RemoteLevelListItemBase.h"

namespace ZemCore {
class MyScrollRect;
}

namespace Script {

/// A scrolling list of online levels. It loads the next page at its bottom, and the first again when it is
/// pulled down at its top.
class RemoteLevelListBase : public engine::Component {
public:
    using Page = Ptr<GetRemoteLevelCallbackMessage>;

    Ref<MyScrollRect> scrollRect;
    /// Whether the two indicators should show.
    Event<bool> loading, refresh;

    static void Describe(engine::Type<RemoteLevelListBase>& type);
    /// For a tab.
    void OnActive(bool isOn);
    /// Starts from the first page.
    void OnShow();
    void OnHide() { Owner()->SetActive(false); }
    /// A hidden list drops the page.
    void SetList(Page data);
    virtual void RemoveItemById(const std::string& id);
    /// One of the levels that it shows was refused by the game as it opened, and has left the list.
    void NoteRefused();

protected:
    void OnCreated() override;
    /// Asks for `currentPage`.
    virtual void Refresh() = 0;
    virtual void UpRefresh();
    virtual Ref<RemoteLevelListItemBase> CreateItem();
    virtual void Clear();
    virtual int CountPooledItems() const;
    /// Where the items stand: the scroll view's content, unless that holds more than the list.
    virtual Ref<SceneObject> ItemRoot() const;

    void AddList(int type, const List<Ptr<RemoteLevelInfo>>& levels);
    /// Ends a wait for the server.
    void Settle();
    /// Null if the list does not show that level.
    Ref<RemoteLevelListItemBase> FindItem(const std::string& id) const;

    List<Ref<RemoteLevelListItemBase>> _itemList;
    int currentPage = 0, maxPage = 0;

private:
    void OnBeginDrag();
    void OnEndDrag();
    void OnScrollValueChange(Vec2 position);
    void DownRefresh();
    /// An empty list that the game has emptied itself says so, and not that the server found nothing.
    void SayWhyEmpty();

    int visableCount = 0;
    bool IsReflash = false;
    float lastRefleshTime = -1;
    /// Levels of the pages shown so far that the game refuses to open.
    int _refused = 0;
    /// The words of the empty list while those of the refusal stand in their place.
    std::string _emptyTerm;
};

} // namespace Script
