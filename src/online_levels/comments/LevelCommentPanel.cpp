/*
 * Shows a level's comments page by page and lets the player write, praise, sort and delete them.
 * Show sets the level and reloads; every list request goes out through SendListRequest, and its
 * reply adds rows and decides whether a further page may exist. Scrolling to the bottom asks for
 * that page. Replies to adding and praising change single rows, while deletion removes the rows
 * without waiting for a reply. `info` must be set before any request is sent, since each one
 * carries its id.
 */
#include "online_levels/comments/LevelCommentPanel.h"

#include "account/profile/OtherPlayerPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/NetResponseHandler.h"
#include "online_levels/HouseTexts.h"
#include "online_levels/details/AuthorCard.h"
#include "shell/ui/Alert.h"

namespace Script {
namespace {

using Self = LevelCommentPanel;

constexpr int kPageSize = 10;
constexpr float kRefreshInterval = 0.5f, kEdgeTolerance = 1e-3f;

bool IsSelected(const Ref<LevelCommentItem>& row) { return row->deleteToggle->IsOn(); }

} // namespace

void LevelCommentPanel::Describe(engine::Type<Self>& type) {
    type.Field("levelNameText", &Self::levelNameText)
        .Field("levelIntroText", &Self::levelIntroText)
        .Field("Author", &Self::Author)
        .Field("inputField", &Self::inputField)
        .Field("sendBtn", &Self::sendBtn)
        .Field("deleteBtn", &Self::deleteBtn)
        .Field("praiseSortToggle", &Self::praiseSortToggle)
        .Field("timeSortToggle", &Self::timeSortToggle)
        .Field("scrollRect", &Self::scrollRect)
        .Field("item", &Self::item);
}

void LevelCommentPanel::OnInit() {
    // Builds a handler for one command; the reply type is deduced from the member function passed
    // in. The three commands share one error path.
    const auto handle = [this]<class Reply>(CmdId command, void (Self::*onSuccess)(Ptr<Reply>)) {
        const auto handler = Make<NetResponseHandler<Reply>>(command);
        handler->OnSuccessEvent += {this, onSuccess};
        handler->OnErrorEvent += {this, &Self::OnError};
    };
    handle(CmdId::LevelCommentList, &Self::OnSuccessCommentList);
    handle(CmdId::LevelCommentAdd, &Self::OnSuccessCommentAdd);
    handle(CmdId::LevelCommentPraise, &Self::OnSuccessCommentPraise);

    sendBtn->onClick += {this, &Self::OnSendComment};
    inputField->onSubmit += {this, [this](const std::string&) { OnSendComment(); }};
    deleteBtn->onClick += {this, &Self::OnDelete};
    praiseSortToggle->onValueChanged += {this, [this](bool isOn) {
                                             // Only the toggle that goes on reloads, so that
                                             // switching from one order to the other sends a
                                             // single request.
                                             if (isOn) Reload(kByPraise);
                                         }};
    timeSortToggle->onValueChanged += {this, [this](bool isOn) {
                                           if (isOn) Reload(kByTime);
                                       }};
    scrollRect->onValueChanged += {this, &Self::OnScrollChanged};
}

void LevelCommentPanel::Show(Ptr<RemoteLevelInfo> remoteLevelInfo) {
    // A half-written comment survives reopening the same level but is not carried over to another.
    if (info != remoteLevelInfo) inputField->SetText("");
    info = std::move(remoteLevelInfo);
    Owner()->SetActive(true);
    ShowLevel();
    Author->Show(*info);
    ShowPart(deleteBtn, IsOwnLevel(*info));
    // Silent, because the listener would reload too and the list would be requested twice. The
    // direct call below also works when the toggle was already on.
    praiseSortToggle->SetIsOnSilently(true);
    Reload(kByPraise);
}

void LevelCommentPanel::Hide() { Owner()->SetActive(false); }

// Follows language changes only while enabled; Show sets the texts anew in any case.
void LevelCommentPanel::OnEnabled() { engine::Localization::LanguageChanged() += {this, &Self::ShowLevel}; }

void LevelCommentPanel::OnDisabled() { engine::Localization::LanguageChanged() -= {this, &Self::ShowLevel}; }

void LevelCommentPanel::ShowLevel() {
    if (!info) return;
    levelNameText->SetText(HouseText(info->gameName));
    levelIntroText->SetText(HouseText(info->description));
}

void LevelCommentPanel::Reload(Order order) {
    // The exchange empties the member before the rows are destroyed, so the list never holds a
    // destroyed row.
    for (const auto& row : std::exchange(levelCommentItems, {})) row->Owner()->DestroyNow();
    sort = order;
    currentPage = 0;
    // One page is assumed until a full one arrives; pages are counted from 0.
    maxPage = 1;
    SendListRequest();
}

void LevelCommentPanel::SendListRequest() {
    // Holds back further scroll requests until the list reply clears it.
    isReflesh = true;
    const auto request = Make<LevelCommentListMessage>();
    request->gameId = info->id;
    request->pageNo = currentPage;
    request->pageSize = kPageSize;
    request->sort = sort;
    NetManager::GetInstance()->SendCmdRequest(request);
}

void LevelCommentPanel::OnScrollChanged(Vec2 position) {
    // A position of 0 is the bottom edge. After a full first page `maxPage` is 2, so page 1 may be
    // fetched (0 + 1 < 2); if that one is short, `maxPage` stays 2 and 1 + 1 >= 2 ends the paging.
    // The interval keeps one drag at the edge from asking repeatedly.
    if (position.y > kEdgeTolerance || isReflesh || currentPage + 1 >= maxPage ||
        engine::Time::Now() - lastRefleshTime <= kRefreshInterval)
        return;
    lastRefleshTime = engine::Time::Now();
    ++currentPage;
    SendListRequest();
}

void LevelCommentPanel::OnSuccessCommentList(Ptr<LevelCommentListCallBackMessage> page) {
    isReflesh = false;
    if (!page || page->datas.empty()) return;
    // A full page is taken as a sign of another. When the comments end exactly on a page boundary,
    // one more request brings an empty page, which the check above ends.
    if (page->datas.Count() == page->pageSize) ++maxPage;
    // A new comment pushes one that is already shown onto the next page.
    for (const Ptr<LevelComment>& comment : page->datas)
        if (comment && !FindItem(comment->_id)) CreateItem(comment);
}

// The new row is a copy of `item` under the same parent. It is filled before the praise listener
// is attached, and its delete toggle shows only on the player's own level.
Ref<LevelCommentItem> LevelCommentPanel::CreateItem(const Ptr<LevelComment>& comment) {
    const Ref<LevelCommentItem> row = engine::Instantiate(item, item->Owner()->Parent());
    ShowPart(row, true);
    ShowPart(row->deleteToggle, IsOwnLevel(*info));
    row->SetData(comment);
    // Sent whether the toggle goes on or off; the request does not say which, and the reply brings
    // the resulting count.
    row->praise->onValueChanged += {this, [this, comment](bool) { SendPraiseRequest(comment->_id); }};
    // Copies just the account id, so the listener needs neither the panel nor the record. A click
    // on the player's own name does nothing.
    row->authorBtn->onClick += [id = comment->accId] {
        if (OtherPlayerPanel::IsOther(id)) OtherPlayerPanel::Open(id);
    };
    return levelCommentItems.emplace_back(row);
}

Ref<LevelCommentItem> LevelCommentPanel::FindItem(const std::string& commentId) const {
    for (const Ref<LevelCommentItem>& row : levelCommentItems)
        if (row->GetComment()->_id == commentId) return row;
    return {};
}

void LevelCommentPanel::OnSendComment() {
    if (!engine::NeedsText::IsFilled(inputField->GetText())) return;
    const auto request = Make<LevelCommentAddMessage>();
    request->gameId = info->id;
    request->context = inputField->GetText();
    NetManager::GetInstance()->SendCmdRequest(request);
    // Cleared at once, without waiting for the reply; the comment itself appears only when the
    // reply arrives.
    inputField->SetText("");
}

void LevelCommentPanel::OnSuccessCommentAdd(Ptr<LevelComment> comment) {
    if (!comment) return;
    // The row goes to the top on screen but to the end of `levelCommentItems`, so the order of
    // that list is not the order shown.
    CreateItem(comment)->Owner()->SetSiblingIndex(0);
    scrollRect->SetNormalizedPosition({0, 1});
}

void LevelCommentPanel::SendPraiseRequest(const std::string& commentId) const {
    const auto request = Make<LevelCommentPraiseMessage>();
    request->gameId = info->id;
    request->_id = commentId;
    NetManager::GetInstance()->SendCmdRequest(request);
}

void LevelCommentPanel::OnSuccessCommentPraise(Ptr<LevelCommentPraiseCallbackMessage> reply) {
    if (!reply) return;
    // The row may have been deleted or reloaded away since the request, and the reply is then
    // dropped.
    if (const Ref<LevelCommentItem> row = FindItem(reply->_id))
        row->UpdatePraise(reply->praise, reply->ownPraise);
}

void LevelCommentPanel::OnDelete() {
    // Asks for confirmation only if at least one row is ticked.
    if (std::ranges::any_of(levelCommentItems, IsSelected))
        Alert::ConfirmLoss("确认删除所选评论吗?", {this, &Self::ConfirmDelete});
}

void LevelCommentPanel::ConfirmDelete() {
    List<std::string> ids;
    // Walks a copy, because rows are removed from the member list on the way. The ticks are read
    // now, after the confirmation, and each id is taken before its row is destroyed.
    for (const Ref<LevelCommentItem>& row : List<Ref<LevelCommentItem>>(levelCommentItems)) {
        if (!IsSelected(row)) continue;
        ids.push_back(row->GetComment()->_id);
        levelCommentItems.Remove(row);
        row->Owner()->DestroyNow();
    }
    const auto request = Make<LevelCommentDeleteMessage>();
    request->gameId = info->id;
    // The ids travel as one text, so "a" and "b" are sent as "a,b".
    request->ids = fmt::format("{}", fmt::join(ids, ","));
    NetManager::GetInstance()->SendCmdRequest(request);
}

} // namespace Script
