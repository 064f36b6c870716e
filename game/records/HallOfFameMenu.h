#pragma once
#include <vector>

#include "game/records/HallOfFame.h"
#include "game/records/RecordsWindow.h"

namespace game {

// The hall of fame's screen: the best reigns, ranked.
class HallOfFameMenu : public RecordsWindow<HallOfFameMenu> {
  Z_COMPONENT(HallOfFameMenu)
 public:
  std::vector<HallEntry> entries;  // best first

 protected:
  void Read() override { entries = HallOfFame::Load().entries; }
};

}  // namespace game
