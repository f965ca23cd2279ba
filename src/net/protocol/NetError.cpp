/*
 * Turns a server's error code into a term and then into text, through a table that Init loads.
 */
#include "net/protocol/NetError.h"

#include "engine/text/Localization.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/NetErrorConfigData.h"

namespace Script {

namespace {
struct ErrorTable {
    Ptr<NetErrorConfigData> config;
};
} // namespace

void NetError::Init() {
    engine::RunState<ErrorTable>().config =
        DataConfigManager::GetInstance()->GetConfigData<NetErrorConfigData>("net_error_code");
}

std::string NetError::GetErrorMessageKey(int code, const std::string& fallbackKey) {
    const Ptr<NetErrorConfigData>& config = engine::RunState<ErrorTable>().config;
    // A table not yet loaded and a code without a row both lead to the fallback.
    const Ptr<NetErrorData> row = config ? config->GetErrorData(code) : nullptr;
    return row ? row->TranslateKey : fallbackKey;
}

std::string NetError::GetTranslateErrorMessage(int code, const std::string& fallback) {
    // For an unknown code the fallback is itself looked up as a term, and returned unchanged if
    // that finds nothing.
    const std::string text = engine::Localization::Find(GetErrorMessageKey(code, fallback)).value_or("");
    return text.empty() ? fallback : text;
}

} // namespace Script
