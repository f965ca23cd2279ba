#pragma once

#include "objects/model/records/EditObjectData.h"

namespace Script {

class EditObject;

struct BlockData : CollidableObjectData {};

struct ContinuousBlockData : BlockData {
    /// A bit for each side that has no neighbour.
    std::uint8_t SideFlag = 15;
    /// The source id of the look that the sides call for.
    int ContentId = 0;

    static void Describe(engine::Type<ContinuousBlockData>& type);
};

struct CollectableBlockData : BlockData {
    int LootItemId = 0;

    static void Describe(engine::Type<CollectableBlockData>& type);
};

struct PhotoBlockData : BlockData {
    NullableString TextureName;

    static void Describe(engine::Type<PhotoBlockData>& type);
};

struct SuperContinuousBlockData : CollidableObjectData {};

struct SuperContinuousBlockControllerData : EditObjectData, IPanelEditableData {
    /// Of the blocks that it controls.
    int sourceId = 0;
    bool enableBorderBlink = true;
    bool enableBgBlink = true;
    bool borderEnableFirstColor = true;
    Color borderFirstColor = Color::White();
    float borderBlinkValueMin = 0;
    float borderBlinkValueMax = 1;
    Color borderSecondColor = Color::White();
    float borderBlinkDuration = 1;
    float borderBlinkDelay = 0;
    float borderBlinkStartOffset = 0;
    bool borderEnableAudioBlink = false;
    bool bgEnableFirstColor = true;
    Color bgFirstColor = Color::White();
    float bgBlinkValueMin = 0;
    float bgBlinkValueMax = 1;
    Color bgSecondColor = Color::White();
    float bgBlinkDuration = 1;
    float bgBlinkDelay = 0;
    float bgBlinkStartOffset = 0;
    bool bgEnableAudioBlink = false;

    static void Describe(engine::Type<SuperContinuousBlockControllerData>& type);
};

struct CustomBlockData : EditObjectData, IPanelEditableData {
    Color color = Color::White();
    bool enableBlink = false;
    float blinkMinValue = 0;
    float blinkMaxValue = 1;
    bool enableAudioBlink = false;
    bool enableCollideBlink = false;
    float blinkDuration = 1;
    float blinkDelay = 0;
    float blinkStartOffset = 0;
    float collideBlinkDuration = 1;
    float collideXOffset = 0;
    bool enableRotate = false;
    bool isRight = false;
    float rotateSpeed = 0;
    float angle = 0;

    static void Describe(engine::Type<CustomBlockData>& type);
    Ptr<CustomBlockData> Clone() { return Copy().Cast<CustomBlockData>(); }
};

struct CustomSymbolBlockData : CustomBlockData {
    NullableString spriteName;
    float scale = 1;
    Vec3 offset{0, 0, 4.6f};
    /// Shown to the player multiplied by 1000.
    float zOrder = 0;

    static void Describe(engine::Type<CustomSymbolBlockData>& type);
};

struct ZemBlockData : EditObjectData, IPanelEditableData {
    /// The pieces that it is made of.
    NullableString json;

    static void Describe(engine::Type<ZemBlockData>& type);
};

struct GroupBlockData : EditObjectData {
    /// The members, as a JSON array of (source id, record text) pairs.
    NullableString BlockGroupData;
    /// Members made ahead of the group, as a long load makes them across frames: the group takes these in
    /// place of the text. Never stored.
    std::optional<List<Ptr<EditObject>>> MadeMembers;

    static void Describe(engine::Type<GroupBlockData>& type);
    static constexpr int kSrcId = 9999;
    GroupBlockData() { SrcId = kSrcId; }
    /// Its own, which its members make: it has no source of its own in the table.
    Vec3 Size() const override { return _size; }
    Vec3 SizeFrom(Vec3 /*sourceSize*/) const override { return _size; }
    void SetSize(Vec3 size) { _size = size; }

private:
    Vec3 _size;
};

} // namespace Script
