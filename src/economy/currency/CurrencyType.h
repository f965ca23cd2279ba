#pragma once

namespace Script {

enum class CurrencyType { Diamond = 1, Coin };

/// The kinds of reward icon on the result screens.
enum class RewardType { SpecialRewardEnable = 1, SpecialRewardDisable, CommonReward };

} // namespace Script
