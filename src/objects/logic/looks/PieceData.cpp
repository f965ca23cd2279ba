/*
 * Ties the fields of a composite block's piece to the keys under which its JSON text stores them.
 * ZemBlock reads and writes its pieces through these descriptions, so a changed key no longer
 * matches the text of blocks already saved.
 */
#include "objects/logic/looks/PieceData.h"

namespace Script {

void TransformComponentData::Describe(engine::Type<TransformComponentData>& type) {
    type.Field("localPosition", &TransformComponentData::localPosition)
        .Field("scale", &TransformComponentData::scale)
        .Field("rotation", &TransformComponentData::rotation)
        .Field("zOrder", &TransformComponentData::zOrder);
}

void ColorComponentData::Describe(engine::Type<ColorComponentData>& type) {
    type.Field("colorMode", &ColorComponentData::colorMode)
        .Field("colorA", &ColorComponentData::colorA)
        .Field("colorB", &ColorComponentData::colorB)
        .Field("brightnessA", &ColorComponentData::brightnessA)
        .Field("brightnessB", &ColorComponentData::brightnessB);
}

// The fields are listed whatever the mode is, so the settings of a mode that is not in use survive
// saving and come back when it is chosen again.
void BlinkComponentData::Describe(engine::Type<BlinkComponentData>& type) {
    type.Field("blinkMode", &BlinkComponentData::blinkMode)
        .Field("blinkDuration", &BlinkComponentData::blinkDuration)
        .Field("blinkDelay", &BlinkComponentData::blinkDelay)
        .Field("blinkStartOffset", &BlinkComponentData::blinkStartOffset)
        .Field("collideBlinkDuration", &BlinkComponentData::collideBlinkDuration)
        .Field("collideXOffset", &BlinkComponentData::collideXOffset);
}

// The flag is kept in the text, though ZemBlock::EnterPlayState looks at the speed alone.
void RotateComponentData::Describe(engine::Type<RotateComponentData>& type) {
    type.Field("enableRotate", &RotateComponentData::enableRotate)
        .Field("rotateSpeed", &RotateComponentData::rotateSpeed);
}

// The four component keys each hold a nested object, which is described by its own type above.
void PieceData::Describe(engine::Type<PieceData>& type) {
    type.Field("spriteName", &PieceData::spriteName)
        .Field("transformComponentData", &PieceData::transformComponentData)
        .Field("colorComponentData", &PieceData::colorComponentData)
        .Field("blinkComponentData", &PieceData::blinkComponentData)
        .Field("rotateComponentData", &PieceData::rotateComponentData);
}

} // namespace Script
