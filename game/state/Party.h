/*
 * Describes a party by its compass position, text key, founder and a rating that its setter keeps
 * within 0 to 100.
 */
#pragma once
#include <algorithm>
#include <string>

#include "game/state/PoliticalCompass.h"

namespace game {

class Character;

// A party founded by a character in the player's state.
class Party {
 public:
  PoliticalCompass compass;
  std::string key;
  int members = 0;
  // Not owned: the character must outlive the party, or GetFounder would read a dead pointer.
  const Character* founder = nullptr;

  Party(const Character* founder_, std::string key_, float x, float y)
      : compass(x, y), key(std::move(key_)), founder(founder_) {}

  std::string GetSelfName() const;
  std::string GetSlogan() const;
  std::string GetFounder() const;

  int Rating() const { return rating; }
  void SetRating(int value) { rating = std::clamp(value, 0, 100); }

 private:
  int rating = 0;
};

}  // namespace game
