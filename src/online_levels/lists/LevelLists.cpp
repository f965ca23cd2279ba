/*
 * Supplies the lists of online levels with their pages. Each Refresh sends the request for its
 * kind of list, and the reply comes back through a callback that hands the levels to the shared
 * base class. LevelList and its children share one module callback and tell their pages apart by
 * type, while PushList and OtherPlayerList listen to replies of their own. PushList also gathers
 * levels across replies, since its request carries no page number.
 */
#include "online_levels/lists/LevelLists.h"

#include "net/protocol/NetResponseHandler.h"
#include "shell/game/GameManager.h"
#include "shell/game/GameRequestModule.h"

namespace Script {

void LevelList::OnEnabled() {
    // Listening only while enabled means that a page arriving for a hidden list is not taken up by
    // it.
    RequireModule<GameRequestModule>().OnRemoteLevelCallback += {this, &LevelList::OnRemoteLevelCallback};
}

void LevelList::OnDisabled() {
    // At shutdown the modules may be gone first.
    GameManager* game = GameManager::GetInstance();
    if (auto* requests = game ? game->GetModule<GameRequestModule>() : nullptr)
        requests->OnRemoteLevelCallback -= {this, &LevelList::OnRemoteLevelCallback};
}

void LevelList::Refresh() {
    const auto request = Make<GetRemoteLevel1Message>();
    request->type = std::to_string(m_RemoteLevelType);
    request->sort = _sort;
    request->q = searchText;
    request->pageNo = currentPage;
    RequireModule<GameRequestModule>().GetRemoteLevel(request);
}

void LevelList::OnRemoteLevelCallback(Page data) {
    // Several lists hear the same callback. After a switch from played (2) to liked (7), a late
    // page of type 2 is dropped here.
    if (data && data->type == m_RemoteLevelType) SetList(data);
}

void MineOtherList::Show(int type) {
    // Set before the list is activated, so that any Refresh from then on asks for the new type.
    m_RemoteLevelType = type;
    OnActive(true);
}

void SearchList::Search(int type, const std::string& text) {
    m_RemoteLevelType = type;
    searchText = text;
    OnShow();
}

void PushList::OnCreated() {
    RemoteLevelListBase::OnCreated();
    Make<NetResponseHandler<GetRemotePushLevelCallbackMessage>>(CmdId::RemotePushLevel)->OnSuccessEvent +=
        {this, &PushList::OnRemotePushLevelCallback};
}

void PushList::Refresh() {
    // Page 0 is a fresh start, so the levels gathered so far and the page count are forgotten. On
    // later pages the next reply adds to them.
    if (currentPage == 0) {
        RemoteLevelInfos.clear();
        maxPage = 0;
    }
    NetManager::GetInstance()->SendCmdRequest(Make<GetRemotePushLevelMessage>());
}

void PushList::OnRemotePushLevelCallback(Ptr<GetRemotePushLevelCallbackMessage> reply) {
    // Comes before the checks, so that it also runs for an empty reply or a hidden list.
    Settle();
    if (!reply || !IsActiveAndEnabled()) return;
    const int before = RemoteLevelInfos.Count();
    for (const Ptr<RemoteLevelInfo>& level : reply->datas)
        if (level &&
            std::ranges::none_of(RemoteLevelInfos, [&](const auto& known) { return known->id == level->id; }))
            RemoteLevelInfos.push_back(level);
    // The page count grows only when something new came. With 10 levels known, a reply of 10 with
    // 4 new ones makes 14 and one more page; a reply of known levels only changes neither.
    if (RemoteLevelInfos.Count() > before) ++maxPage;
    // The gathered list holds the earlier levels too, so the items are cleared before all of it is
    // added again.
    Clear();
    AddList(-1, RemoteLevelInfos);
}

void OtherPlayerList::Describe(engine::Type<OtherPlayerList>& type) {
    type.Base<RemoteLevelListBase>()
        .Field("infoItem", &OtherPlayerList::infoItem)
        .Field("emptyState", &OtherPlayerList::emptyState);
}

void OtherPlayerList::OnCreated() {
    RemoteLevelListBase::OnCreated();
    Make<NetResponseHandler<GetRemoteLevelCallbackMessage>>(CmdId::RemoteLevel2)->OnSuccessEvent +=
        {this, [this](Page data) {
             SetList(data);
             // Judged after SetList, when _itemList already reflects the page.
             if (emptyState && IsActiveAndEnabled()) emptyState->SetActive(_itemList.empty());
         }};
}

void OtherPlayerList::Show(std::int64_t accId) {
    AccId = accId;
    // Until the first page arrives, the list is neither full nor known to be empty.
    if (emptyState) emptyState->SetActive(false);
    OnActive(true);
}

void OtherPlayerList::Refresh() {
    const auto request = Make<GetRemoteLevel2Message>();
    request->type = std::to_string(RemoteLevelType::PLAYER);
    request->q = std::to_string(AccId);
    request->accId = AccId;
    request->pageNo = currentPage;
    NetManager::GetInstance()->SendCmdRequest(request);
}

Ref<RemoteLevelListItemBase> OtherPlayerList::CreateItem() {
    // The copy goes under the parent of the pattern, the same object that ItemRoot returns.
    return engine::Instantiate(infoItem, infoItem->Owner()->Parent());
}

void OtherPlayerList::RemoveItemById(const std::string& id) {
    const Ref<RemoteLevelListItemBase> item = FindItem(id);
    if (!item) return;
    _itemList.Remove(item);
    item->Owner()->DestroyNow();
    if (emptyState) emptyState->SetActive(_itemList.empty());
}

void OtherPlayerList::Clear() {
    // The exchange empties _itemList before the first item is destroyed, so the list holds no
    // destroyed items during the loop.
    for (const auto& item : std::exchange(_itemList, {})) item->Owner()->DestroyNow();
}

} // namespace Script
