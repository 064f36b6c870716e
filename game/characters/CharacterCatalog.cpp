/*
 * Fills the registry's map from class name to factory, which lets Characters::CreateCharacter
 * build a character from a string. It has to run before the registry begins creating: a name not
 * found in the map yields no character, and its pending entry is forgotten all the same.
 */
#include "game/characters/CharacterCatalog.h"

#include "game/characters/Alien.h"
#include "game/characters/Angel.h"
#include "game/characters/Anonymous.h"
#include "game/characters/Captain.h"
#include "game/characters/Characters.h"
#include "game/characters/Dictator.h"
#include "game/characters/Doctor.h"
#include "game/characters/Globalist.h"
#include "game/characters/Joe.h"
#include "game/characters/Journalist.h"
#include "game/characters/Mamontov.h"
#include "game/characters/Omega.h"
#include "game/characters/Penrose.h"
#include "game/characters/Prescott.h"
#include "game/characters/Satan.h"
#include "game/characters/Stephan.h"
#include "game/characters/Urbanist.h"

namespace game {

void RegisterCharacters() {
  // The order here has no effect, since the map is keyed by name; arrival days come from
  // StartRegistry.
  Characters::Catalogue<Dictator>();
  Characters::Catalogue<Mamontov>();
  Characters::Catalogue<Joe>();
  Characters::Catalogue<Penrose>();
  Characters::Catalogue<Stephan>();
  Characters::Catalogue<Urbanist>();
  Characters::Catalogue<Captain>();
  Characters::Catalogue<Doctor>();
  Characters::Catalogue<Prescott>();
  Characters::Catalogue<Journalist>();
  Characters::Catalogue<Omega>();
  Characters::Catalogue<Satan>();
  Characters::Catalogue<Angel>();
  Characters::Catalogue<Globalist>();
  Characters::Catalogue<Anonymous>();
  Characters::Catalogue<Alien>();
}

}  // namespace game
