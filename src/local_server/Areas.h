#pragma once

#include "local_server/Service.h"

#include <array>

namespace local_server {

// Each area makes its tables and adds its commands and routes.
void AddAccounts(Service& service);
void AddRegistration(Service& service);
void AddProfiles(Service& service);
/// The players' message boards.
void AddBoards(Service& service);
/// Public profiles, follows and likes.
void AddFriends(Service& service);
void AddAdventure(Service& service);
void AddMail(Service& service);
/// The bag, purchases and outfits.
void AddShop(Service& service);
/// Block groups that players sell to one another.
void AddPlayerShop(Service& service);
/// The daily chain of other players' levels.
void AddDaily(Service& service);
/// The login and mystical rewards.
void AddActivities(Service& service);
/// The ids of the activities whose reward waits, as the login reply names them.
Json ActivityRedPoints(Service& service, const Call& call);
/// Creators' figures and levels.
void AddProducer(Service& service);
void AddMusic(Service& service);
void AddLevels(Service& service);
void AddLevelFiles(Service& service);
void AddLevelTags(Service& service);
void AddLevelComments(Service& service);
/// Shares of the game's picture, and what they pay.
void AddShares(Service& service);
/// [[share, count], ...] of today, as a role carries them.
Json SharesToday(Database& db, std::int64_t account);
/// The game's own levels, under the house's account, so that the online levels are never empty.
void AddHouseLevels(Service& service);
void AddUpdates(Service& service);
void AddWebSite(Service& service);

// One area a line, so that adding one touches one line. AddLevels follows AddAdventure, whose command
// 10505 it takes over, and AddHouseLevels follows the tables of the levels.
// clang-format off
inline constexpr std::array kAreas{
    &AddAccounts,
    &AddRegistration,
    &AddProfiles,
    &AddBoards,
    &AddFriends,
    &AddAdventure,
    &AddMail,
    &AddShop,
    &AddPlayerShop,
    &AddDaily,
    &AddActivities,
    &AddProducer,
    &AddMusic,
    &AddLevels,
    &AddLevelFiles,
    &AddLevelTags,
    &AddLevelComments,
    &AddUpdates,
    &AddWebSite,
    &AddHouseLevels,
    &AddShares,
};
// clang-format on

} // namespace local_server
