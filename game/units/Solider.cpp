#include "game/units/Solider.h"

#include <algorithm>

#include "game/core/LevelController.h"
#include "game/map/Hex.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/units/SoliderAI.h"

namespace game {

void Solider::Start() {
  canPlayerMove = true;
  health = maxHealth;
  ai = gameObject().GetComponent<SoliderAI>();
  if (ai) doUseAI = true;
}

void Solider::OnBuilt(Hex* newHex) {
  Unit::OnBuilt(newHex);
  if (!state) return;
  level = state->armyLevel;
  if (level > 1) {
    health += static_cast<int>(level * 1.3);
    damage += level;
  }
  state->soliders.emplace_back(this);
}

void Solider::OnDemolish() {
  if (!state) return;
  std::erase_if(state->soliders, [this](const engine::Ref<Solider>& s) { return s.get() == this; });
}

engine::Routine Solider::TryAITurnFor(engine::Ref<Solider> self, double deltaTime, AState* enemy) {
  co_await engine::WaitForSeconds{deltaTime};
  if (!self || !self->ai) co_return;
  co_await engine::WaitForSeconds{self->isUnderAttack ? 3.5 : 0.0};
  if (self && self->ai) self->ai->AITurn(enemy);
}

std::string Solider::GetDescription() {
  auto L = [](const char* key) { return Localization::GetLocalized(key); };
  const bool warUnlocked = AState::Today() >= LevelController::dayToUnlockWar;
  std::string text;
  if (canPlayerMove && warUnlocked) text += "\n" + L("ui_hexInfo_turnsToday") + ": " + std::to_string(turnsLeftToday);
  text += "\n" + L("ui_hexInfo_health") + ": " + std::to_string(health) + "\n" + L("ui_hexInfo_damage") + ": " +
          std::to_string(damage) + "\n\n" + L("ui_hexInfo_serviceCost") + ": " + std::to_string(serviceCost) + "\n";
  if (!warUnlocked) text += "\n" + L("ui_hexInfo_moveFromDay");
  return text;
}

}  // namespace game
