#pragma once

#include <array>

namespace Script {

/// What killed the player; `nip` is being crushed.
enum class Death { Unknown, Damage, nip, fall };

constexpr auto EnumNames(Death) { return std::array{"Unknown", "Damage", "nip", "fall"}; }

} // namespace Script
