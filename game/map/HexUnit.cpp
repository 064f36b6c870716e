#include "game/map/HexUnit.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {

HexUnit HexUnit::ForState(std::string_view stateClassName) {
  HexUnit look;
  const std::string name = "HexUnit_" + std::string(stateClassName);
  const engine::TemplateValues values = engine::Runtime::Current().templates.Values(name);
  if (values.Empty()) {
    engine::Log::Warning("templates.json has no hex look " + name);
    return look;
  }
  look.sprite = values.Get("sprite", "");
  look.depthSprite = values.Get("depthSprite", "");
  look.reliefType = values.Get("reliefType", std::string("Plain")) == "Water" ? ReliefType::Water : ReliefType::Plain;
  return look;
}

}  // namespace game
