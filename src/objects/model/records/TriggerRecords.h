#pragma once

#include "objects/model/records/ParkourRecords.h"

namespace Script {

struct SoundTriggerData : BeatData {};

struct VoiceData : CollidableObjectData {
    NullableString VoiceFileName;

    static void Describe(engine::Type<VoiceData>& type);
};

struct ShakeData : EditObjectData {};
struct TwinkleData : EditObjectData {};
struct SpeedBlockData : EditObjectData {};
struct FlyEntryData : CollidableObjectData {};
struct HumanEntryData : CollidableObjectData {};
struct CombatEntryData : CollidableObjectData {};
struct CombatExitData : CollidableObjectData {};
struct ShootoutModeEntryData : CollidableObjectData {};
struct KeyData : CollidableObjectData {};

struct TextBlockData : EditObjectData, IPanelEditableData {
    /// None until the editor draws the block, which then gives it the words that a new block starts with.
    /// Erased, they are empty, and the block shows nothing.
    NullableString BlockText;
    Color TextColor;
    int FontSize = 0;
    bool SingleLine = true;

    /// What the panel lets a player write, and so all that the game shows of a text block's words: their
    /// width, in which a Chinese character counts two, on one line or on several lines of `kLineWidth` each;
    /// and the size of their letters.
    static constexpr int kLineWidth = 16, kLinesWidth = 48;
    static constexpr int kLargestOneLine = 120, kLargestLines = 60;
    int Width() const { return SingleLine ? kLineWidth : kLinesWidth; }
    int LargestFontSize() const { return SingleLine ? kLargestOneLine : kLargestLines; }
    /// The bytes of the words' start that the panel writes within that width: as many letters as it holds,
    /// and as many blanks beside them. A block keeps its words when it goes from one line to several or
    /// back, so a block of one line may hold what the panel wrote on several.
    static std::size_t WrittenPart(std::string_view words, int width);
    /// Whether the panel writes such words at its widest, as the editor does every block's: the game reads
    /// no others.
    static bool IsWritten(std::string_view words) { return WrittenPart(words, kLinesWidth) == words.size(); }

    static void Describe(engine::Type<TextBlockData>& type);
};

struct ColorBlockData : EditObjectData, IPanelEditableData {
    Color currentColor = Color::White();
    Color prevColor = Color::White();
    /// How long the background takes to change.
    float fadeOutLength = 1;

    static void Describe(engine::Type<ColorBlockData>& type);
};

struct CameraZoomingBlockData : CollidableObjectData, IPanelEditableData {
    float duration = 2;
    /// The view's size is divided by it.
    float zoomingRate = 1;

    static void Describe(engine::Type<CameraZoomingBlockData>& type);
};

struct DecoDirectionData : EditObjectData {
    int DirectionIndex = 0;

    static void Describe(engine::Type<DecoDirectionData>& type);
    static constexpr int kDirections = 8;
    /// Throws for an index that is none of the eight.
    float GetAngle() const {
        if (DirectionIndex < 0 || DirectionIndex >= kDirections)
            engine::Fail("there is no direction {}", DirectionIndex);
        return DirectionIndex * 360.0f / kDirections;
    }
    void IncreaceIndex() { DirectionIndex = DirectionIndex >= kDirections - 1 ? 0 : DirectionIndex + 1; }
};

enum class PortalPair { None, A, B };

struct PortalData : CollidableObjectData {
    /// Two portals of one group are a pair.
    int GroupFlag = -1;
    PortalPair PairFlag = PortalPair::A;

    static void Describe(engine::Type<PortalData>& type);
    bool HasGroup() const { return GroupFlag >= 0; }
    Vec3 SizeFrom(Vec3 sourceSize) const override { return HasGroup() ? Vec3(1, 2, 1) : sourceSize; }
};

struct PortalWithKeyData : PortalData {};

} // namespace Script
