/*
 * Drives the game's network layer against a scripted local server and checks what is sent, which
 * events follow and what stays queued. A test scripts an answer, sends a command or transfer, runs
 * frames through `Settle` until no request is under way, then compares the noted events and the
 * requests the server took. Scripted answers stay in force until replaced, and `Heard` and
 * `TakeRequests` empty what they return, so order matters within a test. Commands go through one
 * queue, which a test must clear or drain before the next case if a send has failed.
 */
#include "../ScriptedGame.h"
#include "engine/files/Compression.h"
#include "engine/http/Network.h"
#include "net/messages/AccountMessages.h"
#include "net/messages/LevelMessages.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetErrorCode.h"
#include "net/protocol/NetResponseHandler.h"

namespace Script {
namespace {

using engine::Compression;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

// Turns the events of the network and of one command's handler into short names, so that a test
// can compare a whole exchange as one ordered list. An event that is missing, doubled or out of
// order changes that list.
class Commands : public ScriptedGame {
protected:
    // The body runs after the members are built, so `likes` can already be listened to here.
    Commands() {
        Note(Network().NetworkUnavailableEvent, "offline");
        Note(Network().NetworkSendEvent, "send");
        Note(Network().NetworkReceiveEvent, "receive");
        Note(Network().ReceiveDataErrorEvent, "bad data");
        Note(Network().NetworkSendErrorEvent, "send error");
        Note(likes->OnSuccessEvent, "liked");
        Note(likes->OnErrorEvent, "refused");
    }
    // Returns what the send itself reports: false when there is no network, long before an answer
    // could be known.
    static bool Like(int player = 7) { return Network().SendCmdRequest(Make<LikePlayerMessage>(player)); }

