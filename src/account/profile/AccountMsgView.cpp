/*
 * Loads one account's message board, lists its entries and sends or deletes messages on it.
 * Getting, sending and deleting share one success callback, so a successful answer to any of them
 * rebuilds the whole list from the page it carries. Requests go out through Send, which registers
 * the response handlers when they are not yet in place, and RemoveListener drops them so that
 * another board view can take over the same commands. The ids in _delMsgList belong to the entries
 * on screen and are forgotten whenever those are rebuilt.
 */
#include "account/profile/AccountMsgView.h"

#include "account/AccountModule.h"
#include "account/profile/OtherPlayerPanel.h"
#include "engine/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

/// Only the first page is ever asked for.
constexpr int kPageNo = 0, kPageSize = 100;
constexpr std::array kCommands{CmdId::GetBoardMessage, CmdId::SendBoardMessage, CmdId::DelBoardMessage};

// The board value is a template argument, so each toggle gets a plain function that needs no view.
// Turning a toggle off is ignored, and choosing the value that already stands plays the sound but
// sets nothing.
template <int Board>
void OnBoardChosen(bool on) {
    if (!on) return;
    PlayUISound(UIAudioEvent::CLICK);
    AccountModule& account = RequireModule<AccountModule>();
    if (account.GetBoard() != Board) account.SetPlayerBoard(Board);
}

} // namespace

void AccountMsgView::Describe(engine::Type<AccountMsgView>& type) {
    type.Field("cellRoot", &AccountMsgView::cellRoot)
        .Field("itemGo", &AccountMsgView::itemGo)
        .Field("delBtn", &AccountMsgView::delBtn)
        .Field("input", &AccountMsgView::input)
        .Field("sendBtn", &AccountMsgView::sendBtn)
        .Field("allowToggle", &AccountMsgView::allowToggle)
        .Field("notAllowToggle", &AccountMsgView::notAllowToggle);
}

void AccountMsgView::OnInited() {
    itemGo->SetActive(false);
    sendBtn->onClick += {this, &AccountMsgView::OnSend};
    // OnSend passes on the field's text without filtering it again, so this handler is what puts
    // asterisks into a message before it leaves.
    input->onValueChanged += {this, [this](const std::string& text) {
                                  input->SetText(RestrictWordFilterModule::Filter(text, "*"));
                              }};
    if (delBtn) delBtn->onClick += {this, &AccountMsgView::DelMessage};
    if (allowToggle) allowToggle->onValueChanged += &OnBoardChosen<1>;
    if (notAllowToggle) notAllowToggle->onValueChanged += &OnBoardChosen<0>;
}

void AccountMsgView::Show(std::int64_t accId) {
    AccountId = accId;
    Show();
}

void AccountMsgView::OnShow() {
    // Handlers are removed by command id alone, so another view may have dropped them without
    // _listening knowing. Resetting here makes the Send within UpdatePlayer register them anew.
    RemoveListener();
    UpdatePlayer(AccountId);
}

bool AccountMsgView::IsOwnBoard() const { return AccountId == RequireModule<AccountModule>().GetIndex(); }

void AccountMsgView::UpdatePlayer(std::int64_t accId) {
    AccountId = accId;
    const int board = RequireModule<AccountModule>().GetBoard();
    // Set silently, because this only mirrors the stored setting: a normal change would run
    // OnBoardChosen and play a click.
    if (IsOwnBoard() && allowToggle) allowToggle->SetIsOnSilently(board == 1);
    if (IsOwnBoard() && notAllowToggle) notAllowToggle->SetIsOnSilently(board == 0);
    CleanMsg();
    Send(Make<GetBoardMessage>(AccountId, kPageNo, kPageSize));
}

void AccountMsgView::AllowWriting(bool allowed) {
    input->SetInteractable(allowed);
    // A closed board says so where a message would be written, and offers nothing to send.
    sendBtn->Owner()->SetActive(allowed);
    // The placeholder and its Localize component may both be absent, in which case only the field
    // and the button change.
    if (const Ref<engine::Localize> hint =
            input->placeholder ? input->placeholder->Owner()->GetComponent<engine::Localize>() : nullptr)
        hint->SetTerm(allowed ? "board_placeholder" : "board_closed_to_visitors");
}

