/*
 * Brings characters into the level by day and passes answers back to them. StartRegistry fills a
 * waiting list, CheckDay goes through it at intervals, and CreateCharacter turns a due entry into
 * a live character by way of the catalogue, which must be filled beforehand. Two characters take
 * other routes: the Globalist arrives through a random draw, the Alien through a delayed call.
 * React finds the sender by id among the created instances.
 */
#include "game/characters/Characters.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/characters/Character.h"
#include "game/core/Date.h"
#include "game/core/Player.h"

namespace game {

std::map<std::string, Characters::Factory>& Characters::Catalog() {
  // Built on first use, so classes can be registered before a registry object exists.
  static std::map<std::string, Factory> catalog;
  return catalog;
}

void Characters::Start() { StartRoutine(StartRegistry()); }

engine::Routine Characters::StartRegistry() {
  instances.clear();
  charactersToCreate.clear();
  co_await engine::WaitForSeconds{0.3};
  AddCharacter("Dictator", 1);
  AddCharacter("Captain", 1);
  AddCharacter("Mamontov", 1);
  AddCharacter("Prescott", 1);
  AddCharacter("Urbanist", 1);
  // Drawn once per level: day 1, 2 or 3.
  AddCharacter("Journalist", engine::Runtime::Current().random.Range(1, 4));
  AddCharacter("Satan", 2);
  AddCharacter("Joe", 3);
  AddCharacter("Omega", 1);
  AddCharacter("Angel", 4);
  AddCharacter("Doctor", 4);
  AddCharacter("Stephan", 5);
  AddCharacter("Penrose", 7);
  AddCharacter("Anonymous", 8);
  StartRoutine(CheckDay(0.5));
  StartRoutine(TryToOfferGlobalist(60));
}

engine::Routine Characters::CheckDay(double interval) {
  co_await engine::WaitForSeconds{interval};
  for (const auto& entry : std::vector(charactersToCreate)) TryToCreateCharacter(entry);
  // Six seconds is longer than the five ForgetLater waits, so a handled entry has left the list
  // before the next pass.
  StartRoutine(CheckDay(6));
}

void Characters::TryToCreateCharacter(const CharacterToCreate& characterToCreate) {
  if (Date::Instance()->Day() < characterToCreate.dayToAdd) return;
  CreateCharacter(characterToCreate.type);
  // The entry is dropped even when CreateCharacter returned null, so an unknown class is not tried
  // for ever.
  StartRoutine(ForgetLater(characterToCreate.type));
}

engine::Routine Characters::ForgetLater(std::string type) {
  co_await engine::WaitForSeconds{5};
  auto used = std::find_if(charactersToCreate.begin(), charactersToCreate.end(),
                           [&](const CharacterToCreate& c) { return c.type == type; });
  if (used != charactersToCreate.end()) charactersToCreate.erase(used);
}

Character* Characters::CreateCharacter(const std::string& type) {
  // At most one character of a class: a second request returns null and leaves the first
  // untouched.
  for (Character* present : instances)
    if (present->TypeName() == type) return nullptr;
  auto factory = Catalog().find(type);
  if (factory == Catalog().end()) return nullptr;  // a character this build does not have
  engine::GameObject& object = gameObject().scene().CreateObject(type, &gameObject());
  Character* character = factory->second(object);
  instances.push_back(character);
  return character;
}

Character* Characters::GetCharacter(int id) const {
  for (Character* character : instances)
    if (character->id == id) return character;
  return nullptr;
}

engine::Routine Characters::TryToOfferGlobalist(double interval) {
  co_await engine::WaitForSeconds{interval};
  // The threshold, 7 to 12, is drawn anew on each attempt. On day 9 the values 7, 8 and 9 pass, so
  // half the attempts succeed; from day 12 on they all do.
  const int k = engine::Runtime::Current().random.Range(7, 13);
  if (Date::Instance()->Day() < k) {
    StartRoutine(TryToOfferGlobalist(30));
    co_return;
  }
  TryToAddGlobalist();
}

void Characters::TryToAddGlobalist() {
  // Three equal chances: Penrose's offer, Urbanist's offer, or the Globalist at once. If the
  // chosen go-between is absent, nothing happens and the calling routine does not try again.
  switch (engine::Runtime::Current().random.Range(0, 3)) {
    case 0:
      if (Character* penrose = GetCharacter(CharacterIds::Penrose)) penrose->StartOfferByNumber(4);
      break;
    case 1:
      if (Character* urbanist = GetCharacter(CharacterIds::Urbanist)) urbanist->StartOfferByNumber(12);
      break;
    default: CreateGlobalist(); break;
  }
}

engine::Routine Characters::CreateAlien(double interval) {
  co_await engine::WaitForSeconds{interval};
  Character* alien = CreateCharacter("Alien");
  // Null also means an Alien is already here, so first contact is not made twice.
  if (!alien) co_return;
  // First contact as soon as the Alien has built its offers.
  while (!alien->HasBuiltOffers()) co_await engine::NextFrame{};
  alien->StartOfferByNumber(0);
}

void Characters::React(int requestID, bool isAllowed, int id) {
  if (Character* sender = GetCharacter(id))
    sender->React(requestID, isAllowed);
  else
    engine::Log::Error("An answer for character " + std::to_string(id) + ", who is not present");
  // The timer stops after the sender has reacted, and also when no sender was found, so a stray
  // answer does not leave it running.
  if (auto* player = Player::Instance()) player->StopTimer();
}

void Characters::SaveAllCharacters() {
  for (Character* character : instances) character->Save();
}

}  // namespace game
