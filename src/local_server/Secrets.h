#pragma once

#include <string>
#include <string_view>

namespace local_server {

/// A slow, salted hash in the form "rounds$salt$hash".
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view password, std::string_view stored);
/// For secrets too random to guess, such as session ids: the database holds only this of them.
std::string Fingerprint(std::string_view secret);

} // namespace local_server
