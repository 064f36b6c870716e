#include "game/records/ReignEnd.h"

#include "engine/Runtime.h"
#include "game/core/EndingData.h"
#include "game/core/EndingsHolder.h"
#include "game/core/Player.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/LevelUI.h"

namespace game {

std::string HowTheReignEnded() {
  auto& runtime = engine::Runtime::Current();
  if (auto* endings = runtime.FindObjectOfType<EndingsLevelUI>(); endings && endings->reached)
    return ToString(*endings->reached);
  auto* ui = LevelUI::instance();
  if (!ui) return "";
  // The ruler's own bomb leaves the end message up over the war; a neighbour's leaves none.
  if (ui->nuclearWarScreen.shown) return ui->endMessage.shown ? ToString(EndingType::NuclearBlackmail) : "NeighboursWar";
  // The only other end message is the one the poisoned dinner leaves.
  if (ui->endMessage.shown) return "Poisoned";
  return "";
}

std::string ReignEndTitleKey(const std::string& end) {
  for (EndingType type : EndingsHolder::kAll)
    if (end == ToString(type)) return EndingData::TitleKey(type);
  return "ui_hallOfFame_end_" + (end == "Poisoned" || end == "NeighboursWar" ? end : std::string("unknown"));
}

std::string RulerOfTheReign() {
  auto* player = engine::Runtime::Current().FindObjectOfType<Player>();
  return player ? player->selfName : std::string();
}

}  // namespace game
