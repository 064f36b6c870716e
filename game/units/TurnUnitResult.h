#pragma once

namespace game {

// What a move request came to: refused, a step into the hex, or a blow at its occupant.
enum class TurnUnitResult { None, Move, Attack };

}  // namespace game
