#pragma once

#include "local_server/Service.h"

namespace local_server {

/// The level's row. Refuses if there is none, or if it has been withdrawn.
Json RequireLevel(Database& db, const Json& id);
/// The level as lists show it to the caller; null if it is not listed.
Json FindListedLevel(const Call& call, std::int64_t id);
/// Puts a player's tag on a level, unless it is unusable or one too many.
void AddTag(Database& db, std::int64_t level, std::int64_t account, std::string_view tag);
/// Counts what an account stores against its upload quota and all accounts' together, and refuses it beyond
/// either.
void ChargeUpload(Database& db, const LocalServer::Settings& settings, std::int64_t account,
                  std::size_t bytes);
/// Gives back to the account what was charged for bytes that are no longer stored.
void ReleaseCharge(Database& db, std::int64_t account, std::int64_t bytes);
/// Keeps a file for download, and returns its path below the download root, which its content alone decides.
/// Empty for no content.
std::string StoreUpload(Database& db, std::string_view content);
/// "tag:points,...", the most used first.
std::string TagsOfLevel(Database& db, std::int64_t level);

} // namespace local_server
