#include "game/map/HexDepth.h"

namespace game {

void HexDepth::SetSprite(const std::string& sprite) {
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace game
