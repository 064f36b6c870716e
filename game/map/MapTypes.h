/*
 * Names the map's shared choices; a hex has six directions, none straight north or south, unlike
 * MapDirection's four.
 */
#pragma once

#include "game/core/GameConfig.h"  // MapSize

namespace game {

enum class MapDirection { North, South, West, East };
enum class HexDirection { West, East, NorthWest, NorthEast, SouthWest, SouthEast };
enum class ReliefType { Plain, Water };
enum class WallState { None, East, West };
enum class LoadingMode { LoadFromFile, Generate };

}  // namespace game
