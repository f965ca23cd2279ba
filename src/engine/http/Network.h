#pragma once

#include <optional>

namespace engine {

enum class Reach { None, LocalNetwork, Carrier };

class Network {
public:
    /// Any interface that is up counts, the loopback too. A desktop cannot tell a carrier's network.
    static engine::Reach Reach();
    /// Answers this in place of the system, until it is given nothing.
    static void Simulate(std::optional<engine::Reach> reach);
};

} // namespace engine
