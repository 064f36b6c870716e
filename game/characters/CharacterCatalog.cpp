#include "game/characters/CharacterCatalog.h"

#include "game/characters/Characters.h"
#include "game/characters/Dictator.h"
#include "game/characters/Joe.h"
#include "game/characters/Mamontov.h"

namespace game {

void RegisterCharacters() {
  Characters::Catalogue<Dictator>();
  Characters::Catalogue<Mamontov>();
  Characters::Catalogue<Joe>();
}

}  // namespace game
