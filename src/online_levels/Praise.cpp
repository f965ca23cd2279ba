/*
 * Sends praise commands and hands each outcome to the callbacks given with the command. The
 * message object is the key: OnPraise queues it with its callbacks, and a reply, an error or the
 * end of the command takes that entry out again through Take. Since the entry leaves the queue
 * before its callback runs, one command cannot be answered twice.
 */
#include "online_levels/Praise.h"

#include "engine/text/Localization.h"
#include "net/messages/LevelMessages.h"

namespace Script {

void PraiseInfo::Describe(engine::Type<PraiseInfo>& type) {
    type.Field("down", &PraiseInfo::down).Field("voting", &PraiseInfo::voting).Field("up", &PraiseInfo::up);
}

void Praise::OnInited() {
    GameModuleBase::OnInited();
    NetManager::GetInstance()->RegisterHandler(this);
    // A command that ends with its entry still queued got neither a reply nor an error, so it
    // fails here as a lost connection.
    NetManager::GetInstance()->CommandDoneEvent +=
        {this, [this](const Ptr<RequestMessage>& message) {
             Take(message).failAction(-1, engine::Localization::Translate("net_connect_fail"));
         }};
}

void Praise::OnPraise(const std::string& id, Success praiseAction, Failure failAction) {
    const auto message = Make<PraiseMessage>();
    message->gameId = id;
    // Queued before sending, so that the entry can be found however soon the outcome arrives.
    praiseEvents.push_back({message, std::move(praiseAction), std::move(failAction)});
    NetManager::GetInstance()->SendCmdRequest(message);
}

Praise::PraiseEvent Praise::Take(const Ptr<RequestMessage>& message) {
    const auto found = std::ranges::find_if(
        praiseEvents, [&](const PraiseEvent& entry) { return entry.message == message; });
    if (found == praiseEvents.end()) return {};
    PraiseEvent entry = std::move(*found);
    praiseEvents.erase(found);
    return entry;
}

bool Praise::ProcessError(int code, const std::string& errorMessage) {
    Take(NetManager::GetInstance()->CurrentMessage()).failAction(code, errorMessage);
    return false;
}

void Praise::ProcessMessage(const engine::Json* message) {
    const PraiseEvent entry = Take(NetManager::GetInstance()->CurrentMessage());
    Ptr<PraiseInfo> result;
    try {
        if (message) result = engine::FromJson<Ptr<PraiseInfo>>(*message);
    } catch (const engine::Error& error) {
        return entry.failAction(-1, error.what());
    }
    // A null message leaves `result` null as well and so counts as a parse failure.
    if (result)
        entry.praiseAction(result);
    else
        entry.failAction(-1, engine::Localization::Translate("parse_data_failure"));
}

} // namespace Script
