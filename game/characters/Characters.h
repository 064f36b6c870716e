#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

class Character;

// A character the registry will create once the day has come.
struct CharacterToCreate {
  CharacterToCreate(std::string _type, int _dayToAdd) : dayToAdd(_dayToAdd), type(std::move(_type)) {}
  int dayToAdd;
  std::string type;
};

// The level's registry of characters: it brings each one in on its day, keeps the
// list the offer queue draws from, and routes every answer to its sender.
class Characters : public engine::AutoCleanupSingleton<Characters> {
  Z_COMPONENT(Characters)
 public:
  using Factory = std::function<Character*(engine::GameObject&)>;
  // The character classes this build has, by class name.
  static std::map<std::string, Factory>& Catalog();
  template <class T>
  static void Catalogue() {
    Catalog()[std::string(T::kTypeName)] = [](engine::GameObject& o) -> Character* { return o.AddComponent<T>(); };
  }

  std::vector<Character*> instances;
  std::vector<CharacterToCreate> charactersToCreate;
  bool doLoadSavedData = false;

  void AddCharacter(const std::string& type, int dayToAdd) { charactersToCreate.emplace_back(type, dayToAdd); }
  void TryToCreateCharacter(const CharacterToCreate& characterToCreate);
  // Null when the class is absent from this build or already present.
  Character* CreateCharacter(const std::string& type);
  Character* GetCharacter(int id) const;
  void TryToAddGlobalist();
  void CreateGlobalist() { CreateCharacter("Globalist"); }
  void StartCreateAlien(double interval) { StartRoutine(CreateAlien(interval)); }
  void React(int requestID, bool isAllowed, int id);
  void SaveAllCharacters();

 protected:
  void Start() override;

 private:
  engine::Routine StartRegistry();
  engine::Routine CheckDay(double interval);
  engine::Routine TryToOfferGlobalist(double interval);
  engine::Routine CreateAlien(double interval);
  engine::Routine ForgetLater(std::string type);
};

}  // namespace game
