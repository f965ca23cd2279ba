/*
 * Ties the members of the block records to the names under which a record's JSON keeps them. Each
 * `Describe` names the record's base first, which brings in the inherited fields, and then adds
 * its own. `EditObjectData::Copy` goes through the same JSON, so a member that is missing here is
 * lost on copying as well as on saving. The quoted names belong to the stored data: a changed one
 * no longer matches levels saved before, while the C++ member behind it may be renamed freely.
 */
#include "objects/model/records/BlockRecords.h"

namespace Script {

// Both values are stored, although they follow from the neighbours. `SideFlag` starts at 15, which
// is 1 + 2 + 4 + 8, so all four sides count as open; a neighbour on the side with bit 4 leaves 11.
void ContinuousBlockData::Describe(engine::Type<ContinuousBlockData>& type) {
    type.Base<BlockData>()
        .Field("SideFlag", &ContinuousBlockData::SideFlag)
        .Field("ContentId", &ContinuousBlockData::ContentId);
}

void CollectableBlockData::Describe(engine::Type<CollectableBlockData>& type) {
    type.Base<BlockData>().Field("LootItemId", &CollectableBlockData::LootItemId);
}

void PhotoBlockData::Describe(engine::Type<PhotoBlockData>& type) {
    type.Base<BlockData>().Field("TextureName", &PhotoBlockData::TextureName);
}

// Border and background have matching sets of values that differ only in their prefix, so a new
// blink setting for one has to be entered separately for the other. The two switches at the top
// stand apart from these sets.
void SuperContinuousBlockControllerData::Describe(engine::Type<SuperContinuousBlockControllerData>& type) {
    type.Base<EditObjectData>()
        .Field("sourceId", &SuperContinuousBlockControllerData::sourceId)
        .Field("enableBorderBlink", &SuperContinuousBlockControllerData::enableBorderBlink)
        .Field("enableBgBlink", &SuperContinuousBlockControllerData::enableBgBlink)
        .Field("borderEnableFirstColor", &SuperContinuousBlockControllerData::borderEnableFirstColor)
        .Field("borderFirstColor", &SuperContinuousBlockControllerData::borderFirstColor)
        .Field("borderBlinkValueMin", &SuperContinuousBlockControllerData::borderBlinkValueMin)
        .Field("borderBlinkValueMax", &SuperContinuousBlockControllerData::borderBlinkValueMax)
        .Field("borderSecondColor", &SuperContinuousBlockControllerData::borderSecondColor)
        .Field("borderBlinkDuration", &SuperContinuousBlockControllerData::borderBlinkDuration)
        .Field("borderBlinkDelay", &SuperContinuousBlockControllerData::borderBlinkDelay)
        .Field("borderBlinkStartOffset", &SuperContinuousBlockControllerData::borderBlinkStartOffset)
        .Field("borderEnableAudioBlink", &SuperContinuousBlockControllerData::borderEnableAudioBlink)
        .Field("bgEnableFirstColor", &SuperContinuousBlockControllerData::bgEnableFirstColor)
        .Field("bgFirstColor", &SuperContinuousBlockControllerData::bgFirstColor)
        .Field("bgBlinkValueMin", &SuperContinuousBlockControllerData::bgBlinkValueMin)
        .Field("bgBlinkValueMax", &SuperContinuousBlockControllerData::bgBlinkValueMax)
        .Field("bgSecondColor", &SuperContinuousBlockControllerData::bgSecondColor)
        .Field("bgBlinkDuration", &SuperContinuousBlockControllerData::bgBlinkDuration)
        .Field("bgBlinkDelay", &SuperContinuousBlockControllerData::bgBlinkDelay)
        .Field("bgBlinkStartOffset", &SuperContinuousBlockControllerData::bgBlinkStartOffset)
        .Field("bgEnableAudioBlink", &SuperContinuousBlockControllerData::bgEnableAudioBlink);
}

// The base is `EditObjectData`, not `CollidableObjectData`, so these blocks keep no collider size
// or centre. `IPanelEditableData` holds no fields and therefore isn't named.
void CustomBlockData::Describe(engine::Type<CustomBlockData>& type) {
    type.Base<EditObjectData>()
        .Field("color", &CustomBlockData::color)
        .Field("enableBlink", &CustomBlockData::enableBlink)
        .Field("blinkMinValue", &CustomBlockData::blinkMinValue)
        .Field("blinkMaxValue", &CustomBlockData::blinkMaxValue)
        .Field("enableAudioBlink", &CustomBlockData::enableAudioBlink)
        .Field("enableCollideBlink", &CustomBlockData::enableCollideBlink)
        .Field("blinkDuration", &CustomBlockData::blinkDuration)
        .Field("blinkDelay", &CustomBlockData::blinkDelay)
        .Field("blinkStartOffset", &CustomBlockData::blinkStartOffset)
        .Field("collideBlinkDuration", &CustomBlockData::collideBlinkDuration)
        .Field("collideXOffset", &CustomBlockData::collideXOffset)
        .Field("enableRotate", &CustomBlockData::enableRotate)
        .Field("isRight", &CustomBlockData::isRight)
        .Field("rotateSpeed", &CustomBlockData::rotateSpeed)
        .Field("angle", &CustomBlockData::angle);
}

// Building on `CustomBlockData` keeps the colour, blink and rotation values too. `zOrder` is
// stored unscaled: a value shown as 2 is 0.002 here.
void CustomSymbolBlockData::Describe(engine::Type<CustomSymbolBlockData>& type) {
    type.Base<CustomBlockData>()
        .Field("spriteName", &CustomSymbolBlockData::spriteName)
        .Field("scale", &CustomSymbolBlockData::scale)
        .Field("offset", &CustomSymbolBlockData::offset)
        .Field("zOrder", &CustomSymbolBlockData::zOrder);
}

void ZemBlockData::Describe(engine::Type<ZemBlockData>& type) {
    type.Base<EditObjectData>().Field("json", &ZemBlockData::json);
}

// `MadeMembers` and `_size` are not entered, so neither outlives a save or a `Copy`. The members
// come back from the text, and the size has to be given again through `SetSize`.
void GroupBlockData::Describe(engine::Type<GroupBlockData>& type) {
    type.Base<EditObjectData>().Field("BlockGroupData", &GroupBlockData::BlockGroupData);
}

} // namespace Script
