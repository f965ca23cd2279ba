#pragma once

#include "levels/LevelMode.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetManager.h"

namespace Script {

struct AdventureLevelData;

/// By the `LevelId` of their rows.
using AdventureRecords = Map<std::string, Ptr<AdventureLevelCallbackMessage>>;

/// Of two records of one level the first counts.
AdventureRecords ByLevelId(const List<Ptr<AdventureLevelCallbackMessage>>& records);

/// Fetches the player's progress into the adventure's table. It takes the list command over from the map.
class AdventureDataHandler : public Counted {
public:
    Event<int, const std::string&> onNetError;
    Event<> onReflesh;

    void RequestNetReflesh() const;
    /// Null if no level has that mode.
    const List<Ptr<AdventureLevelData>>* GetList(LevelMode levelMode) const;
    int GetAllRareItemNum() const { return _rareTotalNum; }
    int GetAllCommonItemNum() const { return _commonTotalNum; }

protected:
    void OnMade() override;

private:
    void OnError(int code, const std::string& text) const { onNetError(code, text); }
    void OnSuccess(Ptr<AdventureLevelCallbackMessageList> reply);

    int _rareTotalNum = 0, _commonTotalNum = 0;
};

/// Reports one run as it is made, and answers once.
class AdventureSendCmd : public NetCallbackHandle {
public:
    AdventureSendCmd(int gameLevelId, int rareNum, int commonNum, int schedule,
                     Action<const std::string&> fail, Action<Ptr<AdventureLevelCallbackMessage>> success);

    CmdId GetCmdId() const override { return CmdId::AdventureData; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnMade() override;

private:
    void Answer(Ptr<AdventureLevelCallbackMessage> record);

    const Ptr<AdventureDataMessage> _message = Make<AdventureDataMessage>();
    const Action<const std::string&> _fail;
    const Action<Ptr<AdventureLevelCallbackMessage>> _success;
};

} // namespace Script
