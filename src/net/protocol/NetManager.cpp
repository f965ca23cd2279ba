/*
 * Sends commands to the game server as JSON and brings the replies to the handlers registered for
 * them. Commands that handle net events wait in a queue, of which only the head is posted; others
 * are posted at once beside it. Every frame OnCheckReceiveData looks for finished posts, and
 * Conclude reads each reply, tells the handler and moves the queue on. A queued command stays at
 * the head until its reply has been dealt with, and a failed post leaves it there for ReSend. Only
 * queued commands raise the network events.
 */
#include "net/protocol/NetManager.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "engine/files/Compression.h"
#include "engine/http/Network.h"
#include "engine/text/Localization.h"
#include "net/messages/AccountMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetErrorCode.h"
#include "net/resources/Fetch.h"
#include "shell/config/GameConfigData.h"

namespace Script {

using engine::Json;

namespace {

// Counts the head as well: the 31st command still gets in, the 32nd fails.
constexpr int kMaxQueued = 31;
constexpr float kTimeout = 8;
/// The program is closing, and waits no longer than this for the logout to be written.
constexpr float kFarewellTimeout = 1;

std::string GetSendString(const RequestMessage& message) {
    // `token` is null here; the session travels in the address, through WithSession.
    return Json(Json::Members{{"cmd", static_cast<int>(message.GetCmdID())},
                              {"errCode", 0},
                              {"err", nullptr},
                              {"token", nullptr},
                              {"message", message.ToJson()}})
        .Dump();
}

/// Throws for a post that failed, or whose body cannot be unpacked.
std::string GetResponseBody(const engine::HttpResponse& response) {
    using engine::Compression;
    if (!response.IsSuccess()) throw engine::Error(FailureText(response));

    std::string encoding = response.Header("Content-Encoding");
    for (char& letter : encoding)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Gzip wins if the header names both. With neither, the body is taken as plain text.
    const bool isGzip = encoding.find("gzip") != std::string::npos;
    if (!isGzip && encoding.find("deflate") == std::string::npos) return response.Text();
    const auto format = isGzip ? Compression::Format::Gzip : Compression::Format::RawDeflate;
    return std::string(engine::AsText(Compression::Decompress(response.body, format, kMaxReplyBytes)));
}

// May be null, so callers test it first.
AccountModule* Account() { return GameManager::GetInstance()->GetModule<AccountModule>(); }

/// A listener's fault must not hold up the queue.
void Raise(const auto& event, const auto&... arguments) {
    engine::Guarded("Network event", [&] { event(arguments...); });
}

} // namespace

NetManager* NetManager::GetInstance() { return &engine::Singleton<NetManager>(); }

bool NetManager::IsNetWorkAvailable() { return engine::Network::Reach() != engine::Reach::None; }
bool NetManager::IsDataNetwork() { return engine::Network::Reach() == engine::Reach::Carrier; }

std::string NetManager::WithSession(const std::string& address) {
    return address + ";jsessionid=" + (Account() ? Account()->GetJSession() : "");
}

void NetManager::OnGameLoaded() {
    NetError::Init();
    _gameApplication->ApplicationQuitEvent += {this, &NetManager::OnQuit};
    Timer::AddUpdateEvent({this, &NetManager::OnCheckReceiveData});
}

void NetManager::RegisterHandler(Link<INetCallbackHandler> handler) {
    // Filed under the handler's own command, which is where ReceiveMessage looks for it.
    if (handler) _callbackHandlerDictionary.Set(handler->GetCmdId(), handler);
}

bool NetManager::SendCmdRequest(Ptr<RequestMessage> messageData) {
    if (!messageData->IsHandleNetEvent()) {
        if (!IsNetWorkAvailable()) return false;
        SendOneMessage(messageData);
    } else if (!IsNetWorkAvailable()) {
        // Held outside the queue, so that ReSend can try it again once there is a network.
        _currentMessage = messageData;
        Raise(NetworkUnavailableEvent);
        return false;
    } else {
        if (_sendMessageQueue.Count() >= kMaxQueued) engine::Fail("add to send message queue overflow");
        _sendMessageQueue.push_back(std::move(messageData));
        // Posts at once if nothing else is waiting; otherwise the head is already in flight or
        // awaits a ReSend.
        PostHead();
    }
    return true;
}

void NetManager::ReSend() {
    // The queue comes first. A held command goes through SendCmdRequest again, and with it through
    // the network test.
    if (HasMessageInQueue())
        PostHead();
    else if (_currentMessage)
        SendCmdRequest(_currentMessage);
}

void NetManager::ClearQueue() {
    // Queue and held command are emptied before any listener hears of it, so a listener can send
    // new commands without losing them here.
    List<Ptr<RequestMessage>> dropped = std::exchange(_sendMessageQueue, {});
    // PostHead makes the head the current message too, so without the Contains test it would be
    // reported done twice.
    if (const Ptr<RequestMessage> held = std::exchange(_currentMessage, nullptr);
        held && !dropped.Contains(held))
        dropped.push_back(held);
    for (const Ptr<RequestMessage>& message : dropped) Raise(CommandDoneEvent, message);
}

// A command already posted can't be taken back; the answer is then false, as it is for one that
// isn't queued.
bool NetManager::Discard(const Ptr<RequestMessage>& message) {
    return !IsInFlight(message) && _sendMessageQueue.Remove(message);
}

bool NetManager::IsHead(const Ptr<RequestMessage>& message) const {
    return HasMessageInQueue() && _sendMessageQueue.front() == message;
}

bool NetManager::IsInFlight(const Ptr<RequestMessage>& message) const {
    return std::ranges::any_of(_posts, [&](const Post& post) { return post.message == message; });
}

void NetManager::PostHead() {
    // Keeps the queue to one post at a time. With A in flight and B behind it, a call here does
    // nothing until A has been concluded.
    if (!HasMessageInQueue() || IsInFlight(_sendMessageQueue.front())) return;
    _currentMessage = _sendMessageQueue.front();
    SendOneMessage(_currentMessage);
    Raise(NetworkSendEvent);
}

void NetManager::SendOneMessage(const Ptr<RequestMessage>& message) {
    engine::HttpRequest request{
        .url = WithSession(GameConfigData::GetGameServer("client")),
        .headers = {{"Content-Type", "application/json"}, {"Accept-Encoding", "gzip,deflate"}},
        .body = GetSendString(*message),
        .timeout = _hasQuit ? kFarewellTimeout : kTimeout,
        .maxBytes = kMaxReplyBytes,
        .awaitReply = !_hasQuit};
    // On quitting there are no more frames to poll in, so the request is performed on the spot and
    // not kept in `_posts`.
    if (_hasQuit)
        engine::Http::Perform(request);
    else
        _posts.push_back({message, engine::Http::Send(std::move(request))});
}

void NetManager::OnCheckReceiveData() {
    // By index, as concluding one post can start others. Those are never done in the same frame.
    for (int i = 0; i < _posts.Count();) {
        // Conclude gets a copy, because `_posts` can grow or shrink while it runs. It removes the
        // finished post, so the index stays put and then points to the next one.
        if (_posts[i].transfer->IsDone())
            Conclude(Post(_posts[i]));
        else
            ++i;
    }
}

void NetManager::Conclude(const Post& post) {
    // A command posted beside the queue, or cleared from it, has no say in it.
    const bool isQueued = IsHead(post.message);
    // Stays empty when the post failed or its body couldn't be unpacked. That decides below
    // whether the queue moves on.
    std::optional<std::string> body;
    const engine::HttpResponse& response = post.transfer->Response();
    try {
        body = GetResponseBody(response);
    } catch (const engine::Error& error) {
        engine::Log::Warning("Command {} failed: {}", static_cast<int>(post.message->GetCmdID()),
                             error.what());
    }

    // It counts as in flight until it is dealt with, so that a handler's own commands wait behind it.
    if (body) ReceiveMessage(*body, post.message->GetCmdID(), isQueued);
    std::erase_if(_posts, [&](const Post& other) { return other.transfer == post.transfer; });
    // Tested again, since a handler or listener may have cleared the queue in the meantime.
    if (!isQueued || !IsHead(post.message)) return;

    if (_currentMessage == post.message) _currentMessage = nullptr;
    // Any body that arrived ends the command, even a refusal or unreadable JSON. Only a failed
    // post keeps its place.
    if (body) return SendNextCmdRequest();
    // True if the transfer itself succeeded and only the unpacking failed, which tells a bad reply
    // from a bad connection.
    _isReplyUnreadable = response.IsSuccess();
    Raise(NetworkSendErrorEvent);
}

void NetManager::SendNextCmdRequest() {
    const Ptr<RequestMessage> done = _sendMessageQueue.front();
    // Removed before the event, so a listener sees the queue without it. If the listener's own
    // command is then posted at once, the PostHead below finds it in flight and leaves it alone.
    _sendMessageQueue.RemoveAt(0);
    Raise(CommandDoneEvent, done);
    PostHead();
}

void NetManager::ReceiveMessage(const std::string& text, CmdId posted, bool isQueued) {
    Json reply;
    CmdId answered{};
    std::optional<Refusal> refusal;
    try {
        // Parsing and reading the codes share one try, so a reply that fails at any of them is
        // treated as unreadable as a whole.
        reply = Json::Parse(text);
        refusal = ReadRefusal(reply);
        answered = CmdId{engine::FromJson<int>(reply["cmd"])};
    } catch (const std::exception&) {
        // The reason may quote the reply, which may hold a secret.
        engine::Log::Warning("A reply of the game server to command {} cannot be read",
                             static_cast<int>(posted));
        TellUnreadable(posted);
        if (isQueued) Raise(ReceiveDataErrorEvent);
        return;
    }
    // An answer to another command than the one posted is no answer to it: its screen would wait, and the
    // other command's would take what it never asked for. A lost session is lost whatever it names.
    if (answered != posted && !IsSessionLost(refusal)) {
        // The handler of the posted command is told, not that of the answered one. If 12 was
        // posted and 15 comes back, 12 hears of it.
        TellUnreadable(posted);
        if (isQueued) Raise(ReceiveDataErrorEvent);
        return;
    }
    const Link<INetCallbackHandler> handler = _callbackHandlerDictionary.ValueOr(answered);
    if (!handler) {
        if (isQueued) Raise(ReceiveDataErrorEvent);
        return;
    }

    const Verdict verdict = refusal ? Judge(reply, *refusal, *handler) : Verdict::Accepted;
    // Raised before ProcessMessage, so listeners to NetworkReceiveEvent run while the handler has
    // not yet seen the data.
    if (isQueued) Raise(verdict == Verdict::Accepted ? NetworkReceiveEvent : ReceiveDataErrorEvent);
    if (isQueued && verdict == Verdict::SessionLost) Raise(UserSessionNullEvent);
    // A refusal that the handler accepted goes on to ProcessMessage like a success.
    if (verdict != Verdict::Accepted) return;
    try {
        handler->ProcessMessage(reply.Find("message"));
    } catch (const std::exception& error) {
        engine::Log::Warning("The reply to command {} was not taken in: {}", static_cast<int>(posted),
                             error.what());
        TellUnreadable(handler->GetCmdId());
    }
}

std::optional<NetManager::Refusal> NetManager::ReadRefusal(const Json& reply) {
    const int code = engine::FromJson<int>(reply["errCode"]);
    // Code 0 means success. Any other, say 7, becomes a refusal with the text of `err`, which may
    // be null.
    if (code == 0) return std::nullopt;
    return Refusal{code, engine::FromJson<NullableString>(reply["err"])};
}

void NetManager::TellUnreadable(CmdId cmd) {
    // The command hears of it as of a refusal, so that its screen can offer a way on.
    const Link<INetCallbackHandler> handler = _callbackHandlerDictionary.ValueOr(cmd);
    if (!handler) return;
    engine::Guarded("An unreadable reply", [&] {
        // The same order as for a real refusal, with null because there is no record to show.
        handler->ProcessRefusal(nullptr);
        handler->ProcessError(static_cast<int>(NetErrorCode::REPLY_UNREADABLE),
                              engine::Localization::Translate("net_reply_unreadable"));
    });
}

bool NetManager::IsSessionLost(const std::optional<Refusal>& refusal) {
    // The code counts as a lost session only for a player who has logged in. Before that it goes
    // to the handler as an ordinary refusal.
    return refusal && NetErrorCode{refusal->code} == NetErrorCode::USER_SESSION_NULL && Account() &&
           Account()->HasLogin;
}

NetManager::Verdict NetManager::Judge(const Json& reply, const Refusal& refusal,
                                      INetCallbackHandler& handler) {
    // Comes first, so the handler hears nothing of a lost session; UserSessionNullEvent reports it
    // instead.
    if (IsSessionLost(refusal)) return Verdict::SessionLost;
    try {
        handler.ProcessRefusal(reply.Find("message"));
    } catch (const std::exception& error) {
        engine::Log::Warning("The record of a refusal of command {} was not taken in: {}",
                             static_cast<int>(handler.GetCmdId()), error.what());
    }
    try {
        // The handler's answer decides: true makes the reply a success, false ends it here.
        return handler.ProcessError(refusal.code, refusal.text) ? Verdict::Accepted : Verdict::Refused;
    } catch (const std::exception& error) {
        engine::Log::Warning("The refusal of command {} was not taken in: {}",
                             static_cast<int>(handler.GetCmdId()), error.what());
        return Verdict::Refused;
    }
}

void NetManager::OnQuit() {
    // Set before the logout is sent, as SendOneMessage chooses the short timeout and the direct
    // way by it. A second call does nothing.
    if (std::exchange(_hasQuit, true)) return;
    // No logout goes out while commands are still queued.
    if (!HasMessageInQueue() && IsNetWorkAvailable()) SendOneMessage(Make<LogoutMessage>());
    _currentMessage = nullptr;
    // Unlike ClearQueue, this raises no CommandDoneEvent for what it drops.
    _sendMessageQueue.clear();
}

} // namespace Script
