#pragma once

namespace Script {

/// The kinds of login, as the server numbers them.
enum class AccountLoginType { Guest = -2, Null, Registered, PC_QQ, PC_WeiChat, QQ, WeChat, Telephone, Email };

} // namespace Script
