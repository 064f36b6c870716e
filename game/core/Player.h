/*
 * Declares the profile that mixes static gender data, shared by the whole program, with per-level
 * answer timing driven by StartTimer, Update and StopTimer.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "game/core/GameConfig.h"

namespace game {

// The player's profile in a level: gender, name, and how long the player takes
// to answer an offer, which paces the characters.
class Player : public engine::AutoCleanupSingleton<Player> {
  Z_COMPONENT(Player)
 public:
  static constexpr const char* keyGender = "GenderSession";
  static constexpr int maxNumberOfTimers = 6;

  std::string selfName;
  // Emptied in Start and never longer than six, since AddAnswerTime appends only while it holds
  // five or fewer.
  std::vector<float> answerTime;
  float averageAnswerTime = 0;
  bool doWriteTime = false;
  float currentTimer = 0;

  static GenderType Gender() { return _gender; }
  static void SetGender(GenderType gender);
  static void SaveGender();
  static void ReadGender();
  static void ShowSelectGenderMenu();
  void SelectMaleGenderUI() { SelectGender(GenderType::Male); }
  void SelectFemaleGenderUI() { SelectGender(GenderType::Female); }

  void SetName(const std::string& newName) { selfName = newName; }
  // Doesn't reset currentTimer; StopTimer does, so a second call in a row just lets the count run
  // on.
  void StartTimer() { doWriteTime = true; }
  void StopTimer();
  void AddAnswerTime(float time);

  static int GetGamesPlayedNumber();
  static void IncrementNuberPlayedGames();

  static inline GenderType _gender = GenderType::None;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SelectGender(GenderType gender);
};

}  // namespace game
