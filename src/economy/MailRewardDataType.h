#pragma once

namespace Script {

/// The kinds of reward, as the server numbers them.
enum class MailRewardDataType {
    CompleteRole,
    RolePart_1,
    RolePart_2,
    RolePart_3,
    RolePart_4,
    RolePart_5,
    RolePart_6,
    RolePart_7,
    RolePart_8,
    RolePart_9,
    RolePart_10,
    Coin = 101,
    Diamond = 201,
    Vigor = 202,
    Material = 301,
    ResurrectionNum = 401
};

} // namespace Script
