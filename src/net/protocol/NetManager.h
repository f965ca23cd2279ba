#pragma once

#include "net/protocol/Downloader.h"
#include "net/protocol/INetCallbackHandler.h"
#include "net/protocol/RequestMessage.h"
#include "net/protocol/Uploader.h"
#include "shell/game/ManagerBase.h"

namespace Script {

/// The most that the game reads of a reply of its server, to a command or to an upload.
inline constexpr std::size_t kMaxReplyBytes = 16 << 20;

/// All talk with the game's servers. Queued commands go out one at a time, and each reply reaches the handler
/// of its command on the main thread. Nothing is retried unless a listener asks for it.
class NetManager : public ManagerBase {
public:
    static NetManager* GetInstance();

    Event<> NetworkUnavailableEvent;
    /// These five are about queued commands only. Each send is followed by a receive, a data error or a send
    /// error. After a send error the command stays at the head of the queue.
    Event<> NetworkSendEvent;
    Event<> NetworkReceiveEvent;
    Event<> ReceiveDataErrorEvent;
    Event<> NetworkSendErrorEvent;
    /// Follows a data error: the server no longer knows the session of the account that is logged in.
    Event<> UserSessionNullEvent;
    /// A command has left the queue, answered or not, after its handler has had its say.
    Event<const Ptr<RequestMessage>&> CommandDoneEvent;

    /// False without a network; the command is then held for `ReSend`. Throws if the queue is full.
    bool SendCmdRequest(Ptr<RequestMessage> messageData);
    bool HasMessageInQueue() const { return !_sendMessageQueue.empty(); }
    /// The command in flight or being answered, or the one held for lack of a network.
    const Ptr<RequestMessage>& CurrentMessage() const { return _currentMessage; }
    /// Posts the head of the queue again, or else the command that is held.
    void ReSend();
    void ClearQueue();
    /// Takes a command that is not in flight out of the queue. Answers whether it was waiting there.
    bool Discard(const Ptr<RequestMessage>& message);
    /// What went wrong with the last send error: the server was not reached, or its answer could not be read.
    const char* SendErrorTerm() const {
        return _isReplyUnreadable ? "net_reply_unreadable" : "net_connect_error";
    }
    bool IsReplyUnreadable() const { return _isReplyUnreadable; }

    /// Replaces the handler that the command had.
    void RegisterHandler(Link<INetCallbackHandler> handler);
    void RemoveHandler(CmdId cmdId) { _callbackHandlerDictionary.Remove(cmdId); }

    static bool IsNetWorkAvailable();
    static bool IsDataNetwork();
    /// The address with the session's id appended. It is a secret, and never logged.
    static std::string WithSession(const std::string& address);

    /// Without a network these three raise `NetworkUnavailableEvent`, and answer false or nothing.
    /// The callback gets the reply, or the failure.
    bool SendGetRequest(const std::string& relativePath, const Map<std::string, std::string>& urlParams = {},
                        Action<const engine::HttpResponse&> callback = {});
    Ptr<Uploader> SendUploadRequest(const std::string& relativePath, Map<std::string, UploadFile> dataFields,
                                    Map<std::string, std::string> otherFields = {}, Values objectParams = {});
    Ptr<Downloader> SendDownloadRequest(const std::string& relativePath, Values paramsObject = {});

protected:
    void OnGameLoaded() override;

private:
    struct Post {
        Ptr<RequestMessage> message;
        Ptr<engine::HttpTransfer> transfer;
    };
    enum class Verdict { Accepted, Refused, SessionLost };
    /// What a reply with an error code says.
    struct Refusal {
        int code;
        std::string text;
    };

    void PostHead();
    void SendOneMessage(const Ptr<RequestMessage>& message);
    bool IsHead(const Ptr<RequestMessage>& message) const;
    bool IsInFlight(const Ptr<RequestMessage>& message) const;
    void OnCheckReceiveData();
    void Conclude(const Post& post);
    void ReceiveMessage(const std::string& text, CmdId posted, bool isQueued);
    /// Throws for a reply whose code or text is not what they must be; none for a success.
    static std::optional<Refusal> ReadRefusal(const engine::Json& reply);
    /// While logged in, a refusal for want of a session is answered by logging in again.
    static bool IsSessionLost(const std::optional<Refusal>& refusal);
    static Verdict Judge(const engine::Json& reply, const Refusal& refusal, INetCallbackHandler& handler);
    /// The command's handler hears that its reply could not be used.
    void TellUnreadable(CmdId cmd);
    void SendNextCmdRequest();
    void OnQuit();
    bool RequireNetwork() const;

    Map<CmdId, Link<INetCallbackHandler>> _callbackHandlerDictionary;
    List<Ptr<RequestMessage>> _sendMessageQueue;
    bool _isReplyUnreadable = false;
    Ptr<RequestMessage> _currentMessage;
    /// Those whose reply has not been handled yet.
    List<Post> _posts;
    bool _hasQuit = false;
};

} // namespace Script
