/*
 * Keeps the preferences as one JSON object in a Store that RunState hands out, and serves reads
 * from memory. A setter that changes a value then writes the whole object through
 * Files::TryReplace, so a failed write costs a warning, and the next change that is saved carries
 * the lost one along.
 */
#include "engine/files/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Platform.h"
#include "engine/base/Run.h"
#include "engine/files/Files.h"
#include "engine/reflect/Json.h"

namespace engine {
namespace {

struct Store {
    // Both members have their initial values before this body runs, so a missing or damaged file,
    // or one that holds no object, leaves the empty set.
    Store() {
        if (file.empty()) return;
        try {
            const Json stored = Json::Parse(Files::ReadText(file).value_or("{}"));
            if (stored.IsObject()) values = stored;
        } catch (const Error& error) {
            Log::Warning("the preferences start afresh: {}", error.what());
        }
    }

    void Save() const {
        if (!file.empty()) Files::TryReplace(file, values.Dump());
    }
    void Set(std::string_view key, Json value) {
        // Setting the value that is already held costs no write.
        if (values[key] == value) return;
        values.Set(key, std::move(value));
        Save();
    }

    /// None outside a game, which has no data root: nothing is read then, and nothing written.
    Path file = Platform::DataRoot().empty() ? Path() : Platform::DataRoot() / "preferences.json";
    Json values = Json::Members();
};

const Json& Stored(std::string_view key) { return RunState<Store>().values[key]; }

} // namespace

bool Preferences::Has(std::string_view key) { return !Stored(key).IsNull(); }

int Preferences::GetInt(std::string_view key, int fallback) {
    // Any number will do, so what SetFloat stored can be read here too.
    return Stored(key).IsNumber() ? ToInt(Stored(key).AsDouble()) : fallback;
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Stored(key).IsNumber() ? static_cast<float>(Stored(key).AsDouble()) : fallback;
}
std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Stored(key).IsString() ? Stored(key).AsString() : std::move(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { RunState<Store>().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { RunState<Store>().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string value) {
    RunState<Store>().Set(key, std::move(value));
}

void Preferences::Remove(std::string_view key) {
    if (RunState<Store>().values.Remove(key)) RunState<Store>().Save();
}

void Preferences::RemoveAll() {
    RunState<Store>().values = Json::Members();
    RunState<Store>().Save();
}

} // namespace engine
