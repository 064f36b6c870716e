#pragma once
#include <string>

#include "engine/Widgets.h"
#include "game/core/EndingData.h"

namespace game {

// One ending in the gallery: its title, and its illustration once it is reached.
class EndingElementUI {
 public:
  EndingData endingData;
  EndingType endingType = EndingType::PoorEconomy;
  std::string image;  // the sprite shown
  engine::Label titleText;
  int index = 0;

  void Initialize(const EndingData& data, const std::string& lockedPicture);
  void SetImage(const std::string& lockedPicture);
  bool Unlocked() const;
  void Relabel();
};

}  // namespace game
