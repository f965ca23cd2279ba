#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Named secrets, under authenticated encryption with a random key of this installation in an owner-only
/// file.
class ProtectedStore {
public:
    /// Nothing for a secret that is missing or has been tampered with.
    static std::optional<std::string> Get(std::string_view name);
    /// False if it could not be stored.
    static bool Set(std::string_view name, std::string_view secret);
    static void Remove(std::string_view name);
};

} // namespace engine
