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
void AddMusic(Service& service);
void AddLevels(Service& service);
void AddLevelFiles(Service& service);
void AddLevelTags(Service& service);
void AddLevelComments(Service& service);
void AddUpdates(Service& service);
void AddWebSite(Service& service);

inline constexpr std::array kAreas{&AddAccounts,      &AddRegistration, &AddProfiles,   &AddBoards,
                                   &AddFriends,       &AddAdventure,    &AddMail,       &AddShop,
                                   &AddMusic,         &AddLevels,       &AddLevelFiles, &AddLevelTags,
                                   &AddLevelComments, &AddUpdates,      &AddWebSite,    &AddPlayerShop};

} // namespace local_server
