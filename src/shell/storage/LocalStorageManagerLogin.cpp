/*
 * Remembers the last login for the whole device, not per account, so that it can be read before
 * anyone logs in. The account id and the two login types go to Preferences, while the password
 * goes to ProtectedStore. No value depends on another, so the setters may be called in any order.
 */
#include "engine/files/Preferences.h"
#include "engine/files/ProtectedStore.h"
#include "engine/text/Unicode.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

namespace {

using engine::Preferences, engine::ProtectedStore, engine::unicode::Trim;

// Stored values are found by these exact keys; renaming one makes its old value read as absent.
constexpr auto kAccount = "lastAccount";
constexpr auto kPassword = "lastAccountPassword";
constexpr auto kType = "lastType";
constexpr auto kInternalType = "lastInternallyType";

AccountLoginType StoredType(const char* key) {
    // The type is stored as its number, so renumbering the enumerators would change the meaning of
    // saved logins. A key that was never set gives Null.
    return static_cast<AccountLoginType>(Preferences::GetInt(key, static_cast<int>(AccountLoginType::Null)));
}

} // namespace

std::string LocalStorageManager::GetLastLoginAccountId() const { return Preferences::GetString(kAccount); }

void LocalStorageManager::SetLastLoginAccountId(std::string_view id) const {
    if (!id.empty()) Preferences::SetString(kAccount, Trim(id));
}

std::string LocalStorageManager::GetLastLoginPassword() const {
    return ProtectedStore::Get(kPassword).value_or("");
}

void LocalStorageManager::SetLastLoginPassword(std::string_view password) const {
    if (!password.empty()) ProtectedStore::Set(kPassword, Trim(password));
}

AccountLoginType LocalStorageManager::GetLastLoginType() const { return StoredType(kType); }

void LocalStorageManager::SetLastLoginType(AccountLoginType type) const {
    Preferences::SetInt(kType, static_cast<int>(type));
}

AccountLoginType LocalStorageManager::GetLastInternallyLoginType() const { return StoredType(kInternalType); }

void LocalStorageManager::SetLastInternallyLoginType(AccountLoginType type) const {
    Preferences::SetInt(kInternalType, static_cast<int>(type));
}

} // namespace Script
