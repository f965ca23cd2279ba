#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"

namespace Script {

/// A label in which each "@" with two to five digits is a coloured link. The links are coloured glyph by
/// glyph and not with tags, so tags that a player wrote into the text stay plain text.
class HyperlinkText : public engine::Text, public engine::IPointerClickHandler {
public:
    /// With the link's text, the "@" included.
    Event<const std::string&> onHrefClick;

    HyperlinkText() { takesPointers = true; }

    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void OnBuildMesh(engine::UiMesh& mesh) override;

private:
    struct HyperlinkInfo {
        std::string name;
        /// Those of its glyphs, in local coordinates.
        List<Rect> boxes;

        bool Contains(Vec2 point) const;
    };

    List<HyperlinkInfo> FindLinks();
};

} // namespace Script
