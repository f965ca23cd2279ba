#pragma once

namespace Script {

/// How a stroke places the palette's entry.
enum class BlockDrawMode { Single, CustomDraw, Multiple, Group };

} // namespace Script
