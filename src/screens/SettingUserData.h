#pragma once

#include "shell/storage/UserStorageData.h"

namespace Script {

/// An account's options for playing and editing.
struct SettingUserData : UserStorageData {
    static constexpr std::string_view kKey = "setting_user_data";

    /// Holding the jump input keeps the runner jumping.
    bool JumpsIsOn = true;
    bool DoubleFingerIsOn = false;
    /// The editor shows its handle icons, and its grid.
    bool isSignToggleOn = true;
    bool isShowGrid = true;

    /// Read anew for each use, since several screens write the record.
    static Ptr<SettingUserData> Load();
    /// Changes one option of the stored record.
    static void Store(bool SettingUserData::* option, bool value);

    static void Describe(engine::Type<SettingUserData>& type) {
        type.Field("JumpsIsOn", &SettingUserData::JumpsIsOn)
            .Field("DoubleFingerIsOn", &SettingUserData::DoubleFingerIsOn)
            .Field("isSignToggleOn", &SettingUserData::isSignToggleOn)
            .Field("isShowGrid", &SettingUserData::isShowGrid);
    }
};

} // namespace Script
