/*
 * Binds the records' fields to the names they carry in the engine's type descriptions, and
 * measures how much of a text block's words fits a width. Each Describe names the base record
 * first and then adds its own fields. The measuring keeps no state, and `IsWritten` in the header
 * rests on it by comparing the result with the length of the words.
 */
#include "objects/model/records/TriggerRecords.h"

#include "core/utils/InputLimitTool.h"
#include "engine/text/Unicode.h"

namespace Script {

void VoiceData::Describe(engine::Type<VoiceData>& type) {
    type.Base<CollidableObjectData>().Field("VoiceFileName", &VoiceData::VoiceFileName);
}

void TextBlockData::Describe(engine::Type<TextBlockData>& type) {
    type.Base<EditObjectData>()
        .Field("BlockText", &TextBlockData::BlockText)
        .Field("TextColor", &TextBlockData::TextColor)
        .Field("FontSize", &TextBlockData::FontSize)
        .Field("SingleLine", &TextBlockData::SingleLine);
}

// Letters add their display width and blanks add one each, in two totals that are each held to the
// full width. At width 16, eight characters of width two bring `letters` to 16 and fit; a ninth
// would make 18.
std::size_t TextBlockData::WrittenPart(std::string_view words, int width) {
    int letters = 0, blanks = 0;
    std::size_t written = 0;
    for (std::size_t next = 0; next < words.size(); written = next) {
        const char32_t character = engine::unicode::Next(words, next);
        const bool fits = engine::unicode::IsSpace(character)
                              ? ++blanks <= width
                              : (letters += InputLimitTool::WidthOf(character)) <= width;
        // Leaving here skips the loop's `written = next`, so the result ends just before the
        // character that did not fit.
        if (!fits) break;
    }
    return written;
}

void ColorBlockData::Describe(engine::Type<ColorBlockData>& type) {
    type.Base<EditObjectData>()
        .Field("currentColor", &ColorBlockData::currentColor)
        .Field("prevColor", &ColorBlockData::prevColor)
        .Field("fadeOutLength", &ColorBlockData::fadeOutLength);
}

void CameraZoomingBlockData::Describe(engine::Type<CameraZoomingBlockData>& type) {
    type.Base<CollidableObjectData>()
        .Field("duration", &CameraZoomingBlockData::duration)
        .Field("zoomingRate", &CameraZoomingBlockData::zoomingRate);
}

void DecoDirectionData::Describe(engine::Type<DecoDirectionData>& type) {
    type.Base<EditObjectData>().Field("DirectionIndex", &DecoDirectionData::DirectionIndex);
}

void PortalData::Describe(engine::Type<PortalData>& type) {
    type.Base<CollidableObjectData>()
        .Field("GroupFlag", &PortalData::GroupFlag)
        .Field("PairFlag", &PortalData::PairFlag);
}

} // namespace Script
