#pragma once

#include <string>

namespace Script {

enum class ModelType;

/// The name by which the player knows the objects of that source, in the language of the moment: its palette
/// entry's, or for a source that the palette lists under no name of its own, what it is. Main thread only.
std::string SourceName(int srcId);

/// A size in cells as the game writes it to the player, as "3 × 1": width first, in either language.
std::string SizeInCells(float width, float height);

/// The kind of shape that a player's picture wears, as the palette tells it.
std::string ModelKindName(ModelType kind);

} // namespace Script
