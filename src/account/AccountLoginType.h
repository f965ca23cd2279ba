#pragma once

namespace Script {

/// The kinds of login, as the server numbers them.
enum class AccountLoginType { Guest = -2, Null, Registered, PC_QQ, PC_WeiChat, QQ, WeChat, Telephone, Email };

constexpr bool IsSocial(AccountLoginType type) {
    return type >= AccountLoginType::PC_QQ && type <= AccountLoginType::WeChat;
}

/// The kinds of registration, likewise.
enum class AccountRegisterType { Acctount = 1, Telephone, Email };

} // namespace Script
