/*
 * Numbers layers by name: a layer's number is its place in a list that only grows during the run.
 */
#include "engine/scene/Layers.h"

#include "engine/base/List.h"
#include "engine/base/Run.h"

namespace engine {
namespace {

struct LayerNames {
    // The order must match `kDefault`, `kIgnoreRaycast` and `kUI`.
    List<std::string> names{"Default", "Ignore Raycast", "UI"};
};

} // namespace

int Layers::Named(std::string_view name) {
    List<std::string>& names = RunState<LayerNames>().names;
    if (const int known = names.IndexOf(name); known >= 0) return known;
    if (names.Count() == std::numeric_limits<LayerMask>::digits) Fail("no room for the layer \"{}\"", name);
    names.emplace_back(name);
    return names.Count() - 1;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // "Default" and "UI" give 1 | 4 = 5. Numbers end at 31, so the shift stays within the mask.
    for (const std::string_view name : names) mask |= 1u << Named(name);
    return mask;
}

void Layers::Keep(std::span<const std::string_view> names) {
    for (const std::string_view name : names) Named(name);
}

} // namespace engine