    // Held by the fixture for the whole test, since an answer to the command is reported through
    // this handler.
    const Ptr<NetResponseHandler<LikePlayerCallbackMessage>> likes =
        Make<NetResponseHandler<LikePlayerCallbackMessage>>(CmdId::LikeMessage);
    // The account number is 2^53 + 1, the first whole number a double cannot hold, and it travels
    // as text. Read by way of a double it would come out as 9007199254740992.
    const std::string liked = Envelope(CmdId::LikeMessage, R"({"ACCID":"9007199254740993","num":3})");
};

// The body is compared as one exact string, so field order, the written nulls and the lack of
// spaces all count. No one has logged in, hence the empty session id and the null token.
TEST_F(Commands, GoOutAsCompactJsonWithTheAgreedHeaders) {
    Network().SendCmdRequest(Make<LoginMessage>("a@b.c", "pw", 6, "android", "id", "CN"));
    Settle();
    const ScriptedServer::Request request = server.TakeRequests()[0];
    EXPECT_EQ(request.target, "/app/client;jsessionid=");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.headers.at("Accept-Encoding"), "gzip,deflate");
    EXPECT_FALSE(request.headers.contains("User-Agent"));
    // The adjacent literals join into one line of JSON. The account name is sent a second time as
    // the email.
    EXPECT_EQ(
        request.body,
        R"({"cmd":10000,"errCode":0,"err":null,"token":null,"message":{"accName":"a@b.c","password":"pw",)"
        R"("platform":"android","type":6,"mac":"id","country":"CN","openid":null,"access_token":null,)"
        R"("expires_in":0,"pf":null,"pfkey":null,"nickname":null,"code":null,"refresh_token":null,)"
        R"("phone":null,"email":"a@b.c"}})");
}

// Needs no game, as messages are turned to JSON without the network. A null optional field is left
// out while an empty one is kept: the first case drops its three nulls but still writes "desc":"".
// The command id goes into the body only for messages that have it as a field, as the follow list
// does and the follow command does not.
TEST(Messages, LeaveOutOnlyTheirOptionalFields) {
    const std::pair<Ptr<RequestMessage>, const char*> cases[] = {
        {Make<UpdatePlayerMessage>(nullptr, nullptr, "Wren", "", nullptr),
         R"({"nickName":"Wren","desc":""})"},
        {Make<GetRemoteLevel2Message>(),
         R"({"parentId":1,"description":"","q":"","pageNo":0,"pageSize":10,"type":"0","sort":0})"},
        {Make<FollowPlayerMessage>(5, CmdId::CancelFollowMessage), R"({"accId":5})"},
        {Make<GetFollowListMessage>(CmdId::GetFunsMessage, 1, 2),
         R"({"pageNo":1,"pageSize":2,"cmdId":10023})"},
        {Make<LogoutMessage>(), "{}"}};
    for (const auto& [message, json] : cases) EXPECT_EQ(message->ToJson().Dump(), json);
}

// Goes through the kinds of answer a command can get. A refusal in the envelope gives "refused"
// and "bad data" with no "receive", while a message that cannot be used is first received and then
// refused. An answer with no message at all is received, but the handler reports neither success
// nor error.
TEST_F(Commands, EveryKindOfReplyEndsTheWait) {
    // Packs the good answer for real, so the two compressed cases must be unpacked to give
    // "liked". The encoding's name is matched whatever its case, as "GZIP" shows.
    const auto packed = [&](Compression::Format format) {
        return std::string(engine::AsText(Compression::Compress(engine::AsBytes(liked), format)));
    };
    const struct {
        std::string body;
        int status;
        std::string encoding;
        List<std::string> outcome;
    } cases[] = {
        {liked, 200, "", {"send", "receive", "liked"}},
        {packed(Compression::Format::Gzip), 200, "GZIP", {"send", "receive", "liked"}},
        {packed(Compression::Format::RawDeflate), 200, "deflate", {"send", "receive", "liked"}},
        {Envelope(CmdId::LikeMessage, "null", -10210), 200, "", {"send", "refused", "bad data"}},
        {Envelope(CmdId::LikeMessage, "null", -10004), 200, "", {"send", "refused", "bad data"}},
        {Envelope(CmdId::LikeMessage, R"({"num":null})"), 200, "", {"send", "receive", "refused"}},
        {R"({"cmd":10004,"errCode":0})", 200, "", {"send", "receive"}},
        {R"({"cmd":10004})", 200, "", {"send", "refused", "bad data"}},
        {Envelope(CmdId::ShopBuy, "{}"), 200, "", {"send", "refused", "bad data"}},
        {"<html>", 200, "", {"send", "refused", "bad data"}},
        {"", 200, "", {"send", "refused", "bad data"}},
        {"[1]", 200, "", {"send", "refused", "bad data"}},
        {liked, 200, "gzip", {"send", "send error"}},
        {liked, 503, "", {"send", "send error"}},
    };
    // Each refusal overwrites this, so what is compared at the end is the text from the last
    // refused case, "[1]". The two send errors after it do not reach the handler.
    std::string refusal;
    likes->OnErrorEvent += [&](int, const std::string& text) { refusal = text; };
    for (const auto& [body, status, encoding, outcome] : cases) {
        server.Reply("", body, status, encoding);
        Like();
        Settle();
        EXPECT_EQ(Heard(), outcome) << body;
        // Only a failed send leaves the command in the queue. An answer that came and was refused
        // ends the command, as sending it again would bring the same answer.
        EXPECT_EQ(Network().HasMessageInQueue(), outcome.back() == "send error");
        // Without this a command left by a send error would still be first in line when the next
        // case begins.
        Network().ClearQueue();
    }
    // The handler still has the message of the last answer it could read, with all digits of the
    // account number intact.
    EXPECT_EQ(likes->receiveMessage->accId, 9007199254740993);
    EXPECT_EQ(refusal, "The server's answer could not be read.") << "a reply that is not JSON";
}

// The server's own code reaches the handler only if the envelope can be read. With "err":5 the
// code -10210 comes through, but with an object as "err" the same code is replaced by the
// unreadable one.
TEST_F(Commands, AReplyThatCannotBeUsedReachesItsCommandAsUnreadable) {
    constexpr int kUnreadable = static_cast<int>(NetErrorCode::REPLY_UNREADABLE);
    const struct {
        std::string body;
        List<std::string> outcome;
        int code;
    } cases[] = {
        // A number is text enough for the reason of a refusal.
        {R"({"cmd":10004,"errCode":-10210,"err":5,"message":null})", {"send", "refused", "bad data"}, -10210},
        {R"({"cmd":10004,"errCode":-10210,"err":{"text":"no"},"message":null})",
         {"send", "refused", "bad data"},
         kUnreadable},
        {R"({"cmd":10004,"errCode":"many","err":null,"message":null})",
         {"send", "refused", "bad data"},
         kUnreadable},
        {Envelope(CmdId::LikeMessage, R"({"ACCID":{"id":9},"num":3})"),
         {"send", "receive", "refused"},
         kUnreadable},
        {Envelope(CmdId::LikeMessage, R"({"ACCID":"nine","num":3})"),
         {"send", "receive", "refused"},
         kUnreadable},
        {Envelope(CmdId::ShopBuy, "{}"), {"send", "refused", "bad data"}, kUnreadable},
        // The other command has a handler, which must not take an answer that it never asked for.
        {Envelope(CmdId::GetLikeMessage, R"({"ACCID":"9","num":3})"),
         {"send", "refused", "bad data"},
         kUnreadable},
    };
    // Were the answer handed out by its own command id alone, this handler would take it and add a
    // note that no expected list contains.
    const auto others = Make<NetResponseHandler<LikePlayerCallbackMessage>>(CmdId::GetLikeMessage);
    Note(others->OnSuccessEvent, "another command heard");
    int heardCode = 0;
    // Not reset between cases, which works because each case here ends in a refusal that sets it
    // anew.
    likes->OnErrorEvent += [&](int code, const std::string&) { heardCode = code; };
    for (const auto& [body, outcome, code] : cases) {
        server.Reply("", body);
        Like();
        Settle();
        EXPECT_EQ(Heard(), outcome) << body;
        EXPECT_EQ(heardCode, code) << body;
        EXPECT_FALSE(Network().HasMessageInQueue()) << body;
        Network().ClearQueue();
    }
}

// Both cases raise the same events, so only the term tells the player's message apart. Plain text
// labelled gzip did arrive and is called unreadable, while a 503 counts as a failed connection.
TEST_F(Commands, AnAnswerThatCannotBeUnpackedIsNotCalledAnUnreachableServer) {
    for (const auto& [status, encoding, term] :
         {std::tuple(200, "gzip", "net_reply_unreadable"), {503, "", "net_connect_error"}}) {
        server.Reply("", liked, status, encoding);
        Like();
        Settle();
        EXPECT_THAT(Heard(), ElementsAre("send", "send error"));
        EXPECT_STREQ(Network().SendErrorTerm(), term) << status << encoding;
        Network().ClearQueue();
    }
}

// The command under way counts towards the limit: with 31 accepted and no frame run since, the
// next one throws. Only the first has been sent by then, hence the single "send".
TEST_F(Commands, WaitTheirTurnInAQueueOfThirtyOne) {
    server.Reply("", liked);
    for (int player = 0; player < 31; ++player) Like(player);
    EXPECT_THROW(Like(), engine::Error);
    EXPECT_THAT(Heard(), ElementsAre("send"));

    WaitUntil("the queue is empty", [] { return !Network().HasMessageInQueue(); });
    // The one scripted answer serves all 31, and the requests must come in the order they were
    // queued. The closing brace in the pattern keeps player 3 from matching player 30.
    const List<ScriptedServer::Request> requests = server.TakeRequests();
    ASSERT_THAT(requests, SizeIs(31));
    for (int player = 0; player < 31; ++player)
        EXPECT_THAT(requests[player].body, HasSubstr(fmt::format(R"({{"accId":{}}})", player)));
}

// Heartbeats go out beside the queue. Neither a failed one nor one with a senseless answer may
// raise an event or push out the command waiting for its retry.
TEST_F(Commands, AFailedOneIsKeptForARetryWhateverHappensBesideTheQueue) {
    server.Reply("", "", 500);
    Like();
    Settle();
    // Drops the notes of the failed send, so that the check below sees only what the heartbeats
    // cause.
    Heard();
    for (const int status : {500, 200}) {
        server.Reply("", "garbage", status);
        Network().SendCmdRequest(Make<HeartSyncMessage>());
        Settle();
    }
    EXPECT_THAT(Heard(), IsEmpty());

    server.Reply("", liked);
    // The second call comes while the first is still under way and must not send the command
    // twice, so one "send" is heard.
    Network().ReSend();
    Network().ReSend();
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("send", "receive", "liked"));
}

