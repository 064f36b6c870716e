#pragma once

namespace game {

// The state record every character keeps; each character's own record adds its flags.
struct CharacterData {
  bool isInPrison = false;
  virtual ~CharacterData() = default;
  virtual void Serialize() {}
};

}  // namespace game
