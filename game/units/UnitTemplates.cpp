/*
 * Turns plain game objects into a tank or a floating damage number by adding components and
 * filling them from template values. Lookups pass a fallback, mostly the component's own default,
 * for a value the template leaves out. Registration ties each builder to the name under which it
 * is spawned.
 */
#include "game/units/UnitTemplates.h"

#include "engine/Display.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/buildings/BuildableTemplates.h"
#include "game/units/DamageText.h"
#include "game/units/Tank.h"

namespace game {

namespace {

using Values = engine::TemplateValues;

void MakeTank(engine::GameObject& o, const Values& v) {
  auto* picture = o.AddComponent<engine::SpriteRenderer>();
  picture->sprite = v.Get("sprite", "tank");
  picture->sortingOrder = v.Get("sortingOrder", 5);
  auto* tank = o.AddComponent<Tank>();
  // The values shared by fighting units go in first; only the tank's own explosion damage is read
  // here.
  ApplySoliderValues(*tank, v);
  tank->explosionDamage = v.Get("explosionDamage", tank->explosionDamage);
}

void MakeDamageText(engine::GameObject& o, const Values& v) {
  auto* label = o.AddComponent<engine::TextLabel>();
  label->color = v.GetColor("color", {0.85f, 0.1f, 0.08f, 1});
  auto* number = o.AddComponent<DamageText>();
  number->lifetime = v.Get("lifetime", number->lifetime);
  number->riseSpeed = v.Get("riseSpeed", number->riseSpeed);
}

}  // namespace

void ApplySoliderValues(Solider& unit, const engine::TemplateValues& v) {
  unit.maxHealth = v.Get("maxHealth", unit.maxHealth);
  // Health is copied after maxHealth is read, so a unit starts full whatever maximum its template
  // gives.
  unit.health = unit.maxHealth;
  unit.damage = v.Get("damage", unit.damage);
  unit.canExplode = v.Get("canExplode", unit.canExplode);
  unit.serviceCost = v.Get("serviceCost", unit.serviceCost);
  unit.turnsPerDay = v.Get("turnsPerDay", unit.turnsPerDay);
  unit.defaultDirection = v.Get("defaultDirection", unit.defaultDirection);
}

void RegisterUnitTemplates(engine::Templates& templates) {
  BuildableTemplates::SetKind("Tank", TemplateKind::Unit);
  templates.Register("Tank", MakeTank);
  templates.Register(DamageText::templateName, MakeDamageText);
}

}  // namespace game
