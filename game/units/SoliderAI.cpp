#include "game/units/SoliderAI.h"

#include "engine/Log.h"
#include "game/units/Solider.h"

namespace game {

void SoliderAI::Start() { solider = gameObject().GetComponent<Solider>(); }

void SoliderAI::AITurn(AState* /*enemy*/) {
  // Soldiers do not march yet: moving, attacking and exploding arrive with the war itself.
  engine::Log::Info("SoliderAI: " + gameObject().name + " holds its position");
}

}  // namespace game
