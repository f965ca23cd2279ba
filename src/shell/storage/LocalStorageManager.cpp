/*
 * Turns a record's key into a file in the current account's folder and moves records between that
 * file and memory as JSON. The class's templates pass a record with its TypeInfo to ReadRecord and
 * WriteRecord, which log a failure instead of throwing it on. Paths are worked out anew on each
 * call from the account's storage id, so a change of account redirects later reads and writes. A
 * successful login first creates the folders and then runs the initializers.
 */
#include "shell/storage/LocalStorageManager.h"

#include "account/AccountModule.h"
#include "engine/files/Files.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/LocalStorageInitializer.h"

namespace Script {

using engine::Files;
namespace fs = std::filesystem;

LocalStorageManager* LocalStorageManager::GetInstance() { return &engine::Singleton<LocalStorageManager>(); }

void LocalStorageManager::OnGameModuleInited() {
    // Must be set before the subscription below, because OnLoginSuccess dereferences it.
    _localStorageInitializer = Make<LocalStorageInitializer>();
    fs::create_directories(GameConfigData::GetUserDataPath());
    GetModule<AccountModule>()->LoginSuccessedEvent += {this, &LocalStorageManager::OnLoginSuccess};
}

void LocalStorageManager::OnLoginSuccess() {
    CreateUserDirectory();
    _localStorageInitializer->InitLocalFile();
}

void LocalStorageManager::CreateUserDirectory() const {
    // Missing parents are created too, so this also makes the account's own folder, where the
    // records lie.
    fs::create_directories(GetUserImagePath());
    fs::create_directories(GetUserAudioPath());
}

std::string LocalStorageManager::GetUserDirectory() const {
    const AccountModule* account = GetModule<AccountModule>();
    const std::string accountId = account ? account->GetStorageId() : "";
    const std::optional<std::string> folder = JoinInside(GameConfigData::GetUserDataPath(), accountId);
    if (!folder) engine::Fail("\"{}\" cannot name an account's folder", accountId);
    return *folder;
}

std::string LocalStorageManager::PathOf(std::string_view folder, std::string_view name) const {
    // Only the name is checked, against the folder it is joined to; the folder part comes from
    // constants in this class.
    const std::optional<std::string> path = JoinInside(JoinPath(GetUserDirectory(), folder), name);
    if (!path) engine::Fail("the name \"{}\" leads outside its folder", name);
    return *path;
}

std::string LocalStorageManager::GetUserDataString(std::string_view key) const {
    return Files::ReadText(PathOf("", key)).value_or("");
}

bool LocalStorageManager::IsUserDataExisted(std::string_view key) const {
    return Files::Exists(PathOf("", key));
}

void LocalStorageManager::DeleteUserData(std::string_view key) const {
    if (IsUserDataExisted(key)) fs::remove(PathOf("", key));
}

void LocalStorageManager::DeleteAllUserData(std::string_view key) const {
    std::error_code noRoot;
    // With the error code, a root that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& account :
         fs::directory_iterator(GameConfigData::GetUserDataPath(), noRoot))
        if (const auto file = Files::Confine(account.path(), key); file && Files::Exists(*file))
            fs::remove(*file);
}

// After a failure the record may be half filled, which is why GetUserData then hands out a new
// one.
bool LocalStorageManager::ReadRecord(std::string_view key, UserStorageData& record,
                                     const engine::TypeInfo& type) const {
    const std::string text = GetUserDataString(key);
    // A missing file and an empty one look alike here; ReadUserData tells them apart by asking
    // whether the file exists.
    if (text.empty()) return false;
    try {
        engine::ReadContext plain;
        // The cast to void* yields the address of the complete object, which can differ from that
        // of its UserStorageData base.
        type.Read(dynamic_cast<void*>(&record), engine::Json::Parse(text), plain);
        record.OnAfterDeserialize();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("the record \"{}\" is damaged: {}", key, error.what());
        return false;
    }
}

void LocalStorageManager::WriteRecord(std::string_view key, UserStorageData& record,
                                      const engine::TypeInfo& type) const {
    try {
        // A record passed through a pointer to its base would be written with the wrong field
        // list, so the described type must be the exact dynamic type.
        if (*type.id != typeid(record)) engine::Fail("it was given as a {}", type.name);
        record.OnBeforeSerialize();
        Files::Replace(PathOf("", key), type.Write(dynamic_cast<void*>(&record)).Dump());
    } catch (const std::exception& error) {
        engine::Log::Warning("the record \"{}\" was not saved: {}", key, error.what());
    }
}

} // namespace Script
