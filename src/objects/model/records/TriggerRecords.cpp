#include "objects/model/records/TriggerRecords.h"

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
