#pragma once

#include "core/Prelude.h"

namespace Script {

struct TransformComponentData {
    Vec2 localPosition{};
    Vec2 scale{};
    /// Clockwise.
    float rotation = 0;
    int zOrder = 0;

    static void Describe(engine::Type<TransformComponentData>& type);
};

/// A single colour blinks between two brightnesses; otherwise it blinks between the two colours.
enum class ColorMode { None, SingleColor, MultiColor };

struct ColorComponentData {
    ColorMode colorMode = ColorMode::None;
    Color colorA = Color::White();
    Color colorB = Color::White();
    float brightnessA = 0;
    float brightnessB = 1;

    static void Describe(engine::Type<ColorComponentData>& type);
};

/// By the clock, once as the runner passes, or by the music.
enum class BlinkMode { FixedTime, Character, Music };

struct BlinkComponentData {
    BlinkMode blinkMode = BlinkMode::FixedTime;
    float blinkDuration = 1;
    float blinkDelay = 0;
    float blinkStartOffset = 0;
    float collideBlinkDuration = 0.3f;
    float collideXOffset = -1.5f;

    static void Describe(engine::Type<BlinkComponentData>& type);
};

struct RotateComponentData {
    /// Only stored: any speed but 0 turns the piece.
    bool enableRotate = false;
    float rotateSpeed = 0;

    static void Describe(engine::Type<RotateComponentData>& type);
};

/// One piece of a composite block.
struct PieceData {
    std::string spriteName;
    TransformComponentData transformComponentData;
    ColorComponentData colorComponentData;
    BlinkComponentData blinkComponentData;
    RotateComponentData rotateComponentData;

    static void Describe(engine::Type<PieceData>& type);
};

} // namespace Script
