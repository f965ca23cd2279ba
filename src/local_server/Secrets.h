#pragma once

#include <string>
#include <string_view>

namespace local_server {

/// A slow, salted hash in the form "rounds$salt$hash".
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view password, std::string_view stored);
/// A hash that no password matches and that takes as long to check as a real one, for an account that is not
/// there.
std::string UnmatchableHash();
/// For secrets too random to guess, such as session ids: the database holds only this of them.
std::string Fingerprint(std::string_view secret);

} // namespace local_server
