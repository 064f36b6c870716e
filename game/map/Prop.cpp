/*
 * Picks one name at random from a list, or an empty string if there is none.
 */
#include "game/map/Prop.h"

#include "engine/Random.h"

namespace game {

std::string Prop::GetRandomProp(engine::Random& chance) const {
  if (props.empty()) return {};
  return props[static_cast<size_t>(chance.Range(0, static_cast<int>(props.size())))];
}

}  // namespace game
