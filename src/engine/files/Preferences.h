#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small named values that outlast the run, kept in the data root. A change is written at once. Where no data
/// root is set, as outside a game, they last only as long as the run.
/// A value that is missing, or of another kind, reads as the fallback.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void Remove(std::string_view key);
    static void RemoveAll();
};

} // namespace engine
