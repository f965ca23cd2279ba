#pragma once

#include "local_server/Service.h"

#include <utility>

namespace local_server {

/// An item of the game's item table, and how many.
using Reward = std::pair<std::int64_t, std::int64_t>;

/// Adds what the client adds on its side when the reward is shown: coins, diamonds and revive points.
/// Stamina is always full here, and items of other kinds are granted by their own areas.
void CreditRewards(Service& service, const Call& call, const List<Reward>& rewards);
/// "id:count,id:count"; refuses any other form.
List<Reward> ParseRewards(std::string_view text);
/// [[id, count], ...], as the activity replies carry them.
Json RewardList(const List<Reward>& rewards);
/// Days since 1970-01-01 in UTC, by the server's clock.
std::int64_t Today(const Service& service);

} // namespace local_server
