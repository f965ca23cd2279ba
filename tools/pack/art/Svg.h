#pragma once

#include "engine/base/Map.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace pack {

/// An element of a drawing, with all below it.
struct SvgElement {
    std::string name;
    engine::Map<std::string, std::string> attributes;
    std::vector<SvgElement> children;

    /// Throws for malformed text.
    static SvgElement Parse(std::string_view text);
    std::string Write() const;

    /// The numbers of an attribute; none if it is absent.
    std::vector<float> Numbers(const std::string& attribute) const;
    float Number(const std::string& attribute, float fallback) const;
};

/// The size of a drawing, in pixels. Throws if it gives none.
engine::Vec2 SizeOf(const SvgElement& drawing);

/// The same drawing in the subset that the rasteriser draws correctly: without `use`, with group opacity
/// handed down and with gradients first. Throws for what it cannot draw, and for a dangling reference.
SvgElement Simplify(const SvgElement& drawing);

} // namespace pack
