#pragma once

#include "local_server/Service.h"

namespace local_server {

/// 0 for a session that is unknown or has ended.
std::int64_t AccountOfSession(Database& db, std::string_view session);
/// The account's role and profile, as replies carry it.
Json RoleOf(Database& db, std::int64_t account);
/// Makes an account without a nickname for the caller, and returns its id. Refuses a name that is taken, and
/// a caller who has made too many accounts of late.
std::int64_t CreateAccount(Service& service, const Call& call, const std::string& name);
/// Gives the account the command's "password", hashed by `HashNewPassword` if that prepared the command.
/// Refuses a password shorter than the registration form allows.
void SetPassword(const Call& call, std::int64_t account);
/// Prepares a command that sets a password, outside the lock.
Json HashNewPassword(const Call& call);
/// Experience counts from 0 again at each of the player's levels. Writes `addExp`, `exp` and `level` into
/// the reply.
void AddExperience(Service& service, const Call& call, std::int64_t gained, Json& reply);
/// What the replies to a login and to a registration have in common.
Json DescribeAccount(Service& service, std::int64_t account);

} // namespace local_server
