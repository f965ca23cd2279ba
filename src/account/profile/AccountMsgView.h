#pragma once

#include "account/profile/BaseView.h"

namespace engine {
class Button;
class InputField;
class Toggle;
} // namespace engine

namespace Script {

class RequestMessage;
struct BoardCallbackMessage;
struct BoardMessageData;

/// An account's message board. On the player's own, messages can be deleted and writing can be forbidden.
class AccountMsgView : public BaseView {
public:
    Ref<SceneObject> cellRoot;
    /// The pattern of an entry, with the children "Name", "Time", "Text" and perhaps "DelToggle".
    Ref<SceneObject> itemGo;
    Ref<engine::InputField> input;
    Ref<engine::Button> sendBtn;
    /// These three are optional.
    Ref<engine::Button> delBtn;
    Ref<engine::Toggle> allowToggle, notAllowToggle;
    std::int64_t AccountId = 0;

    static void Describe(engine::Type<AccountMsgView>& type);
    using BaseView::Show;
    void Show(std::int64_t accId);
    /// Loads that account's board.
    void UpdatePlayer(std::int64_t accId);
    /// Whether the viewer may write here: another player's board may be closed to others.
    void AllowWriting(bool allowed);
    /// Leaves the board's commands to another view.
    void RemoveListener();

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override { RemoveListener(); }

private:
    bool IsOwnBoard() const;
    void Send(Ptr<RequestMessage> command);
    void CleanMsg();
    void OnGetMsgSuccess(Ptr<BoardCallbackMessage> page);
    void AddEntry(const BoardMessageData& message);
    void OnTicked(std::int64_t id, bool on);
    void OnSend();
    void DelMessage();

    /// The ids of the ticked entries.
    List<std::int64_t> _delMsgList;
    bool _listening = false;
};

} // namespace Script
