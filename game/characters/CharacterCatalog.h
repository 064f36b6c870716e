#pragma once

namespace game {

// Tells the registry which character classes this build has.
void RegisterCharacters();

}  // namespace game
