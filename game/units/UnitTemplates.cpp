#include "game/units/UnitTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/Display.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/buildings/BuildableTemplates.h"
#include "game/units/DamageText.h"
#include "game/units/Tank.h"

namespace game {

namespace {

using Json = nlohmann::json;

engine::Color ColorOf(const Json& v, const char* key, engine::Color fallback) {
  const auto it = v.find(key);
  if (it == v.end() || !it->is_array() || it->size() < 3) return fallback;
  try {
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
            it->size() > 3 ? (*it)[3].get<float>() : 1.0f};
  } catch (const Json::exception&) {
    return fallback;
  }
}

void MakeTank(engine::GameObject& o, const Json& v) {
  auto* picture = o.AddComponent<engine::SpriteRenderer>();
  picture->sprite = v.value("sprite", "tank");
  picture->sortingOrder = v.value("sortingOrder", 5);
  auto* tank = o.AddComponent<Tank>();
  ApplySoliderValues(*tank, v);
  tank->explosionDamage = v.value("explosionDamage", tank->explosionDamage);
}

void MakeDamageText(engine::GameObject& o, const Json& v) {
  auto* label = o.AddComponent<engine::TextLabel>();
  label->color = ColorOf(v, "color", {0.85f, 0.1f, 0.08f, 1});
  auto* number = o.AddComponent<DamageText>();
  number->lifetime = v.value("lifetime", number->lifetime);
  number->riseSpeed = v.value("riseSpeed", number->riseSpeed);
}

}  // namespace

void ApplySoliderValues(Solider& unit, const Json& v) {
  unit.maxHealth = v.value("maxHealth", unit.maxHealth);
  unit.health = unit.maxHealth;
  unit.damage = v.value("damage", unit.damage);
  unit.canExplode = v.value("canExplode", unit.canExplode);
  unit.serviceCost = v.value("serviceCost", unit.serviceCost);
  unit.turnsPerDay = v.value("turnsPerDay", unit.turnsPerDay);
  unit.defaultDirection = v.value("defaultDirection", unit.defaultDirection);
}

void RegisterUnitTemplates(engine::Templates& templates) {
  BuildableTemplates::SetKind("Tank", TemplateKind::Unit);
  templates.Register("Tank", MakeTank);
  templates.Register(DamageText::templateName, MakeDamageText);
}

}  // namespace game
