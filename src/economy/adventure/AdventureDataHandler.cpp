/*
 * Carries adventure progress between the server and the level table. The list reply is indexed by
 * level id and written into the shared table rows, after which onReflesh tells listeners to
 * redraw. A single run is reported by a command object that registers itself, sends its message
 * and passes the outcome to one of two callbacks.
 */
#include "economy/adventure/AdventureDataHandler.h"

#include "engine/text/Localization.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/AdventureLevelConfigData.h"

namespace Script {

AdventureRecords ByLevelId(const List<Ptr<AdventureLevelCallbackMessage>>& records) {
    AdventureRecords byId;
    // The key is the plain decimal form of the id, so level 7 matches a row whose LevelId is "7"
    // but not "07". Null records are dropped, so later code can use the values unchecked.
    for (const auto& record : records)
        if (record) byId.TryAdd(std::to_string(record->gameLevelId), record);
    return byId;
}

void AdventureDataHandler::OnMade() {
    const auto handler =
        Make<NetResponseHandler<AdventureLevelCallbackMessageList>>(CmdId::AdventureDataList);
    handler->OnSuccessEvent += {this, &AdventureDataHandler::OnSuccess};
    handler->OnErrorEvent += {this, &AdventureDataHandler::OnError};
}

void AdventureDataHandler::RequestNetReflesh() const {
    NetManager::GetInstance()->SendCmdRequest(Make<AdventureDataListMessage>());
}

const List<Ptr<AdventureLevelData>>* AdventureDataHandler::GetList(LevelMode levelMode) const {
    return DataConfigManager::GetInstance()->GetAdventureLevelConfigData()->GetList(levelMode);
}

void AdventureDataHandler::OnSuccess(Ptr<AdventureLevelCallbackMessageList> reply) {
    // A null reply counts as an empty one: the totals become 0, the rows keep their former values
    // and onReflesh still fires.
    const AdventureRecords records = reply ? ByLevelId(reply->result) : AdventureRecords();
    _rareTotalNum = _commonTotalNum = 0;
    for (const auto& record : records.Values()) {
        // The totals add up the records as sent, before the cap below and including levels that
        // have no row.
        _rareTotalNum += record->rareNum;
        _commonTotalNum += record->commonNum;
    }
    for (const auto& row : DataConfigManager::GetInstance()->GetAdventureLevelConfigData()->Datas) {
        const auto record = records.ValueOr(row->LevelId);
        if (!record) {
            engine::Log::Error("No find levelId {} on the server!", std::string(row->LevelId));
            continue;
        }
        // The server sends whole percent and the row holds a fraction, so 45 becomes 0.45. The
        // cast comes before the division to keep the decimals.
        row->Process = static_cast<float>(record->schedule) / 100;
        row->CurrentCoin = record->money;
        row->CurrentRareItemNum = record->rareNum;
        // Capped for the row only: 12 collected of 10 is stored as 10, while _commonTotalNum
        // counts 12.
        row->CurrentCommonItemNum = std::min(record->commonNum, row->TotalCommonItemNum);
    }
    onReflesh();
}

AdventureSendCmd::AdventureSendCmd(int gameLevelId, int rareNum, int commonNum, int schedule,
                                   Action<const std::string&> fail,
                                   Action<Ptr<AdventureLevelCallbackMessage>> success)
    : _fail(std::move(fail)), _success(std::move(success)) {
    _message->gameLevelId = gameLevelId;
    _message->rareNum = rareNum;
    _message->commonNum = commonNum;
    _message->schedule = schedule;
}

void AdventureSendCmd::OnMade() {
    // Registering comes before sending, so the reply cannot arrive without a handler.
    NetManager::GetInstance()->RegisterHandler(this);
    NetManager::GetInstance()->SendCmdRequest(_message);
}

// The server's code and text are dropped; the caller's fail action gets the general failure text
// from Answer.
bool AdventureSendCmd::ProcessError(int /*code*/, const std::string& /*errorMessage*/) {
    Answer(nullptr);
    return false;
}

// A missing or unreadable message leaves the record null, so it ends in the fail action like a
// server error.
void AdventureSendCmd::ProcessMessage(const engine::Json* message) {
    Ptr<AdventureLevelCallbackMessage> record;
    try {
        if (message) record = engine::FromJson<decltype(record)>(*message);
    } catch (const engine::Error& error) {
        engine::Log::Warning("cannot read the reply to a run: {}", error.what());
    }
    Answer(record);
}

void AdventureSendCmd::Answer(Ptr<AdventureLevelCallbackMessage> record) {
    // Removing the handler may release the last reference to this object, and the callbacks are
    // its members, so it holds itself until they return.
    const Ptr<AdventureSendCmd> keptAlive = this;
    // Removed before the callback runs: a callback may start another report under the same command
    // id, and a later removal would take out that new handler.
    NetManager::GetInstance()->RemoveHandler(GetCmdId());
    record ? _success(record) : _fail(engine::Localization::Translate("parse_data_failure"));
}

} // namespace Script
