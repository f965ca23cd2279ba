/*
 * Finds the links in the label's text and the glyph boxes they cover; the colouring of the mesh
 * and the click test both work from these boxes. Nothing is cached, so each build and each click
 * searches the current text.
 */
#include "shell/ui/HyperlinkText.h"

#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"
#include "engine/ui/RectTransform.h"

namespace Script {

bool HyperlinkText::HyperlinkInfo::Contains(Vec2 point) const {
    return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains(point); });
}

List<HyperlinkText::HyperlinkInfo> HyperlinkText::FindLinks() {
    List<HyperlinkInfo> links;
    const std::string_view text = GetText();
    // The pattern takes as many digits as it can: "@123456" gives the link "@12345", and the 6
    // stays plain.
    for (const engine::Pattern::Match& match : engine::Pattern(R"(@\d{2,5})").FindAll(text)) {
        // Match offsets count bytes, while glyphs are compared by character. In "é@12" the match
        // is at byte 2, but start is 1 and end is 4.
        const int start = engine::unicode::Length(text.substr(0, match.offset));
        const int end = start + engine::unicode::Length(match.Value());
        HyperlinkInfo& link = links.emplace_back(match.Value());
        for (const engine::TextLayout::Glyph& glyph : Glyphs().glyphs)
            if (glyph.index >= start && glyph.index < end) link.boxes.push_back(glyph.box);
    }
    return links;
}

void HyperlinkText::OnBuildMesh(engine::UiMesh& mesh) {
    constexpr Color kLinkColor = Color::FromBytes(0x6C, 0xBB, 0xFF);
    constexpr std::size_t kQuad = 4;
    Text::OnBuildMesh(mesh);
    for (const HyperlinkInfo& link : FindLinks())
        for (std::size_t first = 0; first + kQuad <= mesh.vertices.size(); first += kQuad) {
            // Each glyph is four vertices. Corners 0 and 2 lie opposite each other, so their mean
            // is the centre, which is what gets tested against the link's boxes.
            const auto quad = std::span(mesh.vertices).subspan(first, kQuad);
            // What has a colour of its own already is a shadow.
            if (quad[0].ownColor || !link.Contains((quad[0].position + quad[2].position) * 0.5f)) continue;
            for (engine::UiVertex& vertex : quad) {
                vertex.color = kLinkColor;
                vertex.ownColor = true;
            }
        }
}

void HyperlinkText::OnPointerClick(engine::PointerEvent& event) {
    const Vec2 point = Rectangle().ScreenToLocal(event.position);
    for (const HyperlinkInfo& link : FindLinks())
        if (link.Contains(point)) return onHrefClick(link.name);
}

} // namespace Script
