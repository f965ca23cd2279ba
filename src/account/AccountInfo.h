#pragma once

#include "account/AccountLoginType.h"
#include "net/messages/RoleData.h"

namespace Script {

/// An account, as far as it is known. `Token`, `Password` and `JSession` are never logged or shown.
struct AccountInfo : Counted {
    /// The account's name, which also names its folders.
    std::string Id;
    std::int64_t Index = 0;
    std::string Token;
    /// Empty for a guest and for a social login.
    std::string Password;
    std::string JSession;
    AccountLoginType LoginType = AccountLoginType::Registered;
    std::string aSkin;
    std::string bSkin;
    std::string phone;
    std::string email;
    /// 1 once the player's real name has been verified.
    int cert = 0;
    /// Empty if the server sent none.
    Ptr<Net::RoleData> roleData;
};

/// What the servers are told about the device.
struct DeviceInfo {
    std::string platform;
    std::string information;
    std::string country;
    std::string device;
    std::string deviceId;
};

} // namespace Script