// Both sends return false, yet "offline" is heard once, as a heartbeat that cannot go out is no
// news to the player. The command itself is kept and goes out with the next `ReSend`.
TEST_F(Commands, OneRefusedForLackOfANetworkIsHeld) {
    engine::Network::Simulate(engine::Reach::None);
    EXPECT_FALSE(Like());
    EXPECT_FALSE(Network().SendCmdRequest(Make<HeartSyncMessage>()));
    EXPECT_THAT(Heard(), ElementsAre("offline"));

    // Ends the pretence before the retry, which would otherwise be turned down like the first
    // attempt.
    engine::Network::Simulate(std::nullopt);
    server.Reply("", liked);
    Network().ReSend();
    Settle();
    EXPECT_THAT(server.TakeRequests()[0].body, HasSubstr(R"("cmd":10004)"));
}

// The game is over and runs no more frames, so the server is asked again and again until the
// request has reached it.
TEST_F(Commands, QuittingLogsOut) {
    Quit();
    List<ScriptedServer::Request> requests;
    while (requests.empty()) requests = server.TakeRequests();
    EXPECT_THAT(requests[0].body, HasSubstr(R"("cmd":10002)"));
}

// An unknown code gets a general key, while the translating call falls back on the text it was
// given.
TEST_F(Commands, ErrorCodesHaveTextsOrFallBack) {
    EXPECT_EQ(NetError::GetErrorMessageKey(-10001), "net_error_wrong_password");
    EXPECT_EQ(NetError::GetErrorMessageKey(-10253), "net_error_too_many_logins");
    EXPECT_EQ(NetError::GetErrorMessageKey(-10255), "net_error_server_full");
    EXPECT_EQ(NetError::GetErrorMessageKey(-10256), "net_error_upload_quota_full");
    EXPECT_EQ(NetError::GetErrorMessageKey(-1), "system_exception");
    EXPECT_EQ(NetError::GetTranslateErrorMessage(-1, "as it is"), "as it is");
}

