#pragma once

#include <string>

namespace Script {

/// Explains the game server's error codes. Before `Init` it knows none.
class NetError {
public:
    static void Init();
    /// The term for the code, or else the fallback.
    static std::string GetErrorMessageKey(int code, const std::string& fallbackKey = "system_exception");
    /// That term's text, or else the fallback as it is.
    static std::string GetTranslateErrorMessage(int code, const std::string& fallback);
};

} // namespace Script
