/*
 * Reads and writes the options record through LocalStorageManager, under one key.
 */
#include "screens/SettingUserData.h"

#include "shell/storage/LocalStorageManager.h"

namespace Script {

Ptr<SettingUserData> SettingUserData::Load() {
    return LocalStorageManager::GetInstance()->GetUserData<SettingUserData>(kKey);
}

void SettingUserData::Store(bool SettingUserData::* option, bool value) {
    // The whole record is saved, so it is loaded first to keep the other options.
    const Ptr<SettingUserData> settings = Load();
    *settings.*option = value;
    LocalStorageManager::GetInstance()->SaveUserData(kKey, settings);
}

} // namespace Script
