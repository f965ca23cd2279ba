/*
 * Sends music requests to the server and passes its replies on as events. OnInited ties a response
 * handler to each command it names. SendWaiting puts up a spinner, which a success reply or a
 * network failure takes down through EndWait; _isWaiting records whether the spinner on screen is
 * this module's own.
 */
#include "audio/RemoteMusicModule.h"

#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/PromptText.h"

namespace Script {

namespace {
constexpr float kLongestWait = 10;
}

template <class T>
void RemoteMusicModule::Relay(CmdId command, Event<Ptr<T>>& success) {
    const auto handler = Make<NetResponseHandler<T>>(command);
    // The event is captured by reference, which holds because OnInited passes only members of this
    // module. An empty reply ends the wait but goes no further, so listeners get no null.
    handler->OnSuccessEvent += {this, [this, &success](Ptr<T> reply) {
                                    EndWait();
                                    if (reply) success(reply);
                                }};
    handler->OnErrorEvent += [](int code, const std::string& text) {
        PromptText::ShowWithKey(NetError::GetErrorMessageKey(code, text), PromptTextPosition::Up);
    };
}

void RemoteMusicModule::OnInited() {
    Relay(CmdId::AddFavoriteRes, OnAddFavoriteSuccess);
    Relay(CmdId::RemoveFavoriteRes, OnRemoveFavoriteSuccess);
    Relay(CmdId::SearchMusic, OnSearchSuccess);
    Relay(CmdId::FavoriteResList, OnFavoriteListSuccess);
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &RemoteMusicModule::EndWait};
    NetManager::GetInstance()->ReceiveDataErrorEvent += {this, &RemoteMusicModule::EndWait};
}

void RemoteMusicModule::GetFavorites(int type) const {
    NetManager::GetInstance()->SendCmdRequest(Make<FavoriteMusicListMessage>(type));
}

void RemoteMusicModule::SendWaiting(Ptr<RequestMessage> message) {
    // A spinner that is up already belongs to someone else, such as a level that is loading.
    if (!NetManager::GetInstance()->SendCmdRequest(std::move(message)) || PromptRotation::IsShow()) return;
    _isWaiting = true;
    PromptRotation::Show(kLongestWait);
}

// The exchange makes a second call do nothing, and leaves alone a spinner that this module did not
// put up.
void RemoteMusicModule::EndWait() {
    if (std::exchange(_isWaiting, false)) PromptRotation::Hide();
}

} // namespace Script
