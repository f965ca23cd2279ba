#pragma once

#include "account/AccountLoginType.h"
#include "shell/game/ManagerBase.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/UserStorageData.h"

namespace Script {

class LocalStorageInitializer;

/// What the device keeps for the account that is logged in, and the remembered login.
///
/// A file name that would lead outside its folder throws where a path is asked for or a file is written, and
/// elsewhere counts as missing.
class LocalStorageManager : public ManagerBase {
public:
    static LocalStorageManager* GetInstance();

    Event<> ClearAllUserAudioEvent;

    /// The root of all accounts' folders while nobody is logged in.
    std::string GetUserDirectory() const;

    /// Reads the file anew. One that is missing or damaged gives a fresh record.
    template <class T>
    Ptr<T> GetUserData(std::string_view key) const {
        const Ptr<T> record = Make<T>();
        return ReadRecord(key, *record, engine::TypeOf<T>()) ? record : Make<T>();
    }
    /// As `GetUserData`, but empty where a file is there and cannot be read, so that a caller does not
    /// save over what it could not see.
    template <class T>
    Ptr<T> ReadUserData(std::string_view key) const {
        const Ptr<T> record = Make<T>();
        return ReadRecord(key, *record, engine::TypeOf<T>()) || !IsUserDataExisted(key) ? record : nullptr;
    }
    /// A failure is only logged, and leaves the old file whole.
    template <class T>
    void SaveUserData(std::string_view key, T* record) const {
        WriteRecord(key, engine::Required(record), engine::TypeOf<T>());
    }
    template <class T>
    void SaveUserData(std::string_view key, const Ptr<T>& record) const {
        SaveUserData(key, record.Get());
    }
    std::string GetUserDataString(std::string_view key) const;
    bool IsUserDataExisted(std::string_view key) const;
    void DeleteUserData(std::string_view key) const;
    /// For every account on the device.
    void DeleteAllUserData(std::string_view key) const;

    /// An empty name gives the folder itself.
    std::string GetUserImagePath(std::string_view name = {}) const { return PathOf("image", name); }
    std::string GetUserAudioPath(std::string_view name = {}) const { return PathOf("audio", name); }
    std::string GetUserCustomImagePath(std::string_view name = {}) const {
        return PathOf("image/custom", name);
    }
    std::string GetUserCustomImageIconPath(std::string_view name = {}) const {
        return PathOf("image/custom/icon", name);
    }
    std::string GetUserCustomImageBulletPath(std::string_view name = {}) const {
        return PathOf("image/custom/Bullet", name);
    }

    /// Returns the name, which is a new one if none was given.
    std::string SaveUserImage(std::span<const std::uint8_t> bytes, std::string name = {}) const;
    std::optional<Bytes> GetUserImage(std::string_view name) const;
    void DeleteUserImage(std::string_view name) const;

    /// Writes raw samples and returns the name, likewise. Throws if the file exists.
    std::string SaveAudio(std::span<const float> samples, std::string name = {}) const;
    std::optional<std::vector<float>> GetAudio(std::string_view name) const;
    bool IsAudioExist(std::string_view name) const;
    void DeleteUserAudio(std::string_view name) const;
    std::int64_t GetAllUserAudioSize() const;
    void DeleteAllUserAudio() const;

    /// The setters of the two texts trim their value, and ignore an empty one. The password is kept
    /// encrypted.
    std::string GetLastLoginAccountId() const;
    void SetLastLoginAccountId(std::string_view id) const;
    std::string GetLastLoginPassword() const;
    void SetLastLoginPassword(std::string_view password) const;
    AccountLoginType GetLastLoginType() const;
    void SetLastLoginType(AccountLoginType type) const;
    /// The kind of the last login by name and password.
    AccountLoginType GetLastInternallyLoginType() const;
    void SetLastInternallyLoginType(AccountLoginType type) const;

protected:
    void OnGameModuleInited() override;

private:
    void OnLoginSuccess();
    void CreateUserDirectory() const;
    bool ReadRecord(std::string_view key, UserStorageData& record, const engine::TypeInfo& type) const;
    void WriteRecord(std::string_view key, UserStorageData& record, const engine::TypeInfo& type) const;
    std::string PathOf(std::string_view folder, std::string_view name) const;

    Ptr<LocalStorageInitializer> _localStorageInitializer;
};

} // namespace Script
