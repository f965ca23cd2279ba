#pragma once

#include "local_server/Service.h"

namespace local_server {

/// What the account owns: the shop's free roles and clothes, then what it was given or bought, each once.
List<std::int64_t> BagOf(Service& service, Database& db, std::int64_t account);
/// Refuses a role ("1" is the base role) or a piece of the outfit that the account does not own.
void RefuseUnowned(Service& service, const Call& call, const std::string& role, const std::string& outfit);
/// Does nothing for an item that the account owns already.
void AddToBag(Service& service, Database& db, std::int64_t account, std::int64_t item);
/// The ids as the client reads them: decimal, joined by commas.
std::string EquipsText(const List<std::int64_t>& ids);
/// The whole numbers of a text of ids joined by commas; refuses anything else.
List<std::int64_t> ReadIds(const std::string& text);

} // namespace local_server