using Transfers = ScriptedGame;

// The path is put after "/app/" as it is, which gives the double slash, and the parent id goes
// before the caller's parameters. Escaping keeps "1&x=2" one value, where a bare & would start a
// second parameter. Nothing is scripted, so the 404 shows that the callback also hears of
// failures.
TEST_F(Transfers, AGetEscapesItsParametersAndReportsAnyOutcome) {
    int status = 0;
    Network().SendGetRequest("/game/playGame", {{"gameId", "1&x=2"}},
                             [&](const engine::HttpResponse& response) { status = response.status; });
    Settle();
    EXPECT_EQ(server.TakeRequests()[0].target, "/app//game/playGame;jsessionid=?parentId=1&gameId=1%26x%3D2");
    EXPECT_EQ(status, 404);
}

TEST_F(Transfers, AnUploadIsMultipartOnlyWithAFile) {
    server.Reply("", "done");
    // A file entry without bytes is dropped, and with no file left the fields go out as an
    // ordinary form.
    const Ptr<Uploader> plain =
        Network().SendUploadRequest("a", {{"absent", {"x", std::nullopt}}}, {{"name", "a b"}});
    // Listening after the send is in time, because the outcome is only reported once frames run.
    Note(plain->UploadCompleteEvent, "complete");
    Settle();
    // The heartbeat that goes before an upload may arrive after it.
    EXPECT_THAT(server.TakeRequests(),
                testing::Contains(testing::Field(&ScriptedServer::Request::body, "parentId=1&name=a%20b")));
    EXPECT_EQ(engine::AsText(plain->ReturnData), "done");

    server.Reply("", "", 413);
    Note(Network().SendUploadRequest("a", {{"file", {"x", Bytes{1, 2}}}})->UploadErrorEvent, "error");
    Settle();
    EXPECT_THAT(server.TakeRequests(), testing::Contains(testing::Field(&ScriptedServer::Request::contentType,
                                                                        HasSubstr("multipart/form-data"))));
    EXPECT_THAT(Heard(), ElementsAre("complete", "error"));

    // A reply past what the game reads of its server's is no answer, whether it takes the upload or refuses
    // it.
    const std::string tooLong(kMaxReplyBytes, ' ');
    // The padding is white space inside the JSON, so the answer would be valid but for its length.
    // Both statuses must end in the error event with nothing kept of the answer.
    for (const int status : {200, 413}) {
        server.Reply("", R"({"errCode": -99998, "reason": null)" + tooLong + "}", status);
        const Ptr<Uploader> upload = Network().SendUploadRequest("a", {{"file", {"x", Bytes{1}}}});
        Note(upload->UploadErrorEvent, "error " + std::to_string(status));
        Settle();
        EXPECT_TRUE(upload->ReturnData.empty()) << status;
    }
    EXPECT_THAT(Heard(), ElementsAre("error 200", "error 413"));
}

// The name is put after the configured download address. With a file: address the result would
// name a file on this machine, and the transfer must then end in its error event.
TEST_F(Transfers, ADownloadNeverReadsLocalFiles) {
    server.Reply("/files/level.zip", "bytes");
    const Ptr<Downloader> download = Network().SendDownloadRequest("level.zip");
    Settle();
    EXPECT_EQ(engine::AsText(download->DownloadData), "bytes");

    GameConfigData::SetDownloadFileServer("file:///");
    Note(Network().SendDownloadRequest("etc/passwd")->DownloadErrorEvent, "error");
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("error"));
}

} // namespace
} // namespace Script
