#pragma once

#include "local_server/Service.h"

#include <utility>

namespace local_server {

/// An item of the game's item table, and how many.
using Reward = std::pair<std::int64_t, std::int64_t>;

/// Adds what the client adds on its side when the reward is shown (coins, diamonds and revive points), and
/// puts in the bag what the client leaves to the server: whole roles, role parts and materials, each once.
/// Stamina is always full here; items that the item table does not know are left out.
void CreditRewards(Service& service, const Call& call, const List<Reward>& rewards);
/// "id:count,id:count"; refuses any other form.
List<Reward> ParseRewards(std::string_view text);
/// [[id, count], ...], as the activity replies carry them.
Json RewardList(const List<Reward>& rewards);
/// Days since 1970-01-01 in UTC, by the server's clock.
std::int64_t Today(const Service& service);

} // namespace local_server
