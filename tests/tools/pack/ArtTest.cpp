/*
 * Draws one small SVG after it has been simplified and written back out, and checks that repeated
 * rasterising gives identical pixels and that dashes and circle land where expected.
 */
#include "engine/render/Picture.h"
#include "pack/art/Svg.h"

#include <gtest/gtest.h>

namespace pack {
namespace {

TEST(Drawings, ADashedRoundedOutlineComesOutTheSameEveryTime) {
    const SvgElement marker =
        Simplify(SvgElement::Parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="256">
        <rect x="10" y="10" width="108" height="240" rx="22" fill="none" stroke="#3FD9C4" stroke-width="5"
              stroke-dasharray="16 12" stroke-linecap="round"/>
        <circle cx="64" cy="128" r="38" fill="#3FD9C4"/>
    </svg>)"));
    const std::string svg = marker.Write();
    const engine::Picture first = engine::Picture::FromSvg(svg, {128, 256});
    int differing = 0;
    for (int time = 0; time < 40; ++time)
        differing += !std::ranges::equal(engine::Picture::FromSvg(svg, {128, 256}).Pixels(), first.Pixels());
    EXPECT_EQ(differing, 0);
    // The dashes lie as the outline's do, which start where its top side does: one across the middle.
    const int top = 256 - 1 - 10;
    EXPECT_GT(first.At(64, top).a, 200);
    // The top side's straight part starts at 10 + 22 = 32, so dashes cover 32 to 48 and 60 to 76.
    // Round caps add 2.5 at either end: the second dash ends at 78.5 and the third begins at 85.5,
    // which leaves 82 empty.
    EXPECT_EQ(first.At(82, top).a, 0);
    EXPECT_EQ(first.At(64, 128), (engine::Rgba{63, 217, 196, 255}));
}

} // namespace
} // namespace pack