void AccountMsgView::Send(Ptr<RequestMessage> command) {
    // The exchange sets the flag and yields its old value, so a run of requests registers once
    // until RemoveListener clears it. Registration comes before the request, so that no answer
    // finds its handler absent.
    if (!std::exchange(_listening, true))
        for (const CmdId id : kCommands)
            Make<NetResponseHandler<BoardCallbackMessage>>(id)->OnSuccessEvent +=
                {this, &AccountMsgView::OnGetMsgSuccess};
    NetManager::GetInstance()->SendCmdRequest(std::move(command));
}

void AccountMsgView::RemoveListener() {
    // A view that is not listening must leave the handlers alone, since under the same command ids
    // they may be those of another board.
    if (std::exchange(_listening, false))
        for (const CmdId id : kCommands) NetManager::GetInstance()->RemoveHandler(id);
}

void AccountMsgView::CleanMsg() {
    // The pattern may lie under the same root as its copies and has to survive, or AddEntry would
    // have nothing left to copy.
    for (const Ref<SceneObject>& entry : cellRoot->Children())
        if (entry != itemGo) entry->DestroyNow();
    // The ticks vanish with their entries, so the ids go too and the delete button starts
    // disabled.
    _delMsgList.clear();
    if (delBtn) delBtn->SetInteractable(false);
}

void AccountMsgView::OnGetMsgSuccess(Ptr<BoardCallbackMessage> page) {
    CleanMsg();
    // An answer without a page leaves the board empty.
    if (page)
        for (const Ptr<BoardMessageData>& message : page->datas) AddEntry(*message);
}

void AccountMsgView::AddEntry(const BoardMessageData& message) {
    const Ref<SceneObject> entry = engine::Instantiate(itemGo, cellRoot);
    entry->SetActive(true);
    const auto write = [&](const char* part, const std::string& text) {
        entry->FindDeep(part)->GetComponent<engine::Text>()->SetText(text);
    };
    // A writer without a nickname is shown by id: account 1203 appears as 【1203】.
    write("Name",
          "【" + (message.nickName.empty() ? std::to_string(message.accId) : std::string(message.nickName)) +
              "】");
    write("Time", message.dttm);
    write("Text", message.context);
    // The writer's id is captured by value, because the message is only borrowed from the page
    // while the list is built.
    entry->FindDeep("Name")->GetComponent<engine::Button>()->onClick +=
        {this, [this, writer = message.accId] {
             PlayUISound(UIAudioEvent::CLICK);
             if (!OtherPlayerPanel::IsOther(writer)) return;
             // The other player's panel has a board view of its own that uses the same commands,
             // so this one lets go before that panel opens.
             RemoveListener();
             OtherPlayerPanel::Open(writer);
         }};
    if (const Ref<SceneObject> tick = entry->FindDeep("DelToggle")) {
        tick->SetActive(IsOwnBoard());
        tick->GetComponent<engine::Toggle>()->onValueChanged +=
            {this, [this, id = message.idx](bool on) { OnTicked(id, on); }};
    }
}

void AccountMsgView::OnTicked(std::int64_t id, bool on) {
    // Removing first keeps an id from being listed twice. With 5 and 7 ticked, a repeated tick of
    // 7 still leaves 5 and 7, and unticking it leaves 5.
    _delMsgList.Remove(id);
    if (on) _delMsgList.push_back(id);
    if (delBtn) delBtn->SetInteractable(!_delMsgList.empty());
}

void AccountMsgView::OnSend() {
    const std::string text = input->GetText();
    if (!engine::NeedsText::IsFilled(text)) return;
    PlayUISound(UIAudioEvent::CLICK);
    // The text was copied above, so the field can be emptied before the request is built. The
    // request names a page as well, and its answer redraws the list.
    input->SetText("");
    Send(Make<SendBoardMessage>(AccountId, text, kPageNo, kPageSize));
}

void AccountMsgView::DelMessage() {
    PlayUISound(UIAudioEvent::CLICK);
    if (_delMsgList.empty()) return void(Alert::ShowWithKey("请先选择需要删除的留言"));
    // Ids 5 and 7 become "5,7". The string is fixed before the question is asked, so a list
    // rebuilt while the alert is open does not change what gets deleted.
    const std::string ids = fmt::format("{}", fmt::join(_delMsgList, ","));
    Alert::ConfirmLoss("是否确认删除这些留言", {this, [this, ids] {
                                                    _delMsgList.clear();
                                                    // No null test is needed, as this method is attached
                                                    // only when delBtn exists.
                                                    delBtn->SetInteractable(false);
                                                    Send(Make<DelBoardMessage>(ids, kPageNo, kPageSize));
                                                }});
}

} // namespace Script
