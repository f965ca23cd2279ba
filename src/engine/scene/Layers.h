#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace engine {

/// A bit for each of the 32 layers.
using LayerMask = std::uint32_t;

/// The names of the layers. A name gets its number when it is first used, for the rest of the run; a 33rd
/// throws.
class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 1;
    static constexpr int kUI = 2;
    static constexpr LayerMask kAll = ~0u;

    static int Named(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    /// Gives these names their numbers now, so that the layers that the code sets and looks for keep theirs
    /// however many a template of a downloaded package names first.
    static void Keep(std::span<const std::string_view> names);
};

} // namespace engine
