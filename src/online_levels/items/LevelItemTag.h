#pragma once

#include "net/messages/LevelMessages.h"
#include "net/protocol/NetResponseHandler.h"
#include "online_levels/items/RemoteLevelListItemBase.h"

namespace Script {

/// Lets the player put tags on an online level, and take them off.
class LevelItemTag : public engine::Component {
public:
    Ref<engine::Button> CloseBtn, MyTagAddBtn, TipsBtn, TipsBgBtn;
    Ref<SceneObject> TipsObj;
    /// Says that the player has tagged the level with nothing yet.
    Ref<SceneObject> MyTagEmpty;
    Ref<engine::InputField> InputField;
    /// The patterns of three rows: popular tags, the level's tags, and the player's own among those.
    Ref<LevelTagItem> RecommendTagItem, SeverTagItem, MyTagItem;

    static void Describe(engine::Type<LevelItemTag>& type);
    void Show(Ref<RemoteLevelListItemBase> itemInfo);
    void Hide() { Owner()->SetActive(false); }
    void OnClose();

protected:
    void OnCreated() override;
    /// Its rows follow the language while it is shown: the house's own tags are named in it.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class Message>
    void Send(const NullableString& tag) const;
    void OnHotTags(Ptr<RemoteLevelTagCallbackMessage> reply);
    void OnLevelTags(Ptr<OperateTagCallbackMessage> reply);
    void FillServerRow(Ptr<OperateTagCallbackMessage> reply);
    void ShowRows();
    void ShowPopularRow();
    void ShowServerRow();
    void FillOwnRow();
    void AddHotTagItem(std::string text);
    void RemoveHotTagItem(std::string text);

    Copies<LevelTagItem> _popular, _server, _own;
    List<std::string> TagTextList;
    /// The popular tags as the server last listed them.
    std::string _popularTags;
    Ref<RemoteLevelListItemBase> m_ItemInfo;
    Ptr<RemoteLevelInfo> m_Info;
};

} // namespace Script
