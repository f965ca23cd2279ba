#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct NetErrorData : Counted {
    int ErrorCode = 0;
    std::string TranslateKey;

    static void Describe(engine::Type<NetErrorData>& type);
};

/// The term that explains each of the game server's error codes.
class NetErrorConfigData : public ConfigObject {
public:
    List<Ptr<NetErrorData>> ErrorDataList;

    static void Describe(engine::Type<NetErrorConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<NetErrorData> GetErrorData(int id) const { return _errorDictionary.ValueOr(id); }

private:
    RowIndex<int, NetErrorData> _errorDictionary;
};

} // namespace Script
